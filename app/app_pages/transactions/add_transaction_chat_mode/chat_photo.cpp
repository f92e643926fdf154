// The receipt photo road of the chat page: a picked receipt uploaded (or queued
// offline), read by the parser from its address, and the reply carried out.
#include <QPointer>
#include <QScopeGuard>

#include "app_pages/transactions/add_transaction_chat_mode/add_transaction_chat_mode_widget_state.h"
#include "app_pages/transactions/add_transaction_chat_mode/chat_page_tags.h"
#include "app_state.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "backend/supabase/storage/supabase_storage.h"
#include "component/chat/chat_message_list/chat_image_message.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/async.h"
#include "kivo/util/log.h"
#include "l10n/chat_media_strings.h"
#include "l10n/chat_strings.h"
#include "services/app_review/rate_my_app.h"
#include "services/pending_chat_parse/pending_chat_parse_service.h"

using ChatPageTags::kTag;

namespace {

// An empty original name falls back to the last piece of the storage path: "a/b/receipt.jpg" gives
// "receipt.jpg", and a path without a slash comes back whole.
QString queuedFileName(const SelectedFile& file) {
    if (!file.originalFilename.isEmpty()) return file.originalFilename;
    return file.storagePath.section(QLatin1Char('/'), -1);
}

}  // namespace

// A preference that is unset and one that is set to false both give "combine". The returned text
// is handed as it stands to the offline queue and to the parse call, so its spelling is part of
// what both receive.
QString AddTransactionChatModeWidgetState::imageRuleMode() {
    const PreferenceStruct& preference = FFAppState::instance().preference();
    return preference.itemizeImage.isSet() && preference.itemizeImage() ? QStringLiteral("seperate")
                                                                          : QStringLiteral("combine");
}

bool AddTransactionChatModeWidgetState::isImageMessage(const QVariant& message) { return isChatImageMessage(message); }

void AddTransactionChatModeWidgetState::sendPhoto() { startTask(sendPhotoTask(), kTag); }

QCoro::Task<void> AddTransactionChatModeWidgetState::sendPhotoTask() {
    // A refused begin returns before endAction() can run, so this call does not end an action it
    // did not start.
    if (!picture_->beginAction()) co_return;
    QPointer<AddTransactionChatModeWidgetState> self = this;
    std::exception_ptr failure;
    QPointer<ChatExchange> exchange;
    // The guard holds the pointer by reference because runPhotoSend() fills it later. It runs on
    // every way out, and the QPointer is already null when the page, the exchange's parent, was
    // destroyed and took the exchange with it.
    const auto end = qScopeGuard([&exchange] {
        if (exchange) exchange->deleteLater();
    });
    try {
        const std::optional<QList<SelectedFile>> files = co_await picture_->pickReceipts(signedInUserId());
        if (self && files) co_await runPhotoSend(*files, exchange);
    } catch (...) {
        // C++ allows no co_await inside a catch handler, so the failure is kept here and answered
        // further down.
        failure = std::current_exception();
    }
    if (!self) co_return;
    picture_->endAction();
    if (!failure) co_return;
    std::optional<qint64> assistantId;
    // The placeholder is named only while the picture still counts as being sent. A failure before
    // an exchange exists, such as one in the picker, writes no answer and just resets the picture.
    if (photoAssistantRow_ && picture_->isSendingPhoto()) assistantId = photoAssistantRow_->id();
    if (exchange) co_await exchange->answerFailedSend(failure, QStringLiteral("photo"), assistantId);
    if (self) picture_->reset();
}

// The exchange is handed back through the reference as soon as it is made, so that sendPhotoTask()
// can answer a failure with it and delete it afterwards. The file list must not be empty, since
// its first element is read without a check.
QCoro::Task<void> AddTransactionChatModeWidgetState::runPhotoSend(QList<SelectedFile> files,
                                                                  QPointer<ChatExchange>& exchange) {
    QPointer<AddTransactionChatModeWidgetState> self = this;
    // Forgets the previous photo's placeholder, so a failure before this send has its own row is
    // not answered in the old one.
    photoAssistantRow_.reset();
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
    // The receipt is sent now: it goes into this moment's wallet however long it uploads.
    exchange = co_await newExchangeForSend();
    if (!self || !exchange) co_return;

    // The count is taken before the list is moved into the upload, because it can't be relied on
    // afterwards.
    const qsizetype picked = files.size();
    QList<QString> urls;
    try {
        urls = co_await uploadSupabaseStorageFiles(std::move(files));
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("photo upload failed: ") + QString::fromUtf8(e.what()));
    }
    if (!self) co_return;
    // A thrown upload leaves the list empty, so one picked file against no addresses is caught by
    // the count. An empty address among the results counts as a failure too.
    if (urls.size() != picked || urls.contains(QString())) {
        showAppSnackBar(ChatMediaStrings::photoUploadFailed());
        co_return;
    }
    const QString url = urls.first();
    picture_->startReading(url);
    const QString ruleMode = imageRuleMode();

    // The history is read before writeRows(), so the request does not carry this send's own rows.
    const QJsonArray history = _parserChatHistory();
    const ChatExchange::Rows rows = co_await exchange->writeRows(url);
    if (!self) co_return;
    // Kept on the page as well as in the local rows, because sendPhotoTask() looks there for the
    // row to answer if a later step throws.
    photoAssistantRow_ = rows.assistantRow;
    const QString timeoutText = ChatStrings::aiTimeout();

    const ChatParse parse = co_await exchange->parse(history, QString(), url, ruleMode, timings.parseLimitMs);
    if (!self) co_return;
    const std::optional<qint64> assistantId = rows.assistantRow.id();
    if (parse.timedOut()) {
        // The photo send leaves a typed send's state alone: only its own row is answered.
        co_await exchange->writeAnswer(assistantId, timeoutText);
        if (!self) co_return;
        picture_->reset();
        requestChatFetch();
        co_return;
    }
    if (!parse.reply) {
        // Without a reply the placeholder is removed, and the picture is reset before the dialog
        // opens, so the photo state does not wait for the user's choice.
        co_await exchange->removeRow(assistantId);
        if (!self) co_return;
        picture_->reset();
        co_await showManualEntryDialog();
        co_return;
    }
    co_await dispatchPhotoReply(*exchange, *parse.reply);
}

// The reply is taken by value and lives in this coroutine, while the exchange is only borrowed and
// must outlive it; sendPhotoTask() keeps it until the whole road has ended.
QCoro::Task<void> AddTransactionChatModeWidgetState::dispatchPhotoReply(ChatExchange& exchange,
                                                                        TransactionDataMultipleApiResponseStruct reply) {
    QPointer<AddTransactionChatModeWidgetState> self = this;
    const std::optional<qint64> assistantId =
        photoAssistantRow_ ? std::optional<qint64>(photoAssistantRow_->id()) : std::nullopt;
    const QString url = picture_->photoUrl();
    const QString intent = reply.intent();
    if (intent == u"add_transaction" || intent == u"edit_transaction" || intent == u"delete_transaction") {
        // The address is passed twice, once as the user's message and once as the image of the
        // entry.
        co_await handleTransactionAction(exchange, assistantId, reply, url, TransactionAction::InputSource::image, url);
        if (!self) co_return;
        picture_->reset();
        requestChatFetch();
        // The rating prompt and the streak follow only an add that did not fail; an edit or a
        // delete ends here without them.
        if (intent == u"add_transaction" && !entries_->lastFailed()) {
            co_await rateMyApp();
            if (self) co_await handleStreakUpdateIfNeeded();
        }
        co_return;
    }
    if (intent == u"clarify") {
        co_await _persistClarifyReply(exchange, assistantId, reply.message());
    } else {
        // Every other intent of a picture is for the analysis agent; the picture is
        // the user's message.
        co_await _runAnalyseViaDovraAgent(assistantId, url, &exchange);
    }
    if (!self) co_return;
    picture_->reset();
    requestChatFetch();
    // A clarifying question leaves the streak alone, while an analysed picture updates it.
    if (intent != u"clarify") co_await handleStreakUpdateIfNeeded();
}
