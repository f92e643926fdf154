/*
 * Collects income, lifestyle and two intervals, sends them with the wallet's expense categories to
 * a budgeting service, and opens the outcome page with the proposals that come back. start() must
 * run first: it loads the profile, the categories and the wallets that later steps use, and the
 * categories are held in the shared app state rather than here. runSubmit() validates, calls the
 * service and then goes one of two ways: openOutcome() for a readable reply, or offerManualEntry()
 * for anything else. The object may be destroyed during any wait, so coroutines check a guarded
 * pointer before they touch members again.
 */
#include "app_pages/budget/budgetwith_a_i_entry/budgetwith_a_i_entry_widget_state.h"

#include <QPointer>

#include "app_state.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "backend/api_requests/api_calls.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/nav/app_router.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/nav/serialization_util.h"
#include "kivo/nav/transition_info.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/async.h"
#include "kivo/util/log.h"
#include "l10n/app_strings.h"
#include "l10n/budget_ai_strings.h"
#include "platform/analytics/log_firebase_event.h"
#include "platform/build_settings/build_settings.h"
#include "repositories/category_repository.h"
#include "repositories/profile_repository.h"
#include "repositories/repository_registry.h"
#include "repositories/wallet_repository.h"

namespace {

const QString kTag = QStringLiteral("[BudgetwithAIEntry]");

// A field shows its error only after it has been edited, so a fresh form has none. Only empty text
// counts as missing: a single space passes.
QString requiredError(bool edited, const QString& text, const QString& key) {
    if (!edited || !text.isEmpty()) return {};
    return FFLocalizations::of().getText(key);
}

}  // namespace

BudgetwithAIEntryWidgetState::BudgetwithAIEntryWidgetState(QObject* parent) : QObject(parent) {
    logFirebaseEvent(QStringLiteral("screen_view"), {{QStringLiteral("screen_name"), QStringLiteral("BudgetwithAIEntry")}});
    // The wallet line follows the current wallet.
    connect(&FFAppState::instance(), &FFAppState::changed, this, &BudgetwithAIEntryWidgetState::walletChanged);
    connect(&LocalizationsScope::instance(), &LocalizationsScope::languageCodeChanged, this, [this] {
        // Error messages are stored as finished text, so they have to be built again in the new
        // language. The edited flags stay as they were, and untouched fields remain without an
        // error.
        validate();
        // The wallet's name falls back to a translated word when it is empty, so it can change
        // with the language too.
        emit walletChanged();
    });
}

void BudgetwithAIEntryWidgetState::setIsOnboarding(bool on) {
    if (on == isOnboarding_) return;
    isOnboarding_ = on;
    emit fieldsChanged();
}

// Every write marks the field as edited, even one with the same or empty text, so clearing the
// field shows the error at once.
void BudgetwithAIEntryWidgetState::setIncomeText(const QString& text) {
    incomeText_ = text;
    incomeEdited_ = true;
    incomeError_ = requiredError(true, text, QStringLiteral("kjpjlqu3"));  // "Field is required"
    emit fieldsChanged();
    emit errorsChanged();
}

void BudgetwithAIEntryWidgetState::setLifestyleText(const QString& text) {
    // Longer text is cut without an error, and the check below uses the cut text. The signal goes
    // out even when the cut leaves the value as it was, so the view can read the stored text back.
    lifestyleText_ = text.left(kLifestyleMaxLength);
    lifestyleEdited_ = true;
    lifestyleError_ = requiredError(true, lifestyleText_, QStringLiteral("or72eir6"));  // "Field is required"
    emit fieldsChanged();
    emit errorsChanged();
}

void BudgetwithAIEntryWidgetState::setIncomeInterval(const QString& interval) {
    if (interval == incomeInterval_) return;
    incomeInterval_ = interval;
    emit fieldsChanged();
}

// This interval has no error text of its own; runSubmit() just stops while it is empty. It is also
// handed to the outcome page as the budget's recurrence.
void BudgetwithAIEntryWidgetState::setBudgetInterval(const QString& interval) {
    if (interval == budgetInterval_) return;
    budgetInterval_ = interval;
    emit fieldsChanged();
}

QString BudgetwithAIEntryWidgetState::walletName() const {
    const QString name = FFAppState::instance().currentWalletName();
    return name.isEmpty() ? AppStrings::wallet() : name;
}

QString BudgetwithAIEntryWidgetState::currencySymbol() const { return FFAppState::instance().currency().symbol(); }

void BudgetwithAIEntryWidgetState::start() { startTask(_load(), kTag); }

// Reads the profile, categories and wallets one after another, so a failure also skips the reads
// behind it. If the categories fail, the profile is kept, the category list stays empty and the
// wallets are not read.
QCoro::Task<void> BudgetwithAIEntryWidgetState::_load() {
    QPointer<BudgetwithAIEntryWidgetState> self(this);
    FFAppState& state = FFAppState::instance();
    // The list is shared app state and may still hold another wallet's categories, so it is
    // emptied before the first wait.
    state.setCategoryListExpense({});
    const QString userId = signedInUserId();
    RepositoryRegistry& repos = RepositoryRegistry::instance();
    // A failed read ends the loading there; what it did not fill stays empty.
    try {
        std::optional<ProfileRow> profile = co_await repos.profile().queryCurrent(userId);
        if (!self) co_return;
        profile_ = std::move(profile);
        const QList<CategoryRow> rows =
            co_await repos.category().queryForWallet(state.currentWallet().id(), QStringLiteral("Expense"));
        if (!self) co_return;
        // The oldest expense category is the wallet's uncategorised one: it is not offered.
        QList<CategoryDataStruct> sent;
        // Starting at 1 leaves out the first row, which relies on the query returning the oldest
        // first. Three rows give two categories; one row or none gives an empty list.
        for (qsizetype i = 1; i < rows.size(); ++i) {
            CategoryDataStruct c;
            c.title = rows[i].title().value_or(QString());
            c.id = rows[i].id();
            if (const auto icon = rows[i].iconImageUrl()) c.iconImageUrl = *icon;
            // The id travels inside the text sent to the service: a category Food with id 12
            // becomes "Food(id:12)". proposalsFor() later matches the reply's ids against this
            // same list.
            c.titleAndId = c.title() + QStringLiteral("(id:") + QString::number(rows[i].id()) + QLatin1Char(')');
            sent.append(c);
        }
        state.setCategoryListExpense(sent);
        QList<WalletWithMembersRow> wallets = co_await repos.wallet().queryActiveWallets(userId);
        // The wallets are used only for the manual route, where they are passed to the
        // CreateBudget page.
        if (self) wallets_ = std::move(wallets);
    } catch (const std::exception& e) {
        // This path uses no members, so it needs no check that the object still exists.
        logLine(kTag, QStringLiteral("loading stopped: ") + QString::fromUtf8(e.what()));
    }
}

// Rebuilds both errors from the edited flags and returns whether there are none. An empty field
// that was never edited counts as valid here, so a caller that needs both fields filled must set
// the flags first.
bool BudgetwithAIEntryWidgetState::validate() {
    incomeError_ = requiredError(incomeEdited_, incomeText_, QStringLiteral("kjpjlqu3"));
    lifestyleError_ = requiredError(lifestyleEdited_, lifestyleText_, QStringLiteral("or72eir6"));
    emit errorsChanged();
    return incomeError_.isEmpty() && lifestyleError_.isEmpty();
}

void BudgetwithAIEntryWidgetState::setSettingUp(bool on) {
    settingUp_ = on;
    emit settingUpChanged();
}

QCoro::QmlTask BudgetwithAIEntryWidgetState::submitTask() { return runSubmit(); }

QCoro::Task<void> BudgetwithAIEntryWidgetState::runSubmit() {
    // Marking both fields as edited makes validate() catch the ones the user never touched;
    // without this an untouched, empty form would pass.
    incomeEdited_ = lifestyleEdited_ = true;
    if (!validate() || budgetInterval_.isEmpty()) co_return;
    QPointer<BudgetwithAIEntryWidgetState> self(this);
    const QList<CategoryDataStruct> sent = FFAppState::instance().categoryListExpense();
    AIBudgetingCall::Args args;
    args.income = incomeText_;
    args.lifestyle = lifestyleText_;
    QVariantList categoryTexts;
    for (const CategoryDataStruct& c : sent) categoryTexts.append(c.titleAndId());
    args.categoryList = categoryTexts;
    args.incomeInterval = incomeInterval_;
    args.budgetInterval = budgetInterval_;
    args.currency = FFAppState::instance().currency().code();
    // The language is set only if the profile was loaded; a failed load does not prevent the
    // request.
    if (profile_) args.language = profile_->dovraLanguage();
    setSettingUp(true);
    const ApiCallResponse response = co_await AIBudgetingCall::call(std::move(args));
    // The page may have closed while the service worked; then there is no busy state to reset and
    // nothing to open.
    if (!self) co_return;
    // The busy state ends before the reply is examined, so it is already off when the failure
    // dialog or the outcome page appears.
    setSettingUp(false);
    // A reply that is not an object counts as a failure, as does any other status.
    std::optional<BudgetSummaryApiResponseStruct> reply;
    if (response.succeeded()) {
        try {
            reply = BudgetSummaryApiResponseStruct::maybeFromMap(response.jsonBody);
        } catch (const std::exception& e) {
            logLine(kTag, QStringLiteral("unreadable reply: ") + QString::fromUtf8(e.what()));
        }
    }
    // An unsuccessful response, a body that gives no struct and one that throws while being read
    // all leave the reply unset and end here.
    if (!reply) {
        co_await offerManualEntry();
        co_return;
    }
    openOutcome(*reply);
}

// Keeps the reply's items whose category was sent, in the reply's order. With 12 and 15 sent and
// 15 and 99 returned, only 15 remains. An id that is returned twice gives two proposals, and the
// result may be empty.
QList<BudgetCategoryApiResponseStruct> BudgetwithAIEntryWidgetState::proposalsFor(
    const BudgetSummaryApiResponseStruct& reply, const QList<CategoryDataStruct>& sent) {
    QList<BudgetCategoryApiResponseStruct> proposals;
    for (const BudgetCategoryApiResponseStruct& item : reply.budgetCategory()) {
        const auto match = std::find_if(sent.cbegin(), sent.cend(),
                                        [&](const CategoryDataStruct& c) { return c.id() == item.categoryId(); });
        // An id the app did not send is not one of this wallet's categories.
        if (match == sent.cend()) continue;
        BudgetCategoryApiResponseStruct p;
        p.categoryTitle = item.categoryTitle();
        p.categoryId = item.categoryId();
        p.amount = item.amount();
        p.type = item.type();
        // The icon comes from the app's own category, while title, amount and type are taken from
        // the reply.
        p.categoryIcon = match->iconImageUrl();
        proposals.append(p);
    }
    return proposals;
}

void BudgetwithAIEntryWidgetState::openOutcome(const BudgetSummaryApiResponseStruct& reply) {
    AppRouter* router = appNavigatorKey().currentRouter();
    if (!router) return;
    const QList<BudgetCategoryApiResponseStruct> proposals =
        proposalsFor(reply, FFAppState::instance().categoryListExpense());
    router->pushNamed(
        QStringLiteral("BudgetwithAIOutcome"),
        withoutNulls({{QStringLiteral("budgetSummaryApiResponse"), serializeParam(reply, ParamType::DataStruct)},
                      {QStringLiteral("budgetCategory"), serializeParamList(proposals, ParamType::DataStruct)},
                      {QStringLiteral("budgetRecurrence"), budgetInterval_},
                      {QStringLiteral("isOnboarding"), serializeParam(isOnboarding_, ParamType::Bool)}}),
        {{kTransitionInfoKey, QVariant::fromValue(TransitionInfo::custom(TransitionInfo::Type::RightToLeft, 300))}});
}

// Asks whether to go on without the service. Dismissing the dialog leaves the user on this page
// with the entered values intact.
QCoro::Task<void> BudgetwithAIEntryWidgetState::offerManualEntry() {
    QPointer<BudgetwithAIEntryWidgetState> self(this);
    ConfirmDialogOptions options;
    options.message = BudgetAiStrings::failureMessage(BuildSettings::instance().supportEmail);
    options.cancelText = BudgetAiStrings::dismiss();
    const bool confirmed = co_await showAppConfirmDialog(
        isOnboarding_ ? BudgetAiStrings::skip() : BudgetAiStrings::manualEntry(), BudgetAiStrings::failureTitle(),
        std::move(options));
    // The pointer is checked again because the dialog can stay open for long, and isOnboarding_ is
    // read next.
    if (!self || !confirmed) co_return;
    AppRouter* router = appNavigatorKey().currentRouter();
    if (!router) co_return;
    if (isOnboarding_) {
        router->goNamed(QStringLiteral("OnBoardingAddText"));
        co_return;
    }
    // The wallets are copied before the pop, since closing the page may destroy this object and
    // its members. Nothing after the pop may use a member.
    const QList<WalletWithMembersRow> wallets = wallets_;
    // Popping first makes CreateBudget take this page's place, so going back from there does not
    // return here. When nothing can be popped, the new page is simply pushed on top.
    if (router->canPop()) router->pop();
    router->pushNamed(QStringLiteral("CreateBudget"),
                      withoutNulls({{QStringLiteral("walletList"), serializeParamList(wallets, ParamType::SupabaseRow)}}));
}

void BudgetwithAIEntryWidgetState::close() {
    if (AppRouter* router = appNavigatorKey().currentRouter()) router->safePop();
}
