/*
 * Gathers what a parse request needs besides the entry and tells the user when a parse fails. load
 * starts three independent reads that fill the members as they finish, in no fixed order. inputs
 * only copies what is there at that moment, so a request built early has empty parts instead of
 * waiting. The categories go both to the members and to the app state's lists.
 */
#include "component/onboarding/onboarding_parse_context/onboarding_parse_context.h"

#include <QJsonObject>
#include <QPointer>

#include "app_state.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "kivo/custom_functions/date_text_forms.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/async.h"
#include "l10n/budget_ai_strings.h"
#include "l10n/onboarding_entry_strings.h"
#include "platform/build_settings/build_settings.h"
#include "repositories/category_repository.h"
#include "repositories/profile_repository.h"
#include "repositories/repository_registry.h"

namespace {

QStringList titleAndIds(const QList<CategoryDataStruct>& categories) {
    QStringList lines;
    for (const CategoryDataStruct& c : categories) lines.append(c.titleAndId());
    return lines;
}

CategoryDataStruct categoryData(const CategoryRow& row, const QString& type) {
    CategoryDataStruct c;
    c.title = row.title().value_or(QString());
    c.id = row.id();
    c.type = type;
    if (const auto icon = row.iconImageUrl()) c.iconImageUrl = *icon;
    // The id is written into the text beside the title, so the parser can name a category by it:
    // title Food with id 12 becomes "Food(id:12)".
    c.titleAndId = c.title() + QStringLiteral("(id:") + QString::number(row.id()) + QLatin1Char(')');
    return c;
}

}  // namespace

OnboardingParseContext::OnboardingParseContext(QString logTag, QObject* parent)
    : QObject(parent), logTag_(std::move(logTag)) {}

QString OnboardingParseContext::currencyCode() {
    const QString code = FFAppState::instance().currency().code();
    return code.isEmpty() ? QStringLiteral("USD") : code;
}

void OnboardingParseContext::load() {
    FFAppState& state = FFAppState::instance();
    // Emptied first, so that readers of the shared lists do not meet categories left from an
    // earlier load while the new reads are under way.
    state.setCategoryListExpense({});
    state.setCategoryListIncome({});
    // Taken once here, so every request from this context carries the time of the load, not the
    // time of sending.
    requestDate_ = currentTimeEnglish();
    startTask(loadCategories(QStringLiteral("Expense")), logTag_);
    startTask(loadCategories(QStringLiteral("Income")), logTag_);
    startTask(loadProfile(), logTag_);
}

QCoro::Task<void> OnboardingParseContext::loadCategories(QString type) {
    QPointer<OnboardingParseContext> self(this);
    // Read before the wait, so the query keeps the wallet that was current when the load began.
    const qint64 wallet = FFAppState::instance().currentWalletId();
    const QList<CategoryRow> rows = co_await RepositoryRegistry::instance().category().queryForWallet(wallet, type);
    // The context may have been destroyed during the query; the members and the shared lists are
    // then left alone.
    if (!self) co_return;
    QList<CategoryDataStruct> loaded;
    for (const CategoryRow& row : rows) loaded.append(categoryData(row, type));
    FFAppState& state = FFAppState::instance();
    // Any type other than exactly "Income" is stored as expense, so a new type would overwrite the
    // expense list.
    if (type == QLatin1String("Income")) {
        categories_.income = loaded;
        state.setCategoryListIncome(loaded);
    } else {
        categories_.expense = loaded;
        state.setCategoryListExpense(loaded);
    }
}

QCoro::Task<void> OnboardingParseContext::loadProfile() {
    QPointer<OnboardingParseContext> self(this);
    const QList<ProfileWithDovraPersonalityRow> rows =
        co_await RepositoryRegistry::instance().profile().queryWithPersonality(signedInUserId());
    // Without a profile row the three settings stay as they were, which is empty after the first
    // load.
    if (!self || rows.isEmpty()) co_return;
    const QJsonObject profile = rows.first().data();
    // toString gives an empty string for a field that is missing or not text, so an unset setting
    // needs no check.
    language_ = profile.value(QStringLiteral("dovra_language")).toString();
    mood_ = profile.value(QStringLiteral("mood")).toString();
    responseTone_ = profile.value(QStringLiteral("response_tone")).toString();
}

ChatParseInputs OnboardingParseContext::inputs() const {
    ChatParseInputs inputs;
    inputs.date = requestDate_;
    inputs.expenseLines = titleAndIds(categories_.expense);
    inputs.incomeLines = titleAndIds(categories_.income);
    inputs.currency = currencyCode();
    inputs.language = language_;
    inputs.mood = mood_;
    inputs.responseTone = responseTone_;
    return inputs;
}

QCoro::Task<void> showOnboardingParseFailure(int status) {
    const QString support = BuildSettings::instance().supportEmail;
    // Only 403 selects the location notice; any other status, including one from a reply that
    // could not be saved, gives the server notice.
    const QString notice = status == 403 ? OnboardingEntryStrings::locationBlocked(support)
                                         : OnboardingEntryStrings::serverIssues(support);
    co_await showAppNoticeDialog(notice, {}, BudgetAiStrings::dismiss());
}
