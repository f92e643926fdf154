// The tutorial page's state: start-up with its six loads and the greeting, the chat
// read back, the chat rows it writes, and the ways off the page (Continue, a card's
// edit form, the picture viewer).
#include "app_pages/onboarding/onboarding_add_chat_mode/onboarding_add_chat_mode_widget_state.h"

#include <QPointer>
#include <QScopeGuard>
#include <algorithm>

#include "app_pages/onboarding/onboarding_add_chat_mode/onboarding_reply_entries.h"
#include "component/chat/chat_message_list/chat_image_message.h"
#include "app_state.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "kivo/custom_functions/date_text_forms.h"
#include "kivo/internationalization/device_language.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/nav/serialization_util.h"
#include "kivo/nav/transition_info.h"
#include "kivo/util/async.h"
#include "kivo/util/clock.h"
#include "kivo/util/log.h"
#include "l10n/app_strings.h"
#include "l10n/onboarding_chat_strings.h"
#include "platform/analytics/log_firebase_event.h"
#include "repositories/category_repository.h"
#include "repositories/chat_history_repository.h"
#include "repositories/input_repository.h"
#include "repositories/profile_repository.h"
#include "repositories/repository_registry.h"
#include "repositories/wallet_repository.h"

namespace {

const QString kTag = QStringLiteral("[OnboardingChat]");
// The chat shows the wallet's rows of the last two days, at most this many.
constexpr int kShownHours = 48;
// reloadChat applies the two limits in turn: the count goes into the query and the age is applied
// to what comes back, so fewer rows than this can remain although the wallet has more.
constexpr int kShownRowsAtMost = 200;

QString errorText(const std::exception& e) { return QString::fromUtf8(e.what()); }

// The type is the one the caller queried for and is not read from the row. A missing title becomes
// an empty string, while a missing icon leaves the struct's field untouched.
CategoryDataStruct categoryData(const CategoryRow& row, const QString& type) {
    CategoryDataStruct c;
    c.title = row.title().value_or(QString());
    c.id = row.id();
    c.type = type;
    if (row.iconImageUrl()) c.iconImageUrl = *row.iconImageUrl();
    c.titleAndId = OnboardingReplyEntries::titleAndId(c.title(), row.id());
    return c;
}

}  // namespace

// The three helpers get this object as their parent. listRows_ is built on chatRows_, and
// reloadChat calls its replaced() after assigning new rows. The lookups given to it here are
// default-constructed, so they carry no wallets or categories of this page.
OnboardingAddChatModeWidgetState::OnboardingAddChatModeWidgetState(QObject* parent)
    : QObject(parent),
      listRows_(new ChatMessageListRows(noQueuedRows_, chatRows_, [] { return TransactionLookups(); }, this)),
      voice_(new ChatVoiceRecordingState(timings.voice, this)),
      picture_(new ChatPicturePickState(this)) {
    // The function itself is handed over and not its text, so the wording is not fixed at
    // construction.
    voice_->setRefusedNotice(&ChatMediaStrings::recordPermissionMissing);
    logFirebaseEvent(QStringLiteral("screen_view"), {{QStringLiteral("screen_name"), QStringLiteral("OnboardingAddChatMode")}});
}

OnboardingAddChatModeWidgetState::~OnboardingAddChatModeWidgetState() { cancelRecording(); }

void OnboardingAddChatModeWidgetState::setParameters(const QVariantMap& parameters) {
    if (parameters_ == parameters) return;
    parameters_ = parameters;
    emit parametersChanged();
}

// The parameter may arrive as text or as a bool. Text counts only when it is exactly "true",
// because QVariant's own conversion would also turn a word such as "no" into true. A missing
// parameter gives false.
bool OnboardingAddChatModeWidgetState::joinedWallet() const {
    const QVariant value = parameters_.value(QStringLiteral("joinedWallet"));
    if (value.typeId() == QMetaType::QString) return value.toString() == u"true";
    return value.toBool();
}

void OnboardingAddChatModeWidgetState::setMessageText(const QString& text) {
    const QString cut = text.left(kMaxMessageLength);
    // The same text is not skipped while a validation error is showing, since this call then has
    // to clear the error.
    if (cut == messageText_ && validationError_.isEmpty()) return;
    messageText_ = cut;
    validationError_.clear();
    emit messageChanged();
}

QString OnboardingAddChatModeWidgetState::pageText(const QString& name, const QString& languageCode) const {
    const FFLocalizations l(FFLocalizations::createLocale(languageCode));
    // "category" is the one name known here; any other gives an empty string and not an error.
    if (name == u"category") return AppStrings::category(l);
    return QString();
}

QString OnboardingAddChatModeWidgetState::hintText(int step, const QString& languageCode) {
    const FFLocalizations l(FFLocalizations::createLocale(languageCode));
    // Only step 1 has a hint of its own; any other number falls back to the first hint.
    return step == 1 ? OnboardingChatStrings::hintMultiple(l) : OnboardingChatStrings::hintFirst(l);
}

bool OnboardingAddChatModeWidgetState::isImageMessage(const QVariant& message) {
    return isChatImageMessage(message);
}

void OnboardingAddChatModeWidgetState::start() { startTask(startPage(), kTag); }

// Takes walletId_ first, because the category loads, the chat read and the greeting depend on it.
// startDone_ turns true only after the last task has ended, whether the tasks succeeded or failed.
QCoro::Task<void> OnboardingAddChatModeWidgetState::startPage() {
    QPointer<OnboardingAddChatModeWidgetState> self = this;
    currentDateText_ = currentTimeEnglish();
    walletId_ = FFAppState::instance().currentWalletId();
    // Both lists are emptied before loading; otherwise the categories of an earlier wallet would
    // stay in the app state when a load fails.
    FFAppState::instance().setCategoryListExpense({});
    FFAppState::instance().setCategoryListIncome({});
    // Without a wallet there is nothing to log into: no row is written, Continue is offered.
    if (walletId_ <= 0) moveTo({QStringLiteral("continue"), 0});
    // Gives each task its own catch, so one failure is logged under its name and the others carry
    // on. The task and its name are parameters, not captures, so they live in the coroutine's own
    // frame across the wait.
    auto guarded = [](QCoro::Task<void> load, QString name) -> QCoro::Task<void> {
        try {
            co_await std::move(load);
        } catch (const std::exception& e) {
            logLine(kTag, name + QStringLiteral(" failed: ") + errorText(e));
        }
    };
    auto expense = guarded(loadCategoryList(QStringLiteral("Expense")), QStringLiteral("expense categories"));
    auto income = guarded(loadCategoryList(QStringLiteral("Income")), QStringLiteral("income categories"));
    auto wallets = guarded(loadWalletList(), QStringLiteral("wallets"));
    auto language = guarded(loadDeviceLanguage(), QStringLiteral("device language"));
    auto profile = guarded(loadProfile(), QStringLiteral("profile"));
    auto chat = guarded(reloadChat(), QStringLiteral("chat"));
    auto greeting = guarded(playGreeting(), QStringLiteral("greeting"));
    // A QCoro task begins to run when it is called, so all of them are under way by now. The
    // awaits only collect them, and their order does not set the order of the work.
    co_await std::move(expense);
    co_await std::move(income);
    co_await std::move(wallets);
    co_await std::move(language);
    co_await std::move(profile);
    co_await std::move(chat);
    co_await std::move(greeting);
    if (self) startDone_ = true;
}

QCoro::Task<void> OnboardingAddChatModeWidgetState::loadCategoryList(QString type) {
    QPointer<OnboardingAddChatModeWidgetState> self = this;
    const QList<CategoryRow> rows = co_await RepositoryRegistry::instance().category().queryForWallet(walletId_, type);
    if (!self) co_return;
    // Any type other than "Expense" is treated as income; startPage passes just the two.
    const bool expense = type == u"Expense";
    (expense ? expenseCategoryRows_ : incomeCategoryRows_) = rows;
    QList<CategoryDataStruct> list;
    for (const CategoryRow& row : rows) list.append(categoryData(row, type));
    if (expense)
        FFAppState::instance().setCategoryListExpense(list);
    else
        FFAppState::instance().setCategoryListIncome(list);
}

QCoro::Task<void> OnboardingAddChatModeWidgetState::loadWalletList() {
    QPointer<OnboardingAddChatModeWidgetState> self = this;
    const QList<WalletWithMembersRow> rows = co_await RepositoryRegistry::instance().wallet().queryActiveWallets(signedInUserId());
    // openTransactionEditTask passes these rows to the edit form, so a form opened before this
    // load has ended gets no wallets from it.
    if (self) walletRows_ = rows;
}

QCoro::Task<void> OnboardingAddChatModeWidgetState::loadDeviceLanguage() {
    QPointer<OnboardingAddChatModeWidgetState> self = this;
    const QString language = co_await getDeviceLanguage();
    if (self) deviceLanguage_ = language;
}

QCoro::Task<void> OnboardingAddChatModeWidgetState::loadProfile() {
    QPointer<OnboardingAddChatModeWidgetState> self = this;
    const QList<ProfileWithDovraPersonalityRow> rows =
        co_await RepositoryRegistry::instance().profile().queryWithPersonality(signedInUserId());
    if (!self) co_return;
    // Stored even when empty: newExchange reads the same rows and passes no profile if there are
    // none.
    profileRows_ = rows;
    if (rows.isEmpty()) co_return;
    // A value the profile lacks leaves the app state's as it was.
    const QJsonObject& p = rows.first().data();
    // The type tests below skip a value that is absent or null. QJsonValue reports every number as
    // a double, hence isDouble ahead of toInteger.
    FFAppState& app = FFAppState::instance();
    if (p.value(QStringLiteral("response_tone")).isString()) app.setDovraResponseTone(p.value(QStringLiteral("response_tone")).toString());
    if (p.value(QStringLiteral("dovra_personality_id")).isDouble())
        app.setDovraMoodId(int(p.value(QStringLiteral("dovra_personality_id")).toInteger()));
    if (p.value(QStringLiteral("mood")).isString()) app.setDovraPersonality(p.value(QStringLiteral("mood")).toString());
}

// Plays two assistant messages one after the other, with the typing bubble up from before the
// first until after the second. Without a wallet it does nothing, as the messages are written as
// chat rows.
QCoro::Task<void> OnboardingAddChatModeWidgetState::playGreeting() {
    QPointer<OnboardingAddChatModeWidgetState> self = this;
    if (walletId_ <= 0) co_return;
    co_await delayMs(timings.greetingLeadMs);
    if (!self) co_return;
    setTyping(true);
    try {
        co_await scriptedMessage(OnboardingChatStrings::greetingHello());
        if (self) co_await scriptedMessage(OnboardingChatStrings::greetingTryFirst());
    } catch (...) {
        // Without this the bubble would stay up after a failed write. The exception then goes on
        // to the wrapper in startPage, which logs it.
        if (self && !isSending_) setTyping(false);
        throw;
    }
    // A send that began meanwhile keeps its own typing bubble.
    if (self && !isSending_) setTyping(false);
}

QCoro::Task<void> OnboardingAddChatModeWidgetState::reloadChat() {
    QPointer<OnboardingAddChatModeWidgetState> self = this;
    const qint64 wallet = walletId_;
    QList<ChatHistoryWithInputViewRow> rows;
    // Without a wallet no query is made, but the empty list still goes through the steps below, so
    // chatLoaded_ turns true in that case too.
    if (wallet > 0) rows = co_await RepositoryRegistry::instance().chatHistory().queryWalletHistory(wallet, kShownRowsAtMost);
    if (!self) co_return;
    // At noon on a Wednesday a row from Monday 11:59 is dropped and one from Monday 12:00 is kept.
    // A row with no creation time is kept as well.
    const QDateTime since = Clock::instance().nowUtc().addSecs(-kShownHours * 3600);
    rows.erase(std::remove_if(rows.begin(), rows.end(),
                              [&](const ChatHistoryWithInputViewRow& r) { return r.createdAt() && *r.createdAt() < since; }),
               rows.end());
    chatRows_ = rows;
    chatLoaded_ = true;
    // Comes after chatRows_ and chatLoaded_ are set, so whatever reads them in response finds the
    // new state.
    listRows_->replaced();
    emit chatChanged();
}

// Returns a new exchange with the page as its parent. The caller is expected to delete it when
// done, as scriptedMessage does; otherwise exchanges would pile up for as long as the page lives.
ChatExchange* OnboardingAddChatModeWidgetState::newExchange() {
    ChatSnapshot snapshot = ChatSnapshot::ofAppState({});
    // The tutorial writes into the wallet it opened with.
    snapshot.walletId = walletId_;
    // Stays empty until loadProfile has stored a row, so an exchange made early in the start-up
    // may carry no profile.
    std::optional<QJsonObject> profile;
    if (!profileRows_.isEmpty()) profile = profileRows_.first().data();
    return new ChatExchange(std::move(snapshot), ChatRequestContext::ofTutorial(currentDateText_, profile), this);
}

// Writes one row, reads the chat back so that the row appears, and returns its id even if the page
// has gone meanwhile. The exchange is held by reference and must stay alive until the write
// returns. A message of nullopt creates a row without text, to be filled by writeMessage.
QCoro::Task<std::optional<qint64>> OnboardingAddChatModeWidgetState::insertChatRow(ChatExchange& exchange, QString role,
                                                                                    std::optional<QString> message) {
    QPointer<OnboardingAddChatModeWidgetState> self = this;
    const ChatHistoryRow row = co_await exchange.writeRow(role, message);
    if (self) co_await reloadChat();
    co_return row.id();
}

QCoro::Task<void> OnboardingAddChatModeWidgetState::writeMessage(ChatExchange& exchange, std::optional<qint64> id,
                                                                 QString message) {
    // A row that was never created names nothing: no update without an id.
    if (!id) co_return;
    QPointer<OnboardingAddChatModeWidgetState> self = this;
    co_await exchange.writeAnswer(id, message);
    if (self) co_await reloadChat();
}

// Plays one message in two steps: a row without text is inserted, and after messagePauseMs the
// text is written into it. Each step reads the chat again, so the list gets the row first and its
// text later.
QCoro::Task<void> OnboardingAddChatModeWidgetState::scriptedMessage(QString message) {
    QPointer<OnboardingAddChatModeWidgetState> self = this;
    // The exchange can be destroyed together with the page during a wait. The QPointer is null
    // then, and the guard below, which runs on every way out including an exception, skips the
    // deletion.
    const QPointer<ChatExchange> exchange = newExchange();
    const auto end = qScopeGuard([exchange] {
        if (exchange) exchange->deleteLater();
    });
    const std::optional<qint64> id = co_await insertChatRow(*exchange, QStringLiteral("assistant"), std::nullopt);
    if (!self) co_return;
    co_await delayMs(timings.messagePauseMs);
    if (self) co_await writeMessage(*exchange, id, message);
}

void OnboardingAddChatModeWidgetState::continueOnboarding() {
    logFirebaseEvent(QStringLiteral("completed_chatmode"));
    AppRouter* router = appNavigatorKey().currentRouter();
    if (!router) return;
    const QVariantMap extra{
        {kTransitionInfoKey, QVariant::fromValue(TransitionInfo::custom(TransitionInfo::Type::RightToLeft, 300))}};
    // A user who came with joinedWallet skips the wallet-invite step and goes straight to the
    // reminder step.
    router->goNamed(joinedWallet() ? QStringLiteral("OnBoardingNotification") : QStringLiteral("OnBoardingWalletInvite"), {},
                    extra);
}

void OnboardingAddChatModeWidgetState::openTransactionEdit(const QVariantMap& columns) {
    const ChatHistoryWithInputViewRow row(QJsonObject::fromVariantMap(columns));
    // A chat row without a transaction has no entry to edit. The task dereferences transactionId
    // without a test of its own and relies on this one.
    if (!row.transactionId()) return;
    startTask(openTransactionEditTask(row), kTag);
}

// Takes the row by value, because the caller's local is gone by the time the query returns.
QCoro::Task<void> OnboardingAddChatModeWidgetState::openTransactionEditTask(ChatHistoryWithInputViewRow row) {
    QPointer<OnboardingAddChatModeWidgetState> self = this;
    const std::optional<InputViewRow> transaction =
        co_await RepositoryRegistry::instance().input().queryViewByServerId(*row.transactionId());
    AppRouter* router = appNavigatorKey().currentRouter();
    // After the wait the page may have closed, the entry may not have been found, or there may be
    // no router; in each case no form opens.
    if (!self || !transaction || !router) co_return;
    // Taken before the push, to tell later when the form has closed: with a depth of 3 the form
    // makes it 4, and the handler below acts once the stack is back at 3 or fewer.
    const qsizetype depth = router->stack().size();
    router->pushNamed(QStringLiteral("EditTransaction"),
                      withoutNulls({{QStringLiteral("transaction"), serializeParam(*transaction, ParamType::SupabaseRow)},
                                    {QStringLiteral("availableWallet"), serializeParamList(walletRows_, ParamType::SupabaseRow)},
                                    {QStringLiteral("chatHistory"), serializeParam(row, ParamType::SupabaseRow)}}));
    // Back on the tutorial the edited entry shows as it now is.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(router, &AppRouter::stackChanged, this, [self, router, depth, connection] {
        if (router->stack().size() > depth) return;
        // Limits this to one reload per visit to the form; otherwise each later navigation at this
        // depth would read the chat again. The connection sits behind a shared pointer because the
        // handler is created before connect has returned it.
        QObject::disconnect(*connection);
        if (self) startTask(self->reloadChat(), kTag);
    });
}

void OnboardingAddChatModeWidgetState::openPictureViewer(const QString& url) {
    // Opens nothing itself: the signal leaves the viewer to whoever listens, and an empty address
    // is dropped.
    if (!url.isEmpty()) emit pictureViewerRequested(url);
}

void OnboardingAddChatModeWidgetState::moveTo(const OnboardingTutorial::Position& position) {
    // A repeated position emits nothing, so callers need not compare first.
    if (position == position_) return;
    position_ = position;
    emit tutorialChanged();
}

void OnboardingAddChatModeWidgetState::setTyping(bool typing) {
    // This setter and the next two share progressChanged; the comparison keeps a repeated value
    // from emitting it.
    if (isAssistantTyping_ == typing) return;
    isAssistantTyping_ = typing;
    emit progressChanged();
}

void OnboardingAddChatModeWidgetState::setAnalysing(bool analysing) {
    if (isAnalysingImage_ == analysing) return;
    isAnalysingImage_ = analysing;
    emit progressChanged();
}

void OnboardingAddChatModeWidgetState::setSending(bool sending) {
    // While this flag is true, playGreeting leaves the typing bubble alone when it ends, since the
    // bubble then belongs to the send.
    if (isSending_ == sending) return;
    isSending_ = sending;
    emit progressChanged();
}
