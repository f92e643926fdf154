#include "app_pages/transactions/add_transaction_chat_mode/add_transaction_chat_mode_widget_state.h"

#include <QPointer>
#include <QTimer>
#include <vector>

#include "app_pages/transactions/add_transaction_chat_mode/chat_page_tags.h"
#include "app_state.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "component/wallet/locked_wallet_access/locked_wallet_access.h"
#include "kivo/custom_functions/date_text_forms.h"
#include "kivo/internationalization/device_language.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/util/async.h"
#include "kivo/util/log.h"
#include "platform/analytics/log_firebase_event.h"
#include "repositories/repository_registry.h"
#include "services/pending_chat_parse/pending_chat_parse_service.h"
#include "services/widget_wallets/widget_wallets.h"

using ChatPageTags::kInitTag;
using ChatPageTags::kTag;

namespace {

QString errorText(const std::exception& e) { return QString::fromUtf8(e.what()); }

// Runs one start-up load and gives its failure's text, so the others go on.
QCoro::Task<std::optional<QString>> guardedLoad(QCoro::Task<void> load) {
    try {
        co_await std::move(load);
    } catch (const std::exception& e) {
        co_return errorText(e);
    } catch (...) {
        co_return QStringLiteral("unknown error");
    }
    co_return std::nullopt;
}

}  // namespace

AddTransactionChatModeWidgetState::AddTransactionChatModeWidgetState(QObject* parent) : QObject(parent) {
    connect(entries_, &ChatEntryReplies::lastFailedChanged, this, &AddTransactionChatModeWidgetState::sendingChanged);
    connect(selection_, &ChatMessageSelectionState::messagesDeleted, this, [this](const QSet<qint64>& ids) {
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
    connect(agent_, &ChatAgentAnswers::changed, this, &AddTransactionChatModeWidgetState::agentChanged);
    connect(agent_, &ChatAgentAnswers::runsChanged, this, &AddTransactionChatModeWidgetState::sendingChanged);
    connect(agent_, &ChatAgentAnswers::rowMessageSet, this, &AddTransactionChatModeWidgetState::setChatRowMessage);
    connect(agent_, &ChatAgentAnswers::answerStored, this,
            [this](qint64 id, const QJsonObject& change) { _showChatRowNow(id, change); });
    connect(steering_, &ChatSteeringReplies::moveSheetChanged, this, &AddTransactionChatModeWidgetState::moveSheetChanged);
    connect(steering_, &ChatSteeringReplies::rowsLeftMemory, this,
            &AddTransactionChatModeWidgetState::leaveRowsOutOfMemory);
    connect(steering_, &ChatSteeringReplies::rowMessageSet, this, &AddTransactionChatModeWidgetState::setChatRowMessage);
    connect(steering_, &ChatSteeringReplies::rowsChanged, this, &AddTransactionChatModeWidgetState::chatRowsChanged);
    connect(steering_, &ChatSteeringReplies::cardUnread, this, &AddTransactionChatModeWidgetState::requestChatFetch);
}

AddTransactionChatModeWidgetState::~AddTransactionChatModeWidgetState() {
    isDisposed_ = true;
    historyFetch_->dispose();
    coachMarks_->finishOnDispose();
    disposeConnectivityListener();
}

void AddTransactionChatModeWidgetState::setWalletId(qint64 id) {
    if (walletId_ == id) return;
    walletId_ = id;
    emit paramsChanged();
    if (!started_) return;
    // A second link with another wallet while the page is open.
    QPointer<AddTransactionChatModeWidgetState> self = this;
    auto adopt = [](QPointer<AddTransactionChatModeWidgetState> self, qint64 id) -> QCoro::Task<void> {
        const bool changed = co_await adoptLinkedWallet(id, self.data());
        // The app state's change may have started the reload already.
        if (changed && self && self->loadedWalletId_ != FFAppState::instance().currentWalletId())
            co_await self->reloadForWallet();
    };
    startTask(adopt(self, id), kTag);
}

QCoro::Task<bool> AddTransactionChatModeWidgetState::adoptLinkedWallet(qint64 walletId, QPointer<QObject> context) {
    FFAppState& app = FFAppState::instance();
    if (!app.multipleWalletMode() && app.currentWalletId() == walletId) co_return false;
    const std::optional<WidgetWallets::LinkedWallet> linked =
        co_await WidgetWallets::currentWalletFor(walletId, signedInUserId());
    if (!linked || !context) co_return false;
    // A locked wallet is no easier to reach from a link than from its card: a refused
    // check leaves the current wallet as it was.
    LockedWalletAccess& access = LockedWalletAccess::instance();
    if (linked->locked && !access.isOpen(walletId)) {
        const bool passed = co_await access.verify(context);
        if (!passed || !context) co_return false;
        access.open(walletId);
    }
    const CurrentWalletStruct wallet = linked->current;
    // Told to the views: the check can take a while, and the page shows the wallet.
    app.update([&] {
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
    if (!started_ || text.trimmed().isEmpty()) return;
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
    if (messageText_ == text) return;
    messageText_ = text;
    messageError_.clear();
    emit messageChanged();
}

void AddTransactionChatModeWidgetState::setSending(bool sending) {
    if (sendInFlight_ == sending) return;
    sendInFlight_ = sending;
    emit sendingChanged();
}

void AddTransactionChatModeWidgetState::setChatRowMessage(qint64 rowId, const QString& text) {
    for (ChatHistoryWithInputViewRow& row : chatRows) {
        if (row.data().value(QStringLiteral("id")).toInteger() == rowId) {
            row.data().insert(QStringLiteral("message"), text);
            return;
        }
    }
}

void AddTransactionChatModeWidgetState::leaveRowsOutOfMemory(const QList<qint64>& ids) {
    for (ChatHistoryWithInputViewRow& row : chatRows) {
        if (ids.contains(row.data().value(QStringLiteral("id")).toInteger()))
            row.data().insert(QStringLiteral("excluded_from_ai_context"), true);
    }
}

QCoro::Task<void> AddTransactionChatModeWidgetState::_runAnalyseViaDovraAgent(std::optional<qint64> assistantRowId,
                                                                                std::optional<QString> question,
                                                                                ChatExchange* exchange) {
    ChatAgentAnswers::Question asked;
    asked.assistantRowId = assistantRowId;
    asked.text = question.value_or(QString());
    // The send's wallet, or the one shown now for a question asked another way.
    asked.snapshot = exchange ? exchange->snapshot() : ChatSnapshot::ofAppState(loads_->subcategories);
    asked.shownRows = chatRows;
    asked.profile = loads_->profileRows.isEmpty() ? QJsonObject() : loads_->profileRows.first().data();
    asked.idleLimitMs = timings.agentIdleLimitMs;
    return agent_->answer(std::move(asked));
}

std::optional<QString> AddTransactionChatModeWidgetState::_textControllerValidator(const QString& text) {
    if (text.isEmpty()) return FFLocalizations::of().getText(QStringLiteral("awgolji8"));  // "Message should not be empty."
    return std::nullopt;
}

void AddTransactionChatModeWidgetState::initState() {
    if (started_) return;
    started_ = true;
    initConnectivityListener([this] { emit connectionChanged(); });
    // Voice notes are transcribed in the device's language, queued ones too.
    loads_->deviceLanguage = deviceLanguageOf(systemLocaleName());

    FFAppState& app = FFAppState::instance();
    // The chat page never works on several wallets.
    if (app.multipleWalletMode()) {
        app.setMultipleWalletMode(false);
        app.setCurrentWalletIdList({});
        app.setCurrentWalletNameList({});
        if (app.currentWalletId() != 0) {
            app.setCurrentWalletIdList({app.currentWalletId()});
            app.setCurrentWalletNameList({app.currentWalletName()});
        }
    }
    connect(&app, &FFAppState::changed, this, &AddTransactionChatModeWidgetState::onAppStateChanged);
    connect(this, &AddTransactionChatModeWidgetState::overlayChanged, this,
            &AddTransactionChatModeWidgetState::rebuildChatRows);
    PendingChatParseService& queue = PendingChatParseService::instance();
    connect(&queue, &PendingChatParseService::itemsChanged, this, &AddTransactionChatModeWidgetState::rebuildPendingRows);
    // A replayed message's rows exist now.
    connect(&queue, &PendingChatParseService::itemProcessed, this, &AddTransactionChatModeWidgetState::requestChatFetch);
    rebuildPendingRows();
    logFirebaseEvent(QStringLiteral("screen_view"), {{QStringLiteral("screen_name"), QStringLiteral("AddTransactionChatMode")}});

    QPointer<AddTransactionChatModeWidgetState> self = this;
    const bool hasPrefill = !prefill_.trimmed().isEmpty();
    QTimer::singleShot(0, this, [self, hasPrefill] {
        if (!self) return;
        if (hasPrefill) startTask(self->_maybeAutoSubmitPrefill(), kTag);
        self->requestChatFetch();
        startTask(self->loadPageData(), kInitTag);
    });
}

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
    app.setCategoryListExpense({});
    app.setCategoryListIncome({});
    loadedWalletId_ = app.currentWalletId();

    // All at once; each load writes only its own fields and fails on its own.
    std::vector<QCoro::Task<std::optional<QString>>> loads;
    const QString user = signedInUserId();
    const bool online = connectivityService->hasNetworkInterface();
    loads.push_back(guardedLoad(loads_->loadCategories(loadedWalletId_, user, online, timings.backendReadLimitMs)));
    loads.push_back(guardedLoad(loads_->loadSubcategories(user, online, timings.backendReadLimitMs)));
    loads.push_back(guardedLoad(loads_->loadWallets(user)));
    loads.push_back(guardedLoad(loads_->loadRules(user)));
    loads.push_back(guardedLoad(loads_->loadMonthStart(user)));
    loads.push_back(guardedLoad(loads_->loadProfileAndAssistant(user)));
    loads.push_back(guardedLoad(postGreetingIfEmpty()));
    loads.push_back(guardedLoad(coachMarks_->_refreshAskChipsCount()));
    loads.push_back(guardedLoad(refreshBudgetStatus()));
    loads_->startGoalListLoads(user);
    std::optional<QString> firstFailure;
    for (auto& load : loads) {
        const std::optional<QString> failure = co_await std::move(load);
        if (failure && !firstFailure) firstFailure = failure;
    }
    if (!self) co_return;
    if (firstFailure) logLine(kInitTag, QStringLiteral("partial load (likely offline): ") + *firstFailure);
    loads_->publishParserLines();
    initialLoadDone_ = true;
    emit loadingChanged();
}

void AddTransactionChatModeWidgetState::onAppStateChanged() {
    if (!initialLoadDone_ || FFAppState::instance().currentWalletId() == loadedWalletId_) return;
    startTask(reloadForWallet(), kTag);
}

QCoro::Task<void> AddTransactionChatModeWidgetState::reloadForWallet() {
    QPointer<AddTransactionChatModeWidgetState> self = this;
    const qint64 wallet = FFAppState::instance().currentWalletId();
    loadedWalletId_ = wallet;
    ++walletReloads_;
    // The previous wallet's conversation goes at once; the new one's is fetched meanwhile.
    rebuildChatRows();
    rebuildPendingRows();
    requestChatFetch();
    try {
        FFAppState::instance().setCategoryListExpense({});
        FFAppState::instance().setCategoryListIncome({});
        co_await loads_->loadCategories(wallet, signedInUserId(), connectivityService->hasNetworkInterface(),
                                       timings.backendReadLimitMs);
        if (self) co_await loads_->loadRules(signedInUserId());
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("wallet reload incomplete: ") + errorText(e));
    }
    if (!self) co_return;
    loads_->publishParserLines();
    --walletReloads_;
    emit walletsChanged();
    rebuildPendingRows();
    startTask(refreshBudgetStatus(), kTag);
}
