#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>

#include "app_pages/onboarding/onboarding_add_chat_mode/onboarding_chat_timings.h"
#include "app_pages/onboarding/onboarding_add_chat_mode/onboarding_tutorial.h"
#include "component/chat/chat_input/chat_picture_pick_state.h"
#include "component/chat/chat_input/chat_voice_recording_state.h"
#include "backend/api_requests/api_manager.h"
#include "backend/supabase/database/tables/category.h"
#include "backend/supabase/database/tables/chat_history_with_input_view.h"
#include "backend/supabase/database/tables/input_view.h"
#include "backend/supabase/database/tables/profile_with_dovra_personality.h"
#include "backend/supabase/database/tables/wallet_with_members.h"
#include "component/chat/chat_message_list/chat_message_list_rows.h"
#include "component/chat/chat_exchange/chat_exchange.h"
#include "services/transaction_action/chat_parse_call.h"

// The onboarding chat tutorial: a scripted first conversation with the assistant that
// logs real entries from typed text (once, then several at once), a voice note and a
// receipt picture, each a real chat row and transaction of the current wallet, then
// Continue. The chat is read on opening, after each of the page's own writes and on
// return from the edit form. Without a current wallet nothing is written and the page
// offers Continue at once.
class OnboardingAddChatModeWidgetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap parameters READ parameters WRITE setParameters NOTIFY parametersChanged)
    // The system back does nothing on this page.
    Q_PROPERTY(bool blocksBack READ blocksBack CONSTANT)
    Q_PROPERTY(QString inputMode READ inputMode NOTIFY tutorialChanged)
    Q_PROPERTY(int tutorialStep READ tutorialStep NOTIFY tutorialChanged)
    Q_PROPERTY(bool isAssistantTyping READ isAssistantTyping NOTIFY progressChanged)
    Q_PROPERTY(bool isAnalysingImage READ isAnalysingImage NOTIFY progressChanged)
    // A typed send is under way: the send button shows its spinner.
    Q_PROPERTY(bool isSending READ isSending NOTIFY progressChanged)
    // The first chat read has answered.
    Q_PROPERTY(bool chatLoaded READ chatLoaded NOTIFY chatChanged)
    Q_PROPERTY(QString messageText READ messageText WRITE setMessageText NOTIFY messageChanged)
    Q_PROPERTY(QString validationError READ validationError NOTIFY messageChanged)
    Q_PROPERTY(ChatMessageListRows* listRows READ listRows CONSTANT)
    Q_PROPERTY(ChatVoiceRecordingState* voice READ voice CONSTANT)
    Q_PROPERTY(ChatPicturePickState* picture READ picture CONSTANT)

public:
    using InputKind = OnboardingTutorial::InputKind;

    explicit OnboardingAddChatModeWidgetState(QObject* parent = nullptr);
    ~OnboardingAddChatModeWidgetState() override;

    static constexpr int kMaxMessageLength = 200;

    QVariantMap parameters() const { return parameters_; }
    void setParameters(const QVariantMap& parameters);
    bool joinedWallet() const;
    bool blocksBack() const { return true; }
    QString inputMode() const { return position_.inputMode; }
    int tutorialStep() const { return position_.step; }
    OnboardingTutorial::Position position() const { return position_; }
    bool isAssistantTyping() const { return isAssistantTyping_; }
    bool isAnalysingImage() const { return isAnalysingImage_; }
    bool isSending() const { return isSending_; }
    bool chatLoaded() const { return chatLoaded_; }
    QString messageText() const { return messageText_; }
    void setMessageText(const QString& text);
    QString validationError() const { return validationError_; }
    ChatMessageListRows* listRows() const { return listRows_; }
    ChatVoiceRecordingState* voice() const { return voice_; }
    ChatPicturePickState* picture() const { return picture_; }

    // The displayed rows, newest first: the wallet's chat of the last 48 hours.
    const QList<ChatHistoryWithInputViewRow>& chatRows() const { return chatRows_; }
    const std::optional<ApiCallResponse>& transcriptionResponse() const { return transcriptionResponse_; }
    bool startDone() const { return startDone_; }

    // Texts of the screen in the language: "category" (a card without one).
    Q_INVOKABLE QString pageText(const QString& name, const QString& languageCode) const;
    // The field's hint at the step: the several-entries example at step 1, else the first.
    Q_INVOKABLE static QString hintText(int step, const QString& languageCode);
    Q_INVOKABLE static bool isImageMessage(const QVariant& message);

    // After the first frame: the date, then the six loads side by side.
    Q_INVOKABLE void start();
    QCoro::Task<void> startPage();

    // The send button and Enter in the field.
    Q_INVOKABLE QCoro::QmlTask send();
    QCoro::Task<void> sendTypedMessage();

    Q_INVOKABLE void startVoiceNote();
    Q_INVOKABLE void stopAndSendVoiceNote();
    QCoro::Task<void> stopAndSendVoiceNoteTask();
    Q_INVOKABLE void discardVoiceNote();
    // Discards a voice note being recorded; nothing when none is.
    void cancelRecording();

    Q_INVOKABLE QCoro::QmlTask pickAndSendPicture();
    QCoro::Task<void> pickAndSendPictureTask();

    Q_INVOKABLE QCoro::QmlTask skipVoiceInput();
    Q_INVOKABLE QCoro::QmlTask skipImageInput();
    QCoro::Task<void> skip(InputKind kind);

    // Continue: the wallet-invite step, or the reminder step for a user who joined
    // another member's wallet.
    Q_INVOKABLE void continueOnboarding();
    // A transaction card: its entry's edit form; the chat is read again on return.
    Q_INVOKABLE void openTransactionEdit(const QVariantMap& columns);
    QCoro::Task<void> openTransactionEditTask(ChatHistoryWithInputViewRow row);
    // A picture thumbnail: the viewer shows it full screen.
    Q_INVOKABLE void openPictureViewer(const QString& url);

    // Reads the displayed rows again.
    QCoro::Task<void> reloadChat();

    OnboardingChatTimings timings = OnboardingChatTimings::forNewPages();

signals:
    void parametersChanged();
    void tutorialChanged();
    void progressChanged();
    void chatChanged();
    void messageChanged();
    void pictureViewerRequested(const QString& url);

private:
    // One send's road: the user's row, the assistant's placeholder, the parse and what
    // its reply does, all through the send's exchange.
    struct SendContext {
        InputKind kind = InputKind::Text;
        QString message;
        QString imageUrl;
        std::optional<qint64> placeholderId;
        QPointer<ChatExchange> exchange;
    };
    // An exchange over this moment's categories in the tutorial's wallet; it goes with
    // the page or when its caller ends it.
    ChatExchange* newExchange();

    QCoro::Task<void> loadCategoryList(QString type);
    QCoro::Task<void> loadWalletList();
    QCoro::Task<void> loadDeviceLanguage();
    QCoro::Task<void> loadProfile();
    QCoro::Task<void> playGreeting();

    // Chat rows of the exchange's wallet and the user, each followed by a read of the
    // chat; none when the write fails.
    QCoro::Task<std::optional<qint64>> insertChatRow(ChatExchange& exchange, QString role, std::optional<QString> message);
    QCoro::Task<void> writeMessage(ChatExchange& exchange, std::optional<qint64> id, QString message);
    // An empty assistant row (the typing bubble), then after the pause its message.
    QCoro::Task<void> scriptedMessage(QString message);

    // The user's row and the assistant's placeholder, then the parse and its reply.
    QCoro::Task<void> writeRowsAndParse(SendContext context);
    QCoro::Task<void> handleParseReply(SendContext context, ChatParse parse);
    // The reply's add, edit or delete; false when it could not be carried out (the
    // placeholder then says so).
    QCoro::Task<bool> carryOutEntries(const SendContext& context, TransactionDataMultipleApiResponseStruct reply);
    // The transaction is linked in the displayed chat.
    bool isDisplayedEntry(qint64 transactionId) const;
    QCoro::Task<void> playTextStepScript();
    QCoro::Task<void> playVoiceCompletionScript();
    QCoro::Task<void> playPictureCompletionScript();
    // The first entry counts as a logging day: the streak is at least 1, never lowered.
    QCoro::Task<void> recordFirstEntryStreak();
    QCoro::Task<void> showFailureDialog(bool blockedRegion);
    // Every way out of a send: no typing, sending, voice or picture state is left.
    void endSend(InputKind kind);

    void moveTo(const OnboardingTutorial::Position& position);
    void setTyping(bool typing);
    void setAnalysing(bool analysing);
    void setSending(bool sending);

    QVariantMap parameters_;
    OnboardingTutorial::Position position_;
    bool isAssistantTyping_ = false;
    bool isAnalysingImage_ = false;
    bool isSending_ = false;
    bool chatLoaded_ = false;
    bool startDone_ = false;
    bool skipping_ = false;
    QString messageText_;
    QString validationError_;
    QString currentDateText_;
    qint64 walletId_ = 0;

    QList<CategoryRow> expenseCategoryRows_;
    QList<CategoryRow> incomeCategoryRows_;
    QList<WalletWithMembersRow> walletRows_;
    QString deviceLanguage_;
    QList<ProfileWithDovraPersonalityRow> profileRows_;
    std::optional<ApiCallResponse> transcriptionResponse_;

    const QList<ChatHistoryWithInputViewRow> noQueuedRows_;
    QList<ChatHistoryWithInputViewRow> chatRows_;
    ChatMessageListRows* listRows_ = nullptr;
    ChatVoiceRecordingState* voice_ = nullptr;
    ChatPicturePickState* picture_ = nullptr;
};
