/*
 * Runs the chat page: it joins the fetched conversation, rows known only locally and messages
 * still queued into what the list shows, and carries page events between its helper objects. Rows
 * flow from the history fetch and the sender through rebuildChatRows into chatRows, and a signal
 * then makes the list read them. initState() must come first, as it connects the rebuild and
 * starts the loads. The page follows the app state's current wallet, with loadedWalletId_
 * remembering whose lists it holds. Coroutines hold a QPointer to the page, since it can close
 * during an await.
 */
#include "app_pages/transactions/add_transaction_chat_mode/add_transaction_chat_mode_widget_state.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <vector>

#include "app_pages/transactions/add_transaction_chat_mode/chat_page_tags.h"
#include "app_state.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "component/category/categorisation_rules/categorisation_rule_sheet_presenter.h"
#include "component/chat/chat_message_list/chat_image_message.h"
#include "component/chat/chat_message_list/chat_shown_rows.h"
#include "component/wallet/locked_wallet_access/locked_wallet_access.h"
#include "kivo/custom_functions/date_text_forms.h"
#include "kivo/custom_functions/keyed_debounce.h"
#include "kivo/internationalization/device_language.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/nav/transition_info.h"
#include "kivo/util/async.h"
#include "kivo/util/log.h"
#include "l10n/app_strings.h"
#include "l10n/chat_page_strings.h"
#include "l10n/home_strings.h"
#include "platform/analytics/log_firebase_event.h"
#include "repositories/repository_registry.h"
#include "services/connectivity/connectivity_service.h"
#include "services/pending_chat_parse/pending_chat_parse_service.h"
#include "services/widget_wallets/widget_wallets.h"

using ChatPageTags::kInitTag;
using ChatPageTags::kTag;

namespace {

QString errorText(const std::exception& e) { return QString::fromUtf8(e.what()); }

// Runs one start-up load and gives its failure's text, so the others go on.
QCoro::Task<std::optional<QString>> guardedLoad(QCoro::Task<void> load) {
    try {
        // The task is moved in because a QCoro task cannot be copied. Its exception surfaces at
        // this await, inside the try.
        co_await std::move(load);
    } catch (const std::exception& e) {
        co_return errorText(e);
    } catch (...) {
        co_return QStringLiteral("unknown error");
    }
    co_return std::nullopt;
}

qint64 currentWalletId() { return FFAppState::instance().currentWalletId(); }

// How long typing must pause before typeMessage() passes the text on.
constexpr int kTextQuietMs = 100;

void pushFromBottom(const QString& route, const AppRouter::Query& query = {}) {
    AppRouter* router = appNavigatorKey().currentRouter();
    // Without a current router the tap does nothing.
    if (!router) return;
    const QVariantMap extra{
        {kTransitionInfoKey, QVariant::fromValue(TransitionInfo::custom(TransitionInfo::Type::BottomToTop, 300))}};
    router->pushNamed(route, query, extra);
}

}  // namespace

AddTransactionChatModeWidgetState::AddTransactionChatModeWidgetState(QObject* parent) : QObject(parent) {
    connect(selection_, &ChatMessageSelectionState::messagesDeleted, this, [this](const QSet<qint64>& ids) {
        // Deleted messages can take entries with them that counted towards a budget, so the chips
        // are read again along with the removal.
        startTask(refreshBudgetStatus(), kTag);
        removeMessagesFromChat(ids);
    });
    // The list model reads the rebuilt rows again.
    connect(this, &AddTransactionChatModeWidgetState::chatRowsChanged, listRows_, &ChatMessageListRows::replaced);
    connect(budgetChips_, &ChatBudgetChips::changed, this, &AddTransactionChatModeWidgetState::budgetStatusChanged);
    connect(loads_, &ChatPageLoads::walletsChanged, this, &AddTransactionChatModeWidgetState::walletsChanged);
    connect(loads_, &ChatPageLoads::goalListsChanged, this, &AddTransactionChatModeWidgetState::goalListsChanged);
    connect(coachMarks_, &ChatCoachMarksState::messageFocusRequested, this,
            &AddTransactionChatModeWidgetState::messageFocusRequested);
    // What did go is shown by a fresh fetch.
    connect(selection_, &ChatMessageSelectionState::deleteStopped, this,
            &AddTransactionChatModeWidgetState::requestChatFetch);
    connect(cardTaps_, &ChatCardTaps::returned, this, &AddTransactionChatModeWidgetState::returnedFromOpenedPage);
    connect(sender_, &ChatSender::sendingChanged, this, &AddTransactionChatModeWidgetState::sendingChanged);
    connect(sender_->agent(), &ChatAgentAnswers::changed, this, &AddTransactionChatModeWidgetState::agentChanged);
    connect(sender_->steering(), &ChatSteeringReplies::moveSheetChanged, this,
            &AddTransactionChatModeWidgetState::moveSheetChanged);
    // A row reported by the sender goes into the local rows and appears without waiting for a
    // fetch.
    connect(sender_, &ChatSender::rowShown, this,
            [this](qint64 id, const QJsonObject& columns) { _showChatRowNow(id, columns); });
    connect(sender_, &ChatSender::rowForgotten, this, [this](qint64 id) { _forgetChatRow(id); });
    connect(sender_, &ChatSender::rowMessageSet, this, &AddTransactionChatModeWidgetState::setChatRowMessage);
    connect(sender_, &ChatSender::rowsLeftMemory, this, &AddTransactionChatModeWidgetState::leaveRowsOutOfMemory);
    // setChatRowMessage and leaveRowsOutOfMemory edit chatRows without a signal of their own. This
    // connection is the one that tells the list.
    connect(sender_, &ChatSender::rowsChanged, this, &AddTransactionChatModeWidgetState::chatRowsChanged);
    connect(sender_, &ChatSender::fetchWanted, this, &AddTransactionChatModeWidgetState::requestChatFetch);
    connect(sender_, &ChatSender::entriesChanged, this, [this] { startTask(refreshBudgetStatus(), kTag); });
    connect(sender_, &ChatSender::messageTaken, this, [this] { setMessageText(QString()); });
    connect(sender_, &ChatSender::messageGivenBack, this, [this](const QString& text) {
        // The text comes back only into an empty field, so something typed in the meantime is not
        // overwritten.
        if (messageText_.isEmpty()) setMessageText(text);
    });
    connect(sender_, &ChatSender::messageRefused, this, [this](const QString& error) {
        // Set without going through setMessageText, which would clear it. The error stays until
        // the text next changes.
        messageError_ = error;
        emit messageChanged();
    });
}

AddTransactionChatModeWidgetState::~AddTransactionChatModeWidgetState() {
    // Set first: from here on requestChatFetch() does nothing, so a late signal cannot start a
    // fetch on the disposed history.
    isDisposed_ = true;
    historyFetch_->dispose();
    coachMarks_->finishOnDispose();
    disposeConnectivityListener();
}

void AddTransactionChatModeWidgetState::setWalletId(qint64 id) {
    if (walletId_ == id) return;
    walletId_ = id;
    emit paramsChanged();
    // Before the start the id is only stored, and loadPageData() adopts it. Afterwards it has to
    // be acted on here.
    if (!started_) return;
    // A second link with another wallet while the page is open.
    QPointer<AddTransactionChatModeWidgetState> self = this;
    // The page and the id are parameters, not captures. The lambda object dies when this method
    // returns, and a coroutine that is still suspended could no longer reach its captures, while
    // parameters are kept in the coroutine's frame.
    auto adopt = [](QPointer<AddTransactionChatModeWidgetState> self, qint64 id) -> QCoro::Task<void> {
        const bool changed = co_await adoptLinkedWallet(id, self.data());
        // The app state's change may have started the reload already.
        if (changed && self && self->loadedWalletId_ != FFAppState::instance().currentWalletId())
            co_await self->reloadForWallet();
    };
    startTask(adopt(self, id), kTag);
}

// Makes the linked wallet the current one and answers true only when it changed the app state. A
// wallet that is already current, one that is not found, a refused check and a context destroyed
// during an await all give false and leave the state alone.
QCoro::Task<bool> AddTransactionChatModeWidgetState::adoptLinkedWallet(qint64 walletId, QPointer<QObject> context) {
    FFAppState& app = FFAppState::instance();
    // In the mode for several wallets even the current wallet passes this line, as the mode itself
    // still has to be switched off.
    if (!app.multipleWalletMode() && app.currentWalletId() == walletId) co_return false;
    const std::optional<WidgetWallets::LinkedWallet> linked =
        co_await WidgetWallets::currentWalletFor(walletId, signedInUserId());
    if (!linked || !context) co_return false;
    // A locked wallet is no easier to reach from a link than from its card: a refused
    // check leaves the current wallet as it was.
    LockedWalletAccess& access = LockedWalletAccess::instance();
    // A wallet already opened is not checked a second time.
    if (linked->locked && !access.isOpen(walletId)) {
        const bool passed = co_await access.verify(context);
        if (!passed || !context) co_return false;
        access.open(walletId);
    }
    const CurrentWalletStruct wallet = linked->current;
    // Told to the views: the check can take a while, and the page shows the wallet.
    app.update([&] {
        // Mode, id list, name list, wallet and currency change together in one update, so a
        // listener told by it does not meet the id of one wallet with the currency of another.
        app.setMultipleWalletMode(false);
        app.setCurrentWalletIdList({walletId});
        app.setCurrentWalletNameList({wallet.name()});
        app.setCurrentWallet(wallet);
        app.setCurrency(wallet.currency());
    });
    access.keepOnly({walletId});
    co_return true;
}

void AddTransactionChatModeWidgetState::setPrefill(const QString& text) {
    if (prefill_ == text) return;
    prefill_ = text;
    emit paramsChanged();
    // Before the start the text is only stored, and initState() arranges its submission. A blank
    // text is never submitted.
    if (!started_ || text.trimmed().isEmpty()) return;
    // The flag allows one submission for each prefill, so a new text has to lower it again.
    prefillAutoSubmitStarted_ = false;
    startTask(_maybeAutoSubmitPrefill(), kTag);
}

void AddTransactionChatModeWidgetState::setSource(const QString& source) {
    if (source_ == source) return;
    source_ = source;
    emit paramsChanged();
}

void AddTransactionChatModeWidgetState::setAutoSubmitPrefill(bool autoSubmit) {
    if (autoSubmitPrefill_ == autoSubmit) return;
    autoSubmitPrefill_ = autoSubmit;
    emit paramsChanged();
}

QCoro::Task<void> AddTransactionChatModeWidgetState::refreshBudgetStatus() {
    return budgetChips_->refresh(FFAppState::instance().currentWalletId(), signedInUserId());
}

void AddTransactionChatModeWidgetState::setMessageText(const QString& text) {
    // The same text again leaves a shown error in place. A different text clears it in the next
    // lines.
    if (messageText_ == text) return;
    messageText_ = text;
    messageError_.clear();
    emit messageChanged();
}

void AddTransactionChatModeWidgetState::setChatRowMessage(qint64 rowId, const QString& text) {
    // Edits the shown row in place. The change lasts until the next rebuildChatRows(), which makes
    // the list anew from the fetched and the local rows. An id that is not shown changes nothing.
    for (ChatHistoryWithInputViewRow& row : chatRows) {
        if (row.data().value(QStringLiteral("id")).toInteger() == rowId) {
            row.data().insert(QStringLiteral("message"), text);
            return;
        }
    }
}

void AddTransactionChatModeWidgetState::leaveRowsOutOfMemory(const QList<qint64>& ids) {
    // The sender reads chatRows through its shownRows callback, so the mark is there at its next
    // look. Like setChatRowMessage, this emits nothing.
    for (ChatHistoryWithInputViewRow& row : chatRows) {
        if (ids.contains(row.data().value(QStringLiteral("id")).toInteger()))
            row.data().insert(QStringLiteral("excluded_from_ai_context"), true);
    }
}

void AddTransactionChatModeWidgetState::initState() {
    // A second call would connect the signals twice and start the loads again.
    if (started_) return;
    started_ = true;
    initConnectivityListener([this] { emit connectionChanged(); });
    // Voice notes are transcribed in the device's language, queued ones too.
    loads_->deviceLanguage = deviceLanguageOf(systemLocaleName());

    FFAppState& app = FFAppState::instance();
    // The chat page never works on several wallets.
    if (app.multipleWalletMode()) {
        // The lists shrink to the current wallet: with wallets 3 and 5 chosen and 5 current, they
        // end as 5 alone. An id of 0 means there is no current wallet, and the lists stay empty.
        app.setMultipleWalletMode(false);
        app.setCurrentWalletIdList({});
        app.setCurrentWalletNameList({});
        if (app.currentWalletId() != 0) {
            app.setCurrentWalletIdList({app.currentWalletId()});
            app.setCurrentWalletNameList({app.currentWalletName()});
        }
    }
    connect(&app, &FFAppState::changed, this, &AddTransactionChatModeWidgetState::onAppStateChanged);
    // Changes to the local rows reach chatRows through this connection. Before initState() they
    // are only stored.
    connect(this, &AddTransactionChatModeWidgetState::overlayChanged, this,
            &AddTransactionChatModeWidgetState::rebuildChatRows);
    PendingChatParseService& queue = PendingChatParseService::instance();
    connect(&queue, &PendingChatParseService::itemsChanged, this, &AddTransactionChatModeWidgetState::rebuildPendingRows);
    // A replayed message's rows exist now, its entries in their budgets too.
    connect(&queue, &PendingChatParseService::itemProcessed, this, &AddTransactionChatModeWidgetState::rereadEntries);
    // Queued messages are in memory already, so they show before the first fetch answers.
    rebuildPendingRows();
    logFirebaseEvent(QStringLiteral("screen_view"), {{QStringLiteral("screen_name"), QStringLiteral("AddTransactionChatMode")}});

    QPointer<AddTransactionChatModeWidgetState> self = this;
    const bool hasPrefill = !prefill_.trimmed().isEmpty();
    // Waits for the event loop's next turn, so the caller finishes first. The history fetch is
    // requested before loadPageData(), whose check of a linked wallet can keep the user waiting.
    QTimer::singleShot(0, this, [self, hasPrefill] {
        if (!self) return;
        if (hasPrefill) startTask(self->_maybeAutoSubmitPrefill(), kTag);
        self->requestChatFetch();
        startTask(self->loadPageData(), kInitTag);
    });
}

// The first load of the page's lists. A linked wallet is settled before the rest because the loads
// below ask for the app state's current wallet.
QCoro::Task<void> AddTransactionChatModeWidgetState::loadPageData() {
    QPointer<AddTransactionChatModeWidgetState> self = this;
    if (walletId_) {
        const bool changed = co_await adoptLinkedWallet(*walletId_, self.data());
        if (!self) co_return;
        if (changed) {
            emit walletsChanged();
            requestChatFetch();  // the conversation of the wallet taken
        }
        // The named wallet was not taken (a refused check): nothing is sent by itself
        // into another one.
        if (FFAppState::instance().currentWalletId() != *walletId_) autoSubmitPrefill_ = false;
    }
    coachMarks_->_maybeShowChatWalkthrough();
    loads_->requestDate = currentTimeEnglish();
    FFAppState& app = FFAppState::instance();
    // Emptied first, so the categories of an earlier wallet are not offered while the new ones
    // load.
    app.setCategoryListExpense({});
    app.setCategoryListIncome({});
    // Noted before the loads start: a wallet change during them then shows as a difference between
    // this id and the app state's.
    loadedWalletId_ = app.currentWalletId();

    // All at once; each load writes only its own fields and fails on its own.
    std::vector<QCoro::Task<std::optional<QString>>> loads;
    const QString user = signedInUserId();
    const bool online = connectivityService->hasNetworkInterface();
    // A QCoro task starts running when it is called, so these loads overlap and the vector only
    // collects their results. Putting an await on each line would run them one after another.
    loads.push_back(guardedLoad(loads_->loadCategories(loadedWalletId_, user, online, timings.backendReadLimitMs)));
    loads.push_back(guardedLoad(loads_->loadSubcategories(user, online, timings.backendReadLimitMs)));
    loads.push_back(guardedLoad(loads_->loadWallets(user)));
    loads.push_back(guardedLoad(loads_->loadRules(user)));
    loads.push_back(guardedLoad(loads_->loadMonthStart(user)));
    loads.push_back(guardedLoad(loads_->loadProfileAndAssistant(user)));
    loads.push_back(guardedLoad(sender_->postGreetingIfEmpty()));
    loads.push_back(guardedLoad(coachMarks_->_refreshAskChipsCount()));
    loads.push_back(guardedLoad(refreshBudgetStatus()));
    // The goal lists are not among the awaited loads, so the page does not count as loading
    // because of them.
    loads_->startGoalListLoads(user);
    std::optional<QString> firstFailure;
    // Loads of 200, 500 and 300 ms take about 500 ms in all. Later ones are awaited after a
    // failure too, and the first failure's text is kept for the log.
    for (auto& load : loads) {
        const std::optional<QString> failure = co_await std::move(load);
        if (failure && !firstFailure) firstFailure = failure;
    }
    if (!self) co_return;
    if (firstFailure) logLine(kInitTag, QStringLiteral("partial load (likely offline): ") + *firstFailure);
    // Comes after the loop, when the loads of categories and rules have ended.
    loads_->publishParserLines();
    // Set even when some loads failed. Otherwise _maybeAutoSubmitPrefill() would wait out its
    // limit and onAppStateChanged() would keep ignoring wallet changes.
    initialLoadDone_ = true;
    emit loadingChanged();
}

void AddTransactionChatModeWidgetState::onAppStateChanged() {
    // The app state reports many changes, and only a different wallet matters here. A change
    // during the first load is passed over, but waitForWalletLists() finds it before a message is
    // sent.
    if (!initialLoadDone_ || FFAppState::instance().currentWalletId() == loadedWalletId_) return;
    startTask(reloadForWallet(), kTag);
}

QCoro::Task<void> AddTransactionChatModeWidgetState::reloadForWallet() {
    QPointer<AddTransactionChatModeWidgetState> self = this;
    const qint64 wallet = FFAppState::instance().currentWalletId();
    // Set before the first await, so further app state changes for the same wallet do not start
    // another reload.
    loadedWalletId_ = wallet;
    // A counter and not a flag, because two quick switches overlap: it goes to 2, and
    // waitForWalletLists() waits until both reloads have brought it back to 0.
    ++walletReloads_;
    // The previous wallet's conversation goes at once; the new one's is fetched meanwhile.
    rebuildChatRows();
    rebuildPendingRows();
    requestChatFetch();
    try {
        // Clears the old wallet's categories, so the parser and the pickers do not work with them
        // while the new ones are on their way.
        FFAppState::instance().setCategoryListExpense({});
        FFAppState::instance().setCategoryListIncome({});
        co_await loads_->loadCategories(wallet, signedInUserId(), connectivityService->hasNetworkInterface(),
                                       timings.backendReadLimitMs);
        if (self) co_await loads_->loadRules(signedInUserId());
    } catch (const std::exception& e) {
        // A failed read is logged and the method goes on, so the counter is lowered and waiting
        // sends are released.
        logLine(kTag, QStringLiteral("wallet reload incomplete: ") + errorText(e));
    }
    if (!self) co_return;
    loads_->publishParserLines();
    // Lowered before the signal, so a listener that reacts at once finds the lists ready.
    --walletReloads_;
    emit walletsChanged();
    rebuildPendingRows();
    startTask(refreshBudgetStatus(), kTag);
}

// Gives the sender its view of the page as callbacks. They read the members when called, so a send
// sees lists, profile and rules loaded after the sender was made. The sender is a child of this
// object, which keeps the captured pointer valid for it.
ChatSender* AddTransactionChatModeWidgetState::makeSender() {
    ChatSendHost host;
    host.shownRows = [this] { return chatRows; };
    host.subcategories = [this] { return loads_->subcategories; };
    host.requestContext = [this] {
        std::optional<QJsonObject> profile;
        // Without a loaded profile row the optional stays unset, so the request can tell a missing
        // profile from an empty one.
        if (!loads_->profileRows.isEmpty()) profile = loads_->profileRows.first().data();
        return ChatRequestContext::ofChatPage(requestDate(), loads_->categorisationRules, profile);
    };
    host.walletListsLoaded = [this] { return waitForWalletLists(); };
    host.profile = [this] { return loads_->profileRows.isEmpty() ? QJsonObject() : loads_->profileRows.first().data(); };
    host.wallets = [this] { return loads_->wallets; };
    host.streak = [this] { return StreakContext{loads_->profileRows, loads_->badgeRows, false}; };
    host.deviceLanguage = [this] { return loads_->deviceLanguage; };
    // No network interface, or the internet was last reported unreachable.
    host.offline = [this] { return !(connectivityService->hasNetworkInterface() && lastKnownConnected); };
    return new ChatSender(std::move(host), timings, voice_, picture_, this);
}

// Lets the sender wait until the lists belong to the current wallet. It looks every 20 ms while
// reloads run, then reloads itself if the wallet still differs from the loaded one, as after a
// change during the first load.
QCoro::Task<void> AddTransactionChatModeWidgetState::waitForWalletLists() {
    QPointer<AddTransactionChatModeWidgetState> self = this;
    while (self && walletReloads_ > 0) co_await delayMs(20);
    if (self && FFAppState::instance().currentWalletId() != loadedWalletId_) co_await reloadForWallet();
}

// Raises the flag that _maybeAutoSubmitPrefill() waits for before it sends.
void AddTransactionChatModeWidgetState::bindSendAction() { sendActionBound_ = true; }

void AddTransactionChatModeWidgetState::send() { startTask(sendTypedMessage(), kTag); }

TransactionAction::InputSource AddTransactionChatModeWidgetState::textInputSource() const {
    // The page's source counts only while the prefill is being sent by itself. What the user sends
    // by hand on the same page is plain text. During the automatic send a source other than
    // "notification" is reported as siri.
    if (!sendingPrefill_) return TransactionAction::InputSource::text;
    return source_ == QStringLiteral("notification") ? TransactionAction::InputSource::notification
                                                     : TransactionAction::InputSource::siri;
}

QCoro::Task<void> AddTransactionChatModeWidgetState::sendTypedMessage() {
    co_await sender_->sendTyped(messageText_, textInputSource());
}

void AddTransactionChatModeWidgetState::stopAndSendVoice() { startTask(sender_->stopAndSendVoice(), kTag); }

void AddTransactionChatModeWidgetState::sendPhoto() { startTask(sender_->sendPhoto(), kTag); }

bool AddTransactionChatModeWidgetState::isImageMessage(const QVariant& message) { return isChatImageMessage(message); }

QVariantList AddTransactionChatModeWidgetState::localRows() const { return ChatShownRows::localRowMaps(localChatRows_); }

// Shows a new or changed row at once by writing it to the local rows. The base is the local copy
// if there is one, else the last fetched row, else nothing, and the patch is laid over it. A patch
// that carries only a message thus keeps the row's other columns.
void AddTransactionChatModeWidgetState::_showChatRowNow(std::optional<qint64> id, const QJsonObject& patch) {
    if (!id) return;
    QJsonObject columns;
    if (const auto it = localChatRows_.constFind(*id); it != localChatRows_.constEnd()) {
        columns = it->row.data();
    } else {
        for (const ChatHistoryWithInputViewRow& row : historyFetch_->lastRows()) {
            if (row.data().value(QStringLiteral("id")).toInteger() == *id) {
                columns = row.data();
                break;
            }
        }
    }
    for (auto it = patch.begin(); it != patch.end(); ++it) columns.insert(it.key(), it.value());
    // Written after the patch, so the column always agrees with the key the row is stored under.
    columns.insert(QStringLiteral("id"), *id);
    // Fetches draw from the same counter through nextSequence, which puts both in one order: a row
    // numbered 8 was written after whatever took 7. dropConfirmedRows gets the fetch's number
    // along with the rows.
    localChatRows_.insert(*id, LocalChatRow{ChatHistoryWithInputViewRow(columns), ++localRowSequence_});
    historyFetch_->resetRetries();
    emit overlayChanged();
}

void AddTransactionChatModeWidgetState::_forgetChatRow(std::optional<qint64> id) {
    // The signal goes out only when a row was really removed. A fetched row with the same id then
    // shows again in the rebuilt list.
    if (!id || !localChatRows_.remove(*id)) return;
    emit overlayChanged();
}

ChatHistoryFetch* AddTransactionChatModeWidgetState::makeHistoryFetch() {
    ChatHistoryFetch::Page page;
    page.currentWalletId = [] { return currentWalletId(); };
    page.hasNetworkInterface = [this] { return connectivityService->hasNetworkInterface(); };
    page.nextSequence = [this] { return ++localRowSequence_; };
    auto* fetch = new ChatHistoryFetch(timings, std::move(page), this);
    connect(fetch, &ChatHistoryFetch::accepted, this,
            [this](const QList<ChatHistoryWithInputViewRow>& rows, qint64 walletId, int pageSize, int sequence) {
                if (ChatShownRows::dropConfirmedRows(localChatRows_, rows, walletId, pageSize, sequence))
                    emit overlayChanged();
            });
    connect(fetch, &ChatHistoryFetch::drawn, this, &AddTransactionChatModeWidgetState::rebuildChatRows);
    connect(fetch, &ChatHistoryFetch::pagingChanged, this, &AddTransactionChatModeWidgetState::chatRowsChanged);
    return fetch;
}

void AddTransactionChatModeWidgetState::requestChatFetch() {
    // Signals and tasks can still call this while the page is being destroyed.
    if (!isDisposed_) historyFetch_->request();
}

void AddTransactionChatModeWidgetState::rebuildChatRows() {
    // Rows drawn for another wallet are left out: with wallet 3 drawn and 5 current, the list
    // holds local rows alone until the fetch for 5 is drawn.
    const bool sameWallet = historyFetch_->drawnWalletId() == currentWalletId();
    chatRows = ChatShownRows::withLocalRows(
        localChatRows_, sameWallet ? historyFetch_->drawnRows() : QList<ChatHistoryWithInputViewRow>(), currentWalletId());
    emit chatRowsChanged();
}

void AddTransactionChatModeWidgetState::rebuildPendingRows() {
    // Kept apart from chatRows, so a change in the queue does not rebuild the conversation.
    // displayRows() joins the two.
    pendingRows = ChatShownRows::pendingRows(PendingChatParseService::instance().itemsForWallet(currentWalletId()));
    emit chatRowsChanged();
}

QVariantList AddTransactionChatModeWidgetState::displayRows() const {
    return ChatShownRows::displayRows(pendingRows, chatRows);
}

void AddTransactionChatModeWidgetState::_onChatScroll(double position, double maxScrollExtent) {
    historyFetch_->scrolled(position, maxScrollExtent);
}

void AddTransactionChatModeWidgetState::returnedFromOpenedPage() { rereadEntries(); }

void AddTransactionChatModeWidgetState::rereadEntries() {
    // Entries can change both the conversation and the budgets, so the two are read again
    // together.
    requestChatFetch();
    startTask(refreshBudgetStatus(), kTag);
}

std::optional<QString> AddTransactionChatModeWidgetState::pendingItemOfRow(qint64 rowId) const {
    // Queued messages have negative row ids and take two each, counted from the newest: -1 and -2
    // belong to the newest item, -3 and -4 to the one before it. Ids from 0 up are stored rows and
    // have no queue item.
    if (rowId >= 0) return std::nullopt;
    const QList<PendingChatItem> items = PendingChatParseService::instance().itemsForWallet(currentWalletId());
    // With three items, row -3 gives (3 - 1) / 2 = 1, and the next lines pick items[3 - 1 - 1],
    // the middle one. Row -7 gives 3, which is past the end, so there is no item. The ids are
    // positions, so they fit only the queue as it is now.
    const qsizetype newestFirst = (-rowId - 1) / 2;
    if (newestFirst >= items.size()) return std::nullopt;
    return items[items.size() - 1 - newestFirst].localId;
}

void AddTransactionChatModeWidgetState::retryPendingRow(qint64 rowId) {
    // A row whose item has left the queue is passed over.
    if (const auto id = pendingItemOfRow(rowId)) PendingChatParseService::instance().retryItem(*id, currentWalletId());
}

void AddTransactionChatModeWidgetState::discardPendingRow(qint64 rowId) {
    if (const auto id = pendingItemOfRow(rowId)) PendingChatParseService::instance().discardItem(*id);
}

QVariantList AddTransactionChatModeWidgetState::walletRowMaps() const {
    QVariantList maps;
    for (const WalletWithMembersRow& row : loads_->walletRows) maps.append(row.data().toVariantMap());
    return maps;
}

void AddTransactionChatModeWidgetState::walletSelectionChanged() {
    // The picker only assigns the chosen wallet; telling the app state's listeners
    // redraws the chip and reloads the wallet's chat and lists.
    FFAppState::instance().update();
    emit walletsChanged();
    startTask(refreshBudgetStatus(), kTag);
}

void AddTransactionChatModeWidgetState::openPreferences() { pushFromBottom(QStringLiteral("AddingPreference")); }

void AddTransactionChatModeWidgetState::openRecurringShortcut() {
    pushFromBottom(QStringLiteral("RecurringTransaction"), {{QStringLiteral("addNew"), QStringLiteral("false")}});
}

void AddTransactionChatModeWidgetState::openMoveFund() {
    // Checked before the sheet opens, so the user does not fill it in without a connection.
    if (!ensureOnline()) return;
    startTask(sender_->steering()->runMoveFundSheet(QString()), kTag);
}

void AddTransactionChatModeWidgetState::openMemory() {
    if (!ensureOnline()) return;
    QPointer<AddTransactionChatModeWidgetState> self = this;
    // The page is a parameter here for the same reason as in setWalletId: the lambda is gone
    // before the sheet closes.
    auto run = [](QPointer<AddTransactionChatModeWidgetState> self) -> QCoro::Task<void> {
        // The rules are read again once the sheet has ended, so the next message's request context
        // carries what was changed there.
        co_await showCategorisationRuleSheet();
        // A failed read keeps the rules as they were.
        if (self) co_await self->loads_->loadRules(signedInUserId());
    };
    startTask(run(self), kTag);
}

// Typing reaches messageText_ only after a pause of kTextQuietMs, so the bindings are not
// evaluated again at each key.
void AddTransactionChatModeWidgetState::typeMessage(const QString& text) {
    QPointer<AddTransactionChatModeWidgetState> self = this;
    KeyedDebouncer::instance().debounce(QStringLiteral("textController"), kTextQuietMs, this, [self, text] {
        if (self) self->setMessageText(text);
    });
}

void AddTransactionChatModeWidgetState::takeMessage(const QString& text) {
    // Drops a text still waiting in the debounce, under the same key as in typeMessage(). Without
    // this, a pending "Lun" would replace the "Lunch" taken here a moment later.
    KeyedDebouncer::instance().cancel(QStringLiteral("textController"));
    setMessageText(text);
}

void AddTransactionChatModeWidgetState::_fillAskChip(const QString& question, const QString&) {
    // The question is put into the field and not sent, and the focus request lets the user go on
    // editing it.
    setMessageText(question);
    emit messageFocusRequested();
}

bool AddTransactionChatModeWidgetState::hasNetworkInterface() const { return connectivityService->hasNetworkInterface(); }

QString AddTransactionChatModeWidgetState::pageText(const QString& name, const QString& languageCode) const {
    // The language comes in as an argument, so a QML binding that passes the current one is
    // evaluated again when it changes. A name not listed below gives an empty string.
    const FFLocalizations l(FFLocalizations::createLocale(languageCode));
    if (name == u"category") return AppStrings::category(l);
    if (name == u"offlineHistoryTitle") return ChatPageStrings::offlineHistoryTitle(l);
    if (name == u"offlineHistoryBody") return ChatPageStrings::offlineHistoryBody(l);
    if (name == u"memoryLink") return ChatPageStrings::memoryLink(l);
    if (name == u"retry") return HomeStrings::retry(l);
    if (name == u"discard") return ChatPageStrings::discard(l);
    return QString();
}

QString AddTransactionChatModeWidgetState::selectedWord(int count, const QString& languageCode) const {
    return ChatPageStrings::selected(count, FFLocalizations(FFLocalizations::createLocale(languageCode)));
}

void AddTransactionChatModeWidgetState::removeMessagesFromChat(const QSet<qint64>& ids) {
    // Both sources must lose the ids before the rebuild, or a deleted message would come back from
    // the other one. The local rows are removed directly, without _forgetChatRow, so the list is
    // rebuilt once and not for each id.
    historyFetch_->removeMessages(ids);
    for (qint64 id : ids) localChatRows_.remove(id);
    rebuildChatRows();
}

// Puts the prefill into the message field and, where allowed, sends it. Two waits come first, each
// with a limit: one for the loaded data and the profile, one for the send action.
QCoro::Task<void> AddTransactionChatModeWidgetState::_maybeAutoSubmitPrefill() {
    const QString text = prefill_.trimmed();
    if (text.isEmpty() || prefillAutoSubmitStarted_) co_return;
    // Set before the first await, so a second call during the waits turns back above.
    prefillAutoSubmitStarted_ = true;
    QPointer<AddTransactionChatModeWidgetState> self = this;
    QElapsedTimer waited;
    waited.start();
    while (self && !(initialLoadDone_ && !loads_->profileRows.isEmpty()) && waited.elapsed() < timings.prefillDataWaitMs)
        co_await delayMs(timings.prefillDataStepMs);
    if (!self) co_return;
    // The text goes into the field even when the wait ran out or automatic sending is off, and the
    // user can then send it by hand.
    setMessageText(text);
    if (!initialLoadDone_ || loads_->profileRows.isEmpty() || !autoSubmitPrefill_) co_return;
    waited.restart();
    while (self && !sendActionBound_ && waited.elapsed() < timings.prefillButtonWaitMs)
        co_await delayMs(timings.prefillButtonStepMs);
    // The send action did not arrive in time, or another message is on its way: the text is left
    // in the field.
    if (!self || !sendActionBound_ || isSending()) co_return;
    // Read by textInputSource() when sendTypedMessage() asks for the source, so it has to be set
    // before that call.
    sendingPrefill_ = true;
    try {
        co_await sendTypedMessage();
    } catch (...) {
        // Lowered on a failure too. Otherwise the next message typed by hand would be reported as
        // coming from siri or a notification.
        if (self) sendingPrefill_ = false;
        throw;
    }
    if (self) sendingPrefill_ = false;
}

bool AddTransactionChatModeWidgetState::showsDovraResponse() const {
    // Read from the app state at each call, so a changed preference counts from the next read on.
    return FFAppState::instance().preference().dovraResponse();
}

bool AddTransactionChatModeWidgetState::showsBudgetChips() const { return FFAppState::instance().preference().showBudget(); }
