// The receipt photo road of the chat page: a picture picked and checked, uploaded (or
// queued offline), read by the parser from its address, and the reply carried out.
#include <QPointer>

#include "app_pages/transactions/add_transaction_chat_mode/add_transaction_chat_mode_widget_state.h"
#include "app_pages/transactions/add_transaction_chat_mode/chat_feature_hooks.h"
#include "app_pages/transactions/add_transaction_chat_mode/chat_page_tags.h"
#include "app_state.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "backend/supabase/storage/supabase_storage.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/async.h"
#include "kivo/util/log.h"
#include "l10n/chat_media_strings.h"
#include "l10n/chat_strings.h"
#include "l10n/media_strings.h"
#include "platform/build_settings/build_settings.h"
#include "platform/media_picker/file_format_check.h"
#include "platform/media_picker/media_picker.h"
#include "services/pending_chat_parse/pending_chat_parse_service.h"

using ChatPageTags::kTag;

namespace {

// The picker's quality for a receipt: small enough to send, sharp enough to read.
constexpr int kReceiptImageQuality = 80;

// A receipt is a still picture whose bytes and name agree on PNG, JPEG or GIF.
bool isReceiptPicture(const SelectedFile& file) {
    const QString type = contentTypeForBytes(file.bytes);
    const bool picture = type == u"image/png" || type == u"image/jpeg" || type == u"image/gif";
    return picture && contentTypeForPath(file.storagePath) == type;
}

QString queuedFileName(const SelectedFile& file) {
    if (!file.originalFilename.isEmpty()) return file.originalFilename;
    return file.storagePath.section(QLatin1Char('/'), -1);
}

}  // namespace

QString AddTransactionChatModeWidgetState::imageRuleMode() {
    const PreferenceStruct& preference = FFAppState::instance().preference();
    return preference.itemizeImage.isSet() && preference.itemizeImage() ? QStringLiteral("seperate")
                                                                          : QStringLiteral("combine");
}

bool AddTransactionChatModeWidgetState::isImageMessage(const QVariant& message) {
    if (!message.isValid() || message.isNull()) return false;
    const QString prefix = BuildSettings::instance().backendUrl + QStringLiteral("/storage/v1/object/public/input-image/");
    return message.toString().startsWith(prefix);
}

void AddTransactionChatModeWidgetState::resetPhotoState() {
    isSendingPhoto_ = false;
    photoUrl_.clear();
    emit photoChanged();
}

void AddTransactionChatModeWidgetState::sendPhoto() { startTask(sendPhotoTask(), kTag); }

QCoro::Task<void> AddTransactionChatModeWidgetState::sendPhotoTask() {
    if (photoActionRunning_) co_return;
    QPointer<AddTransactionChatModeWidgetState> self = this;
    photoActionRunning_ = true;
    MediaSourceSheetTexts texts;
    texts.title = MediaStrings::chooseSource();
    texts.photoGallery = MediaStrings::photoGallery();
    texts.camera = MediaStrings::camera();
    texts.noCamera = MediaStrings::noCamera();
    std::optional<QList<SelectedFile>> files;
    std::exception_ptr failure;
    try {
        files = co_await MediaPicker::instance().selectMediaWithSourceBottomSheet(kReceiptImageQuality, signedInUserId(),
                                                                                 std::move(texts));
        // Backing out of the sheet says nothing.
        if (self && files && !files->isEmpty()) co_await runPhotoSend(*files);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) co_return;
    photoActionRunning_ = false;
    if (!failure) co_return;
    std::optional<qint64> assistantId;
    if (photoAssistantRow_ && isSendingPhoto_) assistantId = photoAssistantRow_->id();
    co_await _answerFailedSend(failure, QStringLiteral("photo"), assistantId);
    if (self) resetPhotoState();
}

QCoro::Task<void> AddTransactionChatModeWidgetState::runPhotoSend(QList<SelectedFile> files) {
    QPointer<AddTransactionChatModeWidgetState> self = this;
    photoAssistantRow_.reset();
    for (const SelectedFile& file : files) {
        if (!isReceiptPicture(file)) {
            showAppSnackBar(ChatMediaStrings::invalidReceiptImage());
            co_return;
        }
    }
    if (_shouldQueueOffline()) {
        const SelectedFile& first = files.first();
        try {
            co_await PendingChatParseService::instance().enqueueImage(first.bytes, _buildPendingContext(),
                                                                      queuedFileName(first), imageRuleMode(),
                                                                      signedInUserId(),
                                                                      FFAppState::instance().currentWalletId());
        } catch (const std::exception& e) {
            logLine(kTag, QStringLiteral("photo not queued: ") + QString::fromUtf8(e.what()));
            if (self) showAppSnackBar(ChatStrings::notQueued());
        }
        co_return;
    }

    const qsizetype picked = files.size();
    QList<QString> urls;
    try {
        urls = co_await uploadSupabaseStorageFiles(std::move(files));
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("photo upload failed: ") + QString::fromUtf8(e.what()));
    }
    if (!self) co_return;
    if (urls.size() != picked || urls.contains(QString())) {
        showAppSnackBar(ChatMediaStrings::photoUploadFailed());
        co_return;
    }
    photoUrl_ = urls.first();
    isSendingPhoto_ = true;
    emit photoChanged();
    const QString url = photoUrl_;
    const QString ruleMode = imageRuleMode();

    const QJsonArray history = _parserChatHistory();
    const ChatExchange exchange = co_await _insertExchangeRows(url);
    if (!self) co_return;
    photoAssistantRow_ = exchange.assistantRow;
    const QString timeoutText = _aiTimeoutReply();

    const ApiCallResponse response = co_await _callParser(history, QString(), url, ruleMode);
    if (!self) co_return;
    photoParseResponse_ = response;
    const std::optional<qint64> assistantId = exchange.assistantRow.id();
    if (response.statusCode == 408) {
        // The photo send leaves a typed send's state alone: only its own row is answered.
        co_await writeAnswer(assistantId, timeoutText);
        if (!self) co_return;
        resetPhotoState();
        requestChatFetch();
        co_return;
    }
    const std::optional<TransactionDataMultipleApiResponseStruct> reply = _readParseReply(response);
    if (!reply) {
        co_await _removeChatRow(assistantId);
        if (!self) co_return;
        resetPhotoState();
        co_await showManualEntryDialog();
        co_return;
    }
    co_await dispatchPhotoReply(*reply, response.jsonBody);
}

QCoro::Task<void> AddTransactionChatModeWidgetState::dispatchPhotoReply(const TransactionDataMultipleApiResponseStruct& reply,
                                                                        QJsonValue body) {
    QPointer<AddTransactionChatModeWidgetState> self = this;
    const std::optional<qint64> assistantId =
        photoAssistantRow_ ? std::optional<qint64>(photoAssistantRow_->id()) : std::nullopt;
    const QString url = photoUrl_;
    const QString intent = reply.intent();
    if (intent == u"add_transaction" || intent == u"edit_transaction" || intent == u"delete_transaction") {
        co_await handleTransactionAction(assistantId, body, url, TransactionAction::InputSource::image, url);
        if (!self) co_return;
        resetPhotoState();
        requestChatFetch();
        if (intent == u"add_transaction" && !lastActionFailed_) {
            co_await ChatFeatureHooks::instance().rateMyApp();
            if (self) co_await handleStreakUpdateIfNeeded();
        }
        co_return;
    }
    if (intent == u"clarify") {
        co_await _persistClarifyReply(assistantId, reply.message());
    } else {
        // Every other intent of a picture is for the analysis agent; the picture is
        // the user's message.
        co_await _runAnalyseViaDovraAgent(assistantId, url);
    }
    if (!self) co_return;
    resetPhotoState();
    requestChatFetch();
    if (intent != u"clarify") co_await handleStreakUpdateIfNeeded();
}
