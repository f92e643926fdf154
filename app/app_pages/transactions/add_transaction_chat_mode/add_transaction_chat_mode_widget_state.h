#pragma once

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <qcoro/qcorotask.h>

#include "component/chat/chat_budget_chips/chat_budget_chips.h"
#include "app_pages/transactions/add_transaction_chat_mode/chat_card_taps.h"
#include "app_pages/transactions/add_transaction_chat_mode/chat_coach_marks_state.h"
#include "app_pages/transactions/add_transaction_chat_mode/chat_history_fetch.h"
#include "app_pages/transactions/add_transaction_chat_mode/chat_message_selection_state.h"
#include "app_pages/transactions/add_transaction_chat_mode/chat_page_loads.h"
#include "component/chat/chat_exchange/chat_sender.h"
#include "component/chat/chat_input/chat_picture_pick_state.h"
#include "component/chat/chat_input/chat_timings.h"
#include "component/chat/chat_input/chat_voice_recording_state.h"
#include "component/chat/chat_message_list/chat_message_list_rows.h"
#include "component/chat/chat_message_list/local_chat_row.h"
#include "backend/supabase/database/tables/chat_history.h"
#include "services/connectivity/connectivity_mixin.h"

// The chat page: the user logs transactions by talking to the assistant, always in the
// app's current wallet. This state loads what the parser needs (categories with their
// subcategories, rules, the profile's assistant settings) and keeps what the view shows:
// the rows (fetched, with a local overlay of the rows the sends wrote until a fetch
// confirms them), the message field, the selection, the coach marks. The sends are the
// ChatSender's (component/chat/chat_exchange/): the page hands it the user's actions and
// shows what it reports.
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
    // The input bar's voice note while it is recorded, and the camera button's receipt.
    Q_PROPERTY(ChatVoiceRecordingState* voice READ voice CONSTANT)
    Q_PROPERTY(ChatPicturePickState* picture READ picture CONSTANT)
    // The selection with copy and bulk delete, the shown rows with their day labels and
    // card texts, the first-entry tour and the question chips.
    Q_PROPERTY(ChatMessageSelectionState* selection READ selection CONSTANT)
    Q_PROPERTY(ChatMessageListRows* listRows READ listRows CONSTANT)
    Q_PROPERTY(ChatCoachMarksState* coachMarks READ coachMarks CONSTANT)
    Q_PROPERTY(bool hasNetworkInterface READ hasNetworkInterface NOTIFY connectionChanged)
    Q_PROPERTY(QVariantList walletRowMaps READ walletRowMaps NOTIFY walletsChanged)
    // True until the first chat fetch (or its fallback) has been drawn.
    Q_PROPERTY(bool chatListLoading READ chatListLoading NOTIFY chatRowsChanged)
    Q_PROPERTY(int chatRowCount READ chatRowCount NOTIFY chatRowsChanged)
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
    bool isSending() const { return sender_->isSending(); }
    QString sendingMessage() const { return sender_->sendingMessage(); }
    bool lastActionFailed() const { return sender_->entries()->lastFailed(); }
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
    ChatVoiceRecordingState* voice() const { return voice_; }
    ChatPicturePickState* picture() const { return picture_; }
    ChatMessageSelectionState* selection() const { return selection_; }
    ChatMessageListRows* listRows() const { return listRows_; }
    ChatCoachMarksState* coachMarks() const { return coachMarks_; }
    bool hasNetworkInterface() const;
    QVariantList walletRowMaps() const;
    bool chatListLoading() const { return !historyFetch_->drawnWalletId().has_value(); }
    int chatRowCount() const { return int(chatRows.size()); }
    std::optional<qint64> agentRowId() const { return sender_->agent()->newestRowId(); }
    QVariant agentRowIdValue() const { return agentRowId() ? QVariant(*agentRowId()) : QVariant(); }
    QString agentBuffer() const { return sender_->agent()->buffer(); }
    QString agentStatus() const { return sender_->agent()->status(); }  // empty: none
    Q_INVOKABLE QString agentTextOf(qint64 rowId) const { return sender_->agent()->textOf(rowId); }
    Q_INVOKABLE QString agentStatusOf(qint64 rowId) const { return sender_->agent()->statusOf(rowId); }
    bool moveSheetOpen() const { return sender_->steering()->moveSheetOpen(); }

    // The send pipeline and the card taps.
    ChatSender* sender() const { return sender_; }
    ChatCardTaps* cardTaps() const { return cardTaps_; }

    // The page's start: listeners, the single-wallet switch, and after the first frame
    // the start-up loads (and a prefill send). Runs once.
    Q_INVOKABLE void initState();
    // The send button was built: the typed send can be run from now on.
    Q_INVOKABLE void bindSendAction();
    // The send button and the field's submit action.
    Q_INVOKABLE void send();
    QCoro::Task<void> sendTypedMessage();
    // The voice bar's stop button: the recording transcribed and sent.
    Q_INVOKABLE void stopAndSendVoice();
    // The camera button: a receipt picked, uploaded and parsed.
    Q_INVOKABLE void sendPhoto();
    // The "Move fund" chip: the sheet, online only.
    Q_INVOKABLE void openMoveFund();
    // A chat message that is the address of an uploaded receipt picture.
    Q_INVOKABLE static bool isImageMessage(const QVariant& message);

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

    // A row written or changed, shown at once until a fetch confirms it; a row removed.
    void _showChatRowNow(std::optional<qint64> id, const QJsonObject& patch);
    void _forgetChatRow(std::optional<qint64> id);

    // The rows of deleted messages leave the list at once.
    void removeMessagesFromChat(const QSet<qint64>& ids);
    // A card of a shown row (its columns): toggles the row in selection mode, else
    // opens the entry's page.
    Q_INVOKABLE void tapCard(const QVariantMap& columns) { cardTaps_->tap(columns); }
    // The chat preferences: the reply above a logged entry's card, and budget chips.
    Q_INVOKABLE bool showsDovraResponse() const;
    Q_INVOKABLE bool showsBudgetChips() const;
    // The message field's edits: taken into messageText after 100 ms of quiet.
    Q_INVOKABLE void typeMessage(const QString& text);
    // The field's text at once, as a send takes it.
    Q_INVOKABLE void takeMessage(const QString& text);
    // A chip's question goes into the message field, unsent.
    Q_INVOKABLE void _fillAskChip(const QString& question, const QString& chipId);
    Q_INVOKABLE void walletSelectionChanged();
    Q_INVOKABLE void openPreferences();
    Q_INVOKABLE void openRecurringShortcut();
    Q_INVOKABLE void openMemory();
    Q_INVOKABLE QString pageText(const QString& name, const QString& languageCode) const;
    // The word after the selection bar's count, in the form that count takes.
    Q_INVOKABLE QString selectedWord(int count, const QString& languageCode) const;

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
    void agentChanged();
    void moveSheetChanged();
    // The view gives the message field the focus, its cursor after the last character.
    void messageFocusRequested();

private:
    ChatSender* makeSender();
    ChatHistoryFetch* makeHistoryFetch();
    void rebuildChatRows();
    void rebuildPendingRows();
    // Entries were saved or changed away from the chat's own sends: their rows and the
    // budget chips are read again.
    void rereadEntries();
    std::optional<QString> pendingItemOfRow(qint64 rowId) const;
    // Shown rows changed in place by a send: a message, rows left out of the assistant's memory.
    void setChatRowMessage(qint64 rowId, const QString& text);
    void leaveRowsOutOfMemory(const QList<qint64>& ids);
    // Where the typed message came from: the field, or a prefill the app sent by itself.
    TransactionAction::InputSource textInputSource() const;

    // The wallet a link names becomes the app's only current wallet, when it is one of
    // the user's and, when locked, its holder passed the device's check (asked over
    // `context`); true when anything changed.
    static QCoro::Task<bool> adoptLinkedWallet(qint64 walletId, QPointer<QObject> context);
    QCoro::Task<void> loadPageData();
    // A wallet change on the open page: the next parse uses the new wallet's lists.
    QCoro::Task<void> reloadForWallet();
    // Ends once a wallet changed on the open page has its lists loaded.
    QCoro::Task<void> waitForWalletLists();
    void onAppStateChanged();
    QCoro::Task<void> _maybeAutoSubmitPrefill();

    ChatPageLoads* loads_ = new ChatPageLoads(this);
    ChatBudgetChips* budgetChips_ = new ChatBudgetChips(this);
    ChatHistoryFetch* historyFetch_ = makeHistoryFetch();
    ChatVoiceRecordingState* voice_ = new ChatVoiceRecordingState(timings, this);
    ChatPicturePickState* picture_ = new ChatPicturePickState(this);
    ChatSender* sender_ = makeSender();
    ChatMessageSelectionState* selection_ = new ChatMessageSelectionState(chatRows, this);
    ChatCardTaps* cardTaps_ = new ChatCardTaps(*loads_, selection_, this);
    ChatMessageListRows* listRows_ =
        new ChatMessageListRows(pendingRows, chatRows, [this] { return cardTaps_->lookups(); }, this);
    ChatCoachMarksState* coachMarks_ = new ChatCoachMarksState(loads_->profileRows, this);

    std::optional<qint64> walletId_;
    QString prefill_;
    QString source_;
    bool autoSubmitPrefill_ = false;
    bool started_ = false;
    bool isDisposed_ = false;
    bool sendActionBound_ = false;
    bool prefillAutoSubmitStarted_ = false;
    bool sendingPrefill_ = false;
    bool initialLoadDone_ = false;
    QMap<qint64, LocalChatRow> localChatRows_;
    int localRowSequence_ = 0;
    QString messageText_;
    QString messageError_;
    // The wallet whose categories and lines are loaded, and whether a reload runs.
    qint64 loadedWalletId_ = 0;
    int walletReloads_ = 0;
};
