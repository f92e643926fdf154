#include "app_pages/onboarding/on_boarding_add_text/on_boarding_add_text_widget_state.h"

#include <QPointer>

#include "app_pages/onboarding/on_boarding_add_text/first_entry_budget_sentence.h"
#include "app_pages/onboarding/on_boarding_add_text/first_entry_example.h"
#include "app_pages/transactions/add_transaction_chat_mode/chat_budget_chips.h"
#include "app_state.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "component/category/uncategorised_category_selection/uncategorised_sheet_presenter.h"
#include "component/onboarding/onboarding_demo_entries/onboarding_demo_entries.h"
#include "kivo/custom_functions/amount_text.h"
#include "kivo/custom_functions/date_text_forms.h"
#include "kivo/custom_functions/date_time_format.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/async.h"
#include "kivo/util/log.h"
#include "kivo/widgets/haptic_feedback.h"
#include "l10n/app_strings.h"
#include "l10n/budget_ai_strings.h"
#include "l10n/onboarding_entry_strings.h"
#include "platform/build_settings/build_settings.h"
#include "repositories/category_repository.h"
#include "repositories/input_repository.h"
#include "repositories/profile_repository.h"
#include "repositories/repository_registry.h"
#include "services/transaction_action/chat_parse_call.h"

namespace {

const QString kTag = QStringLiteral("[FirstEntry]");

FFLocalizations in(const QString& languageCode) { return FFLocalizations(FFLocalizations::createLocale(languageCode)); }

QString currencyCode() {
    const QString code = FFAppState::instance().currency().code();
    return code.isEmpty() ? QStringLiteral("USD") : code;
}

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
    c.titleAndId = c.title() + QStringLiteral("(id:") + QString::number(row.id()) + QLatin1Char(')');
    return c;
}

QString textOr(const std::optional<QString>& text, const QString& fallback) {
    return text && !text->isEmpty() ? *text : fallback;
}

// What the card shows of one saved row.
QVariantMap cardRowOf(const InputViewRow& row, const std::optional<BudgetMultiCatInputStruct>& budget) {
    const FFLocalizations l = FFLocalizations::of();
    const AmountFormatStruct format = FFAppState::instance().amountFormat();
    const QString type = row.categoryType().value_or(QString());
    QString header = l.getText(QStringLiteral("0l35a706"));
    if (type == QLatin1String("Expense")) header += l.getText(QStringLiteral("a2tyasq8"));
    else if (type == QLatin1String("Income")) header += l.getText(QStringLiteral("n8mxoega"));
    const QString symbol = row.walletCurrencySymbol().value_or(QString());
    QVariantMap shown{
        {"header", header},
        {"date", dateTimeFormat(QStringLiteral("MMMEd"), row.date(), l.languageCode())},
        {"iconUrl", row.iconImageUrl().value_or(QString())},
        {"title", textOr(row.categoryTitle(), AppStrings::title(l))},
        {"item", textOr(row.item(), QStringLiteral("item"))},
        {"amount", formatAmount(row.amount(), format.shortForm(), symbol, format.dotSeparator(), format.currencyAfter())},
    };
    if (budget) shown.insert("budget", FirstEntryBudgetSentence::of(*budget, symbol, format, l).toVariant());
    return shown;
}

}  // namespace

OnBoardingAddTextWidgetState::OnBoardingAddTextWidgetState(QObject* parent)
    : OnboardingPageState(OnboardingStep::addText, parent) {}

void OnBoardingAddTextWidgetState::setText(const QString& text) {
    const QString limited = text.left(kMaxLength);
    if (limited == text_ && validationError_.isEmpty()) return;
    text_ = limited;
    validationError_.clear();
    emit textChanged();
}

QVariantMap OnBoardingAddTextWidgetState::texts(const QString& languageCode) const {
    const FFLocalizations l = in(languageCode);
    const QString entry = FirstEntryExample::entry(currencyCode(), l);
    return {{"title", l.getText(QStringLiteral("lki5j9oc"))},
            {"hint", entry},
            {"prompt", OnboardingEntryStrings::tryPrompt(entry, l)},
            {"retry", l.getText(QStringLiteral("50psji18"))},
            {"continue", l.getText(QStringLiteral("5vvwardf"))}};
}

void OnBoardingAddTextWidgetState::start() {
    FFAppState& state = FFAppState::instance();
    state.setCategoryListExpense({});
    state.setCategoryListIncome({});
    requestDate_ = currentTimeEnglish();
    startTask(loadCategories(QStringLiteral("Expense")), kTag);
    startTask(loadCategories(QStringLiteral("Income")), kTag);
    startTask(loadProfile(), kTag);
}

QCoro::Task<void> OnBoardingAddTextWidgetState::loadCategories(QString type) {
    QPointer<OnBoardingAddTextWidgetState> self(this);
    const qint64 wallet = FFAppState::instance().currentWalletId();
    const QList<CategoryRow> rows = co_await RepositoryRegistry::instance().category().queryForWallet(wallet, type);
    if (!self) co_return;
    QList<CategoryDataStruct> loaded;
    for (const CategoryRow& row : rows) loaded.append(categoryData(row, type));
    FFAppState& state = FFAppState::instance();
    if (type == QLatin1String("Income")) {
        categories_.income = loaded;
        state.setCategoryListIncome(loaded);
    } else {
        categories_.expense = loaded;
        state.setCategoryListExpense(loaded);
    }
}

QCoro::Task<void> OnBoardingAddTextWidgetState::loadProfile() {
    QPointer<OnBoardingAddTextWidgetState> self(this);
    const QList<ProfileWithDovraPersonalityRow> rows =
        co_await RepositoryRegistry::instance().profile().queryWithPersonality(signedInUserId());
    if (!self || rows.isEmpty()) co_return;
    const QJsonObject profile = rows.first().data();
    language_ = profile.value(QStringLiteral("dovra_language")).toString();
    mood_ = profile.value(QStringLiteral("mood")).toString();
    responseTone_ = profile.value(QStringLiteral("response_tone")).toString();
}

QCoro::QmlTask OnBoardingAddTextWidgetState::send() { return runSend(); }

QCoro::Task<void> OnBoardingAddTextWidgetState::runSend() {
    if (phase_ != Phase::Idle) co_return;
    if (text_.isEmpty()) {
        validationError_ = FFLocalizations::of().getText(QStringLiteral("uik1zv0z"));
        emit textChanged();
        co_return;
    }
    setPhase(Phase::Sending);
    QPointer<OnBoardingAddTextWidgetState> self(this);
    ChatParseInputs inputs;
    inputs.date = requestDate_;
    inputs.content = text_;
    inputs.expenseLines = titleAndIds(categories_.expense);
    inputs.incomeLines = titleAndIds(categories_.income);
    inputs.currency = currencyCode();
    inputs.language = language_;
    inputs.mood = mood_;
    inputs.responseTone = responseTone_;
    const ChatParse parse = co_await callChatParser(inputs, kParseLimitMs);
    if (!self) co_return;
    if (!parse.response.succeeded() || !parse.reply) {
        co_await fail(parse.response.statusCode);
        co_return;
    }
    const FirstEntryRows::Sender sender{text_, FFAppState::instance().currentWalletId(), signedInUserId()};
    const std::optional<QList<FirstEntryRows::Row>> rows = FirstEntryRows::fromReply(*parse.reply, sender, categories_);
    const bool written = rows && co_await writeRows(*rows);
    if (!self) co_return;
    if (!written) {
        co_await fail(500);
        co_return;
    }
    HapticFeedback::instance().impact(HapticFeedback::Impact::Light);
    replyMessage_ = textOr(parse.reply->message(), AppStrings::message());
    text_.clear();
    emit textChanged();
    setPhase(Phase::Replied);
    co_await showCard();
}

QCoro::Task<bool> OnBoardingAddTextWidgetState::writeRows(QList<FirstEntryRows::Row> rows) {
    QPointer<OnBoardingAddTextWidgetState> self(this);
    InputRepository& input = RepositoryRegistry::instance().input();
    QList<qint64> written;
    bool refused = false;
    try {
        for (const FirstEntryRows::Row& row : rows) {
            const InputRow saved = co_await input.insert(row.values, WriteMode::BackendFirstThenLocalCopy,
                                                         QStringLiteral("onboarding"));
            written.append(saved.id());
            if (row.uncategorised) co_await UncategorisedSheetPresenter::instance().open(saved, row.type);
        }
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("entry not saved: ") + QString::fromUtf8(e.what()));
        refused = true;
    }
    if (refused) {
        // A send is saved whole or not at all.
        try {
            if (!written.isEmpty()) co_await input.deleteOnlineMirroredByServerIds(written);
        } catch (const std::exception& undo) {
            logLine(kTag, QStringLiteral("saved part not removed: ") + QString::fromUtf8(undo.what()));
        }
        co_return false;
    }
    if (self) writtenIds_ = written;
    co_return true;
}

QCoro::Task<void> OnBoardingAddTextWidgetState::showCard() {
    QPointer<OnBoardingAddTextWidgetState> self(this);
    cardLoading_ = true;
    cardRows_.clear();
    emit cardChanged();
    const QList<qint64> ids = writtenIds_;
    QList<InputViewRow> rows;
    ChatBudgetChips budgets;
    try {
        for (qint64 id : ids) {
            const std::optional<InputViewRow> row = co_await RepositoryRegistry::instance().input().queryViewOnlineByServerId(id);
            if (!self) co_return;
            if (row) rows.append(*row);
        }
        co_await budgets.refresh(FFAppState::instance().currentWalletId(), signedInUserId());
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("card not read: ") + QString::fromUtf8(e.what()));
    }
    if (!self) co_return;
    QVariantList shown;
    for (const InputViewRow& row : rows) {
        // Without a category there is no budget to speak of.
        const std::optional<qint64> category = row.categoryId();
        shown.append(cardRowOf(row, category ? budgets.recordOf(*category) : std::nullopt));
    }
    cardRows_ = shown;
    cardLoading_ = false;
    emit cardChanged();
}

QCoro::Task<void> OnBoardingAddTextWidgetState::fail(int status) {
    setPhase(Phase::Idle);
    const QString support = BuildSettings::instance().supportEmail;
    const QString notice = status == 403 ? OnboardingEntryStrings::locationBlocked(support)
                                         : OnboardingEntryStrings::serverIssues(support);
    co_await showAppNoticeDialog(notice, {}, BudgetAiStrings::dismiss());
}

QCoro::QmlTask OnBoardingAddTextWidgetState::retry() {
    return [](QPointer<OnBoardingAddTextWidgetState> self) -> QCoro::Task<void> {
        if (!self || self->phase_ != Phase::Replied) co_return;
        self->writtenIds_.clear();
        self->cardRows_.clear();
        emit self->cardChanged();
        self->setPhase(Phase::Idle);
        try {
            co_await OnboardingDemoEntries::remove(FFAppState::instance().currentWalletId(), signedInUserId());
        } catch (const std::exception& e) {
            logLine(kTag, QStringLiteral("demonstration entries not removed: ") + QString::fromUtf8(e.what()));
        }
    }(this);
}

bool OnBoardingAddTextWidgetState::submit() { return phase_ == Phase::Replied && goOn({}); }

void OnBoardingAddTextWidgetState::setPhase(Phase phase) {
    if (phase_ == phase) return;
    phase_ = phase;
    emit phaseChanged();
}
