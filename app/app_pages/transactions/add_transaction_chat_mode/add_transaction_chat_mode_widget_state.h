#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QSet>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

#include "app_pages/transactions/add_transaction_chat_mode/chat_budget_chips.h"
#include "app_pages/transactions/add_transaction_chat_mode/chat_coach_marks_state.h"
#include "app_pages/transactions/add_transaction_chat_mode/chat_history_fetch.h"
#include "app_pages/transactions/add_transaction_chat_mode/chat_message_selection_state.h"
#include "app_pages/transactions/add_transaction_chat_mode/chat_page_loads.h"
#include "component/chat/chat_input/chat_picture_pick_state.h"
#include "component/chat/chat_input/chat_timings.h"
#include "component/chat/chat_input/chat_voice_recording_state.h"
#include "component/chat/chat_exchange/chat_agent_answers.h"
#include "component/chat/chat_exchange/chat_entry_replies.h"
#include "component/chat/chat_exchange/chat_exchange.h"
#include "component/chat/chat_exchange/chat_steering_replies.h"
#include "component/chat/chat_message_list/local_chat_row.h"
#include "backend/api_requests/api_manager.h"
#include "backend/schema/structs/transaction_data_multiple_api_response_struct.h"
#include "component/chat/chat_message_list/chat_message_list_rows.h"
#include "component/transactions/transaction_list/transaction_lookups.h"
#include "component/transactions/transaction_list/transaction_row_routes.h"
#include "backend/supabase/database/tables/chat_history.h"
#include "kivo/util/selected_file.h"
#include "services/connectivity/connectivity_mixin.h"
#include "services/pending_chat_parse/pending_chat_item.h"
#include "services/transaction_action/chat_agent_run.h"
#include "services/transaction_action/chat_parse_call.h"
#include "services/transaction_action/chat_reply_action.h"
#include "services/transaction_action/transaction_action_service.h"

// The chat page: the user logs transactions by talking to the assistant, always in the
// app's current wallet. This state loads what the parser needs (categories with their
// subcategories, rules, the profile's assistant settings) and keeps what the view shows;
// each send is one ChatExchange over a snapshot of that moment (its rows, its parse, its
// save and cards), and the page carries out the reply by its intent. Rows an exchange
// writes are shown at once through a local overlay until a fetch confirms them.
class AddTransactionChatModeWidgetState : public QObject, public ConnectivityMixin {
    Q_OBJECT
    QML_ELEMENT
    // Route parameters; a change while the page is open is handled like a new link.
    Q_PROPERTY(qint64 walletId READ walletId WRITE setWalletId NOTIFY paramsChanged)
    Q_PROPERTY(QString prefill READ prefill WRITE setPrefill NOTIFY paramsChanged)
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY paramsChanged)
    // Set only by the app's own widget and notification code: their prefill sends by
    // itself. A prefill from a link outside the app is put in the field and waits for a
    // tap, so a link cannot log an entry on the user's behalf.
    Q_PROPERTY(bool autoSubmitPrefill READ autoSubmitPrefill WRITE setAutoSubmitPrefill NOTIFY paramsChanged)
    Q_PROPERTY(bool initialLoadDone READ initialLoadDone NOTIFY loadingChanged)
    Q_PROPERTY(bool isSending READ isSending NOTIFY sendingChanged)
    Q_PROPERTY(QString sendingMessage READ sendingMessage NOTIFY sendingChanged)
    Q_PROPERTY(bool lastActionFailed READ lastActionFailed NOTIFY sendingChanged)
    Q_PROPERTY(QString messageText READ messageText WRITE setMessageText NOTIFY messageChanged)
    Q_PROPERTY(QString messageError READ messageError NOTIFY messageChanged)
    Q_PROPERTY(QVariantList localRows READ localRows NOTIFY overlayChanged)
    Q_PROPERTY(bool hasMultipleWallets READ hasMultipleWallets NOTIFY walletsChanged)
    Q_PROPERTY(bool online READ online NOTIFY connectionChanged)
    // What the chat list draws, newest first: the rows of queued messages, then the
    // fetched rows merged with the overlay.
    Q_PROPERTY(QVariantList displayRows READ displayRows NOTIFY chatRowsChanged)
    Q_PROPERTY(int chatPageSize READ chatPageSize NOTIFY chatRowsChanged)
    Q_PROPERTY(bool hasMoreChats READ hasMoreChats NOTIFY chatRowsChanged)
    Q_PROPERTY(bool isLoadingMoreChats READ isLoadingMoreChats NOTIFY chatRowsChanged)
    Q_PROPERTY(bool budgetStatusLoaded READ budgetStatusLoaded NOTIFY budgetStatusChanged)
    // The user's goals, debts, challenges and loans have arrived (cards name and open them).
    Q_PROPERTY(bool goalListsLoaded READ goalListsLoaded NOTIFY goalListsChanged)

public:
    explicit AddTransactionChatModeWidgetState(QObject* parent = nullptr);
    ~AddTransactionChatModeWidgetState() override;

    // Waits and limits; set before initState.
    ChatTimings timings;

    qint64 walletId() const { return walletId_.value_or(0); }
    void setWalletId(qint64 id);
    QString prefill() const { return prefill_; }
    void setPrefill(const QString& text);
    QString source() const { return source_; }
    void setSource(const QString& source);
    bool autoSubmitPrefill() const { return autoSubmitPrefill_; }
    void setAutoSubmitPrefill(bool autoSubmit);

    bool initialLoadDone() const { return initialLoadDone_; }
    // A typed, voice or greeting send, or an agent run, is in flight.
    bool isSending() const { return sendInFlight_ || agent_->runsInFlight() > 0; }
    QString sendingMessage() const { return sendingMessage_.value_or(QString()); }
    bool lastActionFailed() const { return entries_->lastFailed(); }
    QString messageText() const { return messageText_; }
    void setMessageText(const QString& text);
    QString messageError() const { return messageError_; }
    bool hasMultipleWallets() const { return loads_->walletRows.size() > 1; }
    bool online() const { return lastKnownConnected; }
    // The overlay's rows as column maps, in the order they were shown.
    QVariantList localRows() const;
    QVariantList displayRows() const;
    int chatPageSize() const { return historyFetch_->pageSize(); }
    bool hasMoreChats() const { return historyFetch_->hasMore(); }
    bool isLoadingMoreChats() const { return historyFetch_->loadingMore(); }
    bool budgetStatusLoaded() const { return budgetChips_->loaded(); }
    bool goalListsLoaded() const { return loads_->goalListsLoaded; }

    // The page's start: listeners, the single-wallet switch, and after the first frame
    // the start-up loads (and a prefill send). Runs once.
    Q_INVOKABLE void initState();
    // The send button was built: the typed send can be run from now on.
    Q_INVOKABLE void bindSendAction();
    // The send button and the field's submit action.
    Q_INVOKABLE void send();
    QCoro::Task<void> sendTypedMessage();

    // The chat rows last shown: fetched rows merged with the overlay, newest first.
    QList<ChatHistoryWithInputViewRow> chatRows;
    // The rows of the signed-in user's messages of this wallet waiting in the offline
    // queue, newest first, with negative ids.
    QList<ChatHistoryWithInputViewRow> pendingRows;

    // Chat history: fetched on occasions only (start, wallet change, a larger page, a
    // retry, after the page's own writes, back from a page opened from the chat).
    void requestChatFetch();
    // The list was scrolled: near the oldest end a page of 10 more rows is asked for.
    Q_INVOKABLE void _onChatScroll(double position, double maxScrollExtent);
    // The user came back from a page the chat opened (an entry's detail or edit page).
    Q_INVOKABLE void returnedFromOpenedPage();
    bool chatFetchInFlight() const { return historyFetch_->inFlight(); }
    int chatRetryAttempts() const { return historyFetch_->retryAttempts(); }
    bool chatRetryPending() const { return historyFetch_->retryPending(); }

    // Offline queue: the parser's snapshot of this moment, and whether a send is queued.
    PendingChatContext _buildPendingContext() const;
    bool _shouldQueueOffline() const;
    // The queued message behind a pending row: tried again now, or dropped.
    Q_INVOKABLE void retryPendingRow(qint64 rowId);
    Q_INVOKABLE void discardPendingRow(qint64 rowId);

    // Budget chips: the progress record of the budget that covers each category in the
    // current wallet.
    QCoro::Task<void> refreshBudgetStatus();
    std::optional<BudgetMultiCatInputStruct> getBudgetStatusForCategory(qint64 categoryId) const {
        return budgetChips_->recordOf(categoryId);
    }
    // The record as the chip takes it (its serialised text); empty without one.
    Q_INVOKABLE QString budgetStatusText(qint64 categoryId) const { return budgetChips_->recordText(categoryId); }
    const QList<InputViewRow>& budgetInputRows() const { return budgetChips_->inputRows(); }
    const QMap<qint64, LocalChatRow>& localChatRows() const { return localChatRows_; }

    // Reads of the start-up loads.
    const QStringList& categorisationRules() const { return loads_->categorisationRules; }
    const QList<CategoryRow>& expenseCategories() const { return loads_->expenseCategories; }
    const QList<CategoryRow>& incomeCategories() const { return loads_->incomeCategories; }
    const QList<SubcategoryRow>& subcategories() const { return loads_->subcategories; }
    const QList<WalletDataStruct>& wallets() const { return loads_->wallets; }
    const QList<ProfileWithDovraPersonalityRow>& profileRows() const { return loads_->profileRows; }
    std::optional<int> monthStart() const { return loads_->monthStart; }
    QString requestDate() const { return loads_->requestDate.value_or(QString()); }
    QString deviceLanguage() const { return loads_->deviceLanguage; }
    const std::optional<ChatHistoryRow>& assistantRow() const { return assistantRow_; }

    // Shared reply operations of the typed, voice and photo roads.
    // The page cannot reach the backend: no network interface, or the internet was
    // last reported unreachable.
    bool _isOffline() const;
    void _showChatRowNow(std::optional<qint64> id, const QJsonObject& patch);
    void _forgetChatRow(std::optional<qint64> id);
    // What an add or edit reply wrote; none after a failure.
    using ActionOutcome = ChatActionOutcome;
    QCoro::Task<std::optional<ActionOutcome>> handleTransactionAction(ChatExchange& exchange,
                                                    std::optional<qint64> assistantRowId,
                                                    TransactionDataMultipleApiResponseStruct reply,
                                                    QString message, TransactionAction::InputSource source,
                                                    std::optional<QString> imageUrl = std::nullopt);
    QCoro::Task<void> _finishTimedOutSend(ChatExchange& exchange, std::optional<qint64> id, QString text);
    QCoro::Task<void> _persistClarifyReply(ChatExchange& exchange, std::optional<qint64> id, QString question);
    QCoro::Task<bool> handleStreakUpdateIfNeeded();
    // What every send road sends: the history for the parser (the rows shown, oldest
    // first) and what the page's loads add to a request.
    QJsonArray _parserChatHistory() const;
    ChatRequestContext _requestContext() const;
    // A send's exchange over what the app shows now; its rows are drawn by the overlay.
    // It goes with the page, or when its road ends.
    ChatExchange* newExchange();
    // The same once a wallet changed on the open page has its lists loaded, so the
    // snapshot carries that wallet's own categories; none when the page went.
    QCoro::Task<ChatExchange*> newExchangeForSend();

    // The parser's lines of the categories, with the page's subcategories.
    QStringList _parserCategoryList(const QList<CategoryDataStruct>& categories) const;
    TransactionAction::InputSource _textInputSource() const;
    bool _prefillIsNotification() const { return source_ == QStringLiteral("notification"); }
    static std::optional<QString> _textControllerValidator(const QString& text);

    // The add, edit and delete replies, with the Uncategorised sheet they show.
    ChatEntryReplies* entries() const { return entries_; }

    // ---- Voice notes and receipt photos (chat_voice.cpp, chat_photo.cpp) ----
public:
    // The input bar's voice note while it is recorded.
    Q_PROPERTY(ChatVoiceRecordingState* voice READ voice CONSTANT)
    // The camera button's receipt, picked and being read.
    Q_PROPERTY(ChatPicturePickState* picture READ picture CONSTANT)

    ChatVoiceRecordingState* voice() const { return voice_; }
    ChatPicturePickState* picture() const { return picture_; }

    // The stop button: the recording transcribed and sent; nothing outside recording.
    Q_INVOKABLE void stopAndSendVoice();
    QCoro::Task<void> stopAndSendVoiceTask();
    // The camera button: a receipt picked, uploaded and parsed.
    Q_INVOKABLE void sendPhoto();
    QCoro::Task<void> sendPhotoTask();
    // A chat message that is the address of an uploaded receipt picture.
    Q_INVOKABLE static bool isImageMessage(const QVariant& message);
    // "seperate" (one transaction per receipt line) or "combine", as the parser spells it.
    static QString imageRuleMode();

    const std::optional<ApiCallResponse>& transcriptionResponse() const { return transcriptionResponse_; }
    const std::optional<ChatHistoryRow>& photoAssistantRow() const { return photoAssistantRow_; }

private:
    // Each road's exchange lives in its caller, which ends it whatever happened.
    QCoro::Task<void> runVoiceSend(QPointer<ChatExchange>& exchange);
    QCoro::Task<void> queueVoiceNote();
    QCoro::Task<void> runPhotoSend(QList<SelectedFile> files, QPointer<ChatExchange>& exchange);
    QCoro::Task<void> dispatchPhotoReply(ChatExchange& exchange, TransactionDataMultipleApiResponseStruct reply);

    ChatVoiceRecordingState* voice_ = new ChatVoiceRecordingState(timings, this);
    std::optional<ApiCallResponse> transcriptionResponse_;
    std::optional<ChatHistoryRow> voiceAssistantRow_;
    ChatPicturePickState* picture_ = new ChatPicturePickState(this);
    std::optional<ChatHistoryRow> photoAssistantRow_;
    // ---- end of voice notes and receipt photos ----

public:
    // The chat screen (chat_cards.cpp, chat_screen_actions.cpp): the selection with copy
    // and bulk delete, the shown rows with their day labels and card texts, the cards'
    // taps, the header's and the shortcuts' actions.
    Q_PROPERTY(ChatMessageSelectionState* selection READ selection CONSTANT)
    Q_PROPERTY(ChatMessageListRows* listRows READ listRows CONSTANT)
    Q_PROPERTY(bool hasNetworkInterface READ hasNetworkInterface NOTIFY connectionChanged)
    Q_PROPERTY(QVariantList walletRowMaps READ walletRowMaps NOTIFY walletsChanged)
    // True until the first chat fetch (or its fallback) has been drawn.
    Q_PROPERTY(bool chatListLoading READ chatListLoading NOTIFY chatRowsChanged)
    Q_PROPERTY(int chatRowCount READ chatRowCount NOTIFY chatRowsChanged)

public:
    ChatMessageSelectionState* selection() const { return selection_; }
    // The rows of deleted messages leave the list at once.
    void removeMessagesFromChat(const QSet<qint64>& ids);
    // A card of a shown row (its columns): toggles the row in selection mode, else
    // opens the entry's page.
    Q_INVOKABLE void tapCard(const QVariantMap& columns);
    QCoro::Task<void> openCategoryCard(ChatHistoryWithInputViewRow row);
    QCoro::Task<void> openTransferCard(ChatHistoryWithInputViewRow row);
    std::optional<QList<InputViewRow>> tappedTransactionRows;
    // The chat preferences: the reply above a logged entry's card, and budget chips.
    Q_INVOKABLE bool showsDovraResponse() const;
    Q_INVOKABLE bool showsBudgetChips() const;
    ChatMessageListRows* listRows() const { return listRows_; }
    bool hasNetworkInterface() const;
    bool chatListLoading() const { return !historyFetch_->drawnWalletId().has_value(); }
    int chatRowCount() const { return int(chatRows.size()); }
    // The message field's edits: taken into messageText after 100 ms of quiet.
    Q_INVOKABLE void typeMessage(const QString& text);
    // The field's text at once, as a send takes it.
    Q_INVOKABLE void takeMessage(const QString& text);
    QVariantList walletRowMaps() const;
    Q_INVOKABLE void walletSelectionChanged();
    Q_INVOKABLE void openPreferences();
    Q_INVOKABLE void openRecurringShortcut();
    Q_INVOKABLE void openMemory();
    Q_INVOKABLE QString pageText(const QString& name, const QString& languageCode) const;
    // The word after the selection bar's count, in the form that count takes.
    Q_INVOKABLE QString selectedWord(int count, const QString& languageCode) const;

private:
    TransactionLookups cardLookups() const;
    QCoro::Task<std::optional<InputViewRow>> lookUpCardTransaction(qint64 transactionId);
    void openCardPage(const TransactionRowRoute& route);
    ChatMessageSelectionState* selection_ = new ChatMessageSelectionState(chatRows, this);
    ChatMessageListRows* listRows_ = new ChatMessageListRows(pendingRows, chatRows, [this] { return cardLookups(); }, this);

signals:
    void paramsChanged();
    void loadingChanged();
    void sendingChanged();
    void messageChanged();
    void overlayChanged();
    void walletsChanged();
    void connectionChanged();
    void chatRowsChanged();
    void budgetStatusChanged();
    void goalListsChanged();

private:
    ChatHistoryFetch* makeHistoryFetch();
    void rebuildChatRows();
    void rebuildPendingRows();
    // `key` is the exchange's own (see MaterializeJournal), when its rows may have landed;
    // queued with the exchange's snapshot when there is one, else with this moment's.
    QCoro::Task<void> queueTypedMessage(QString text, QString key = {}, ChatExchange* exchange = nullptr);
    // A typed message whose rows could not be written (`failure` none: out of time):
    // queued when a later attempt may succeed, else given back with the reason.
    QCoro::Task<void> keepUnsentMessage(ChatExchange& exchange, QString message, QString key, std::exception_ptr failure);
    std::optional<QString> pendingItemOfRow(qint64 rowId) const;

    // The wallet a link names becomes the app's only current wallet, when it is one of
    // the user's and, when locked, its holder passed the device's check (asked over
    // `context`); true when anything changed.
    static QCoro::Task<bool> adoptLinkedWallet(qint64 walletId, QPointer<QObject> context);
    QCoro::Task<void> loadPageData();
    QCoro::Task<void> postGreetingIfEmpty();
    // A wallet change on the open page: the next parse uses the new wallet's lists.
    QCoro::Task<void> reloadForWallet();
    void onAppStateChanged();
    QCoro::Task<void> _maybeAutoSubmitPrefill();
    // Steps 5 on of the send road, from the two chat rows to the dispatch.
    QCoro::Task<void> runTypedSend(ChatExchange& exchange);
    // Where a reply is carried out: the exchange's assistant row, the message and its
    // source; the typed send's when none is given.
    struct ReplyRoad {
        std::optional<qint64> assistantId;
        QString message;
        TransactionAction::InputSource source;
    };
    QCoro::Task<void> dispatchReply(ChatExchange& exchange, TransactionDataMultipleApiResponseStruct reply,
                                    std::optional<qint64> userRowId, std::optional<ReplyRoad> road = std::nullopt);
    // The manual-entry offer, with the typed send's input-problem text unless another is given.
    QCoro::Task<void> showManualEntryDialog(std::optional<QString> prompt = std::nullopt);
    // Ends a send that could not go on: the text goes back into the field.
    void giveBackMessage(const QString& notice);
    void endSend();
    void setSending(bool sending);

    ChatPageLoads* loads_ = new ChatPageLoads(this);
    ChatEntryReplies* entries_ = new ChatEntryReplies(this);
    ChatBudgetChips* budgetChips_ = new ChatBudgetChips(this);
    ChatHistoryFetch* historyFetch_ = makeHistoryFetch();
    std::optional<qint64> walletId_;
    QString prefill_;
    QString source_;
    bool autoSubmitPrefill_ = false;
    bool started_ = false;
    bool isDisposed_ = false;

    // Each busy road ends only its own part: a typed or voice send (or the greeting)
    // here, the agent runs (a picture's among them) in their count.
    bool sendInFlight_ = false;
    bool streakUpdatedThisVisit_ = false;
    std::optional<QString> sendingMessage_;
    bool sendActionBound_ = false;
    bool prefillAutoSubmitStarted_ = false;
    bool sendingPrefill_ = false;
    bool initialLoadDone_ = false;
    QMap<qint64, LocalChatRow> localChatRows_;
    int localRowSequence_ = 0;
    std::optional<ChatHistoryRow> assistantRow_;
    QString messageText_;
    QString messageError_;
    // The wallet whose categories and lines are loaded, and whether a reload runs.
    qint64 loadedWalletId_ = 0;
    int walletReloads_ = 0;

    // The analysis agent's answers, and the replies that steer the app to the recurring
    // page, Money Tools or the move-money sheet; the view shows their state.
    //
    // The newest analysis: its assistant row, its answer so far (its final text once
    // stored) and the status line shown while no answer text has arrived. Runs may
    // overlap: each keeps its own row's text and status, read per row with agentTextOf
    // and agentStatusOf.
    Q_PROPERTY(QVariant agentRowId READ agentRowIdValue NOTIFY agentChanged)
    Q_PROPERTY(QString agentBuffer READ agentBuffer NOTIFY agentChanged)
    Q_PROPERTY(QString agentStatus READ agentStatus NOTIFY agentChanged)
    // A move-money sheet opened from the chat is showing: the page keeps its size when
    // the keyboard opens.
    Q_PROPERTY(bool moveSheetOpen READ moveSheetOpen NOTIFY moveSheetChanged)

public:
    std::optional<qint64> agentRowId() const { return agent_->newestRowId(); }
    QVariant agentRowIdValue() const { return agentRowId() ? QVariant(*agentRowId()) : QVariant(); }
    QString agentBuffer() const { return agent_->buffer(); }
    QString agentStatus() const { return agent_->status(); }  // empty: none
    Q_INVOKABLE QString agentTextOf(qint64 rowId) const { return agent_->textOf(rowId); }
    Q_INVOKABLE QString agentStatusOf(qint64 rowId) const { return agent_->statusOf(rowId); }
    bool moveSheetOpen() const { return steering_->moveSheetOpen(); }
    ChatSteeringReplies* steering() const { return steering_; }

    // Streams the agent's answer to the question into the assistant row (none: shown
    // and stored nowhere) and stores it; the send is over when it returns. The typed and
    // voice sends call it for an analysis, the photo send for every intent other than
    // add, edit, delete and clarify.
    // `exchange` is the send's (none: a snapshot of this moment).
    QCoro::Task<void> _runAnalyseViaDovraAgent(std::optional<qint64> assistantRowId, std::optional<QString> question,
                                               ChatExchange* exchange = nullptr);
    // The "Move fund" chip: the sheet, online only.
    Q_INVOKABLE void openMoveFund();

    Q_SIGNAL void agentChanged();
    Q_SIGNAL void moveSheetChanged();

private:
    void setChatRowMessage(qint64 rowId, const QString& text);
    void leaveRowsOutOfMemory(const QList<qint64>& ids);

    ChatAgentAnswers* agent_ = new ChatAgentAnswers(this);
    ChatSteeringReplies* steering_ =
        new ChatSteeringReplies([this] { return newExchange(); }, [this] { return loads_->wallets; }, this);

    // ---- The first-entry tour and the question chips, and the message field they fill.
public:
    Q_PROPERTY(ChatCoachMarksState* coachMarks READ coachMarks CONSTANT)

    ChatCoachMarksState* coachMarks() const { return coachMarks_; }
    // A chip's question goes into the message field, unsent.
    Q_INVOKABLE void _fillAskChip(const QString& question, const QString& chipId);

signals:
    // The view gives the message field the focus, its cursor after the last character.
    void messageFocusRequested();

private:
    ChatCoachMarksState* coachMarks_ = new ChatCoachMarksState(loads_->profileRows, this);
};
