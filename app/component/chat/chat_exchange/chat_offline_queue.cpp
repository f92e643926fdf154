/*
 * Puts messages into the pending queue together with the parse request, user and wallet they
 * belong to. Those are gathered before the enqueue is awaited, so a wallet switched during the
 * wait does not change them. Standard exceptions are caught in each road: typed text reports
 * failure by its result, while voice and receipts show a snack bar.
 */
#include "component/chat/chat_exchange/chat_offline_queue.h"

#include <QPointer>

#include "app_state.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "component/chat/chat_exchange/chat_send_tag.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/log.h"
#include "l10n/chat_strings.h"
#include "services/pending_chat_parse/pending_chat_parse_service.h"

using ChatSendTag::kTag;

namespace {

// Falls back to the last part of the storage path: "a/b/receipt.jpg" gives "receipt.jpg", and a
// path without a slash is used whole.
QString queuedFileName(const SelectedFile& file) {
    if (!file.originalFilename.isEmpty()) return file.originalFilename;
    return file.storagePath.section(QLatin1Char('/'), -1);
}

}  // namespace

// Both functions are kept and called at each queueing, not now, so whatever they refer to must
// live as long as the queue.
ChatOfflineQueue::ChatOfflineQueue(std::function<PendingChatContext()> requestNow, std::function<QJsonArray()> historyNow,
                                   QObject* parent)
    : QObject(parent), requestNow_(std::move(requestNow)), historyNow_(std::move(historyNow)) {}

bool ChatOfflineQueue::enabled() { return PendingChatParseService::isEnabled(); }

// The exchange decides the request and the wallet together, so the two cannot come from different
// moments. It is not touched after the enqueue begins waiting. The history is today's in both
// cases, read through historyNow_ or within requestNow_.
QCoro::Task<bool> ChatOfflineQueue::queueText(QString text, QString key, ChatExchange* exchange) {
    try {
        const PendingChatContext context = exchange ? exchange->pendingContext(historyNow_()) : requestNow_();
        const qint64 walletId = exchange ? exchange->snapshot().walletId : FFAppState::instance().currentWalletId();
        co_await PendingChatParseService::instance().enqueueText(text, context, signedInUserId(), walletId, key);
        co_return true;
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("message not queued: ") + QString::fromUtf8(e.what()));
    }
    co_return false;
}

QCoro::Task<void> ChatOfflineQueue::queueVoice(FFUploadedFile audio, QString deviceLanguage) {
    if (audio.bytes.isEmpty()) co_return;
    QPointer<ChatOfflineQueue> self = this;
    const QString name = audio.name.isEmpty() ? QStringLiteral("voice.m4a") : audio.name;
    try {
        co_await PendingChatParseService::instance().enqueueVoice(audio.bytes, requestNow_(), deviceLanguage, name,
                                                                  signedInUserId(),
                                                                  FFAppState::instance().currentWalletId());
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("voice note not queued: ") + QString::fromUtf8(e.what()));
        // The failure is logged in any case, but the user is told only while the chat's queue
        // still exists.
        if (self) showAppSnackBar(ChatStrings::notQueued());
    }
}

// Works as queueVoice does, but has no check for empty bytes; the rule mode is stored with the
// photo so that the later parse can use it.
QCoro::Task<void> ChatOfflineQueue::queueReceipt(SelectedFile file, QString imageRuleMode) {
    QPointer<ChatOfflineQueue> self = this;
    try {
        co_await PendingChatParseService::instance().enqueueImage(file.bytes, requestNow_(), queuedFileName(file),
                                                                  imageRuleMode, signedInUserId(),
                                                                  FFAppState::instance().currentWalletId());
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("photo not queued: ") + QString::fromUtf8(e.what()));
        if (self) showAppSnackBar(ChatStrings::notQueued());
    }
}
