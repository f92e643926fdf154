/*
 * Takes a picked receipt from upload to a dispatched reply, or into the offline queue. send()
 * holds the frame: it claims the picture state, runs the road, and then releases the state,
 * answers a failure and disposes of the exchange. run() does the steps in order and simply returns
 * or throws at whichever one stops it. The sender is held by reference, so a QPointer to it is
 * tested after the waits before its state is used again.
 */
#include "component/chat/chat_exchange/chat_photo_send.h"

#include <QScopeGuard>

#include "app_state.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "backend/supabase/storage/supabase_storage.h"
#include "component/chat/chat_exchange/chat_reply_dispatch.h"
#include "component/chat/chat_exchange/chat_send_tag.h"
#include "component/chat/chat_exchange/chat_sender.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/log.h"
#include "l10n/chat_media_strings.h"
#include "l10n/chat_strings.h"

using ChatSendTag::kTag;

// A preference that was never set counts as off and gives "combine".
QString ChatPhotoSend::imageRuleMode() {
    const PreferenceStruct& preference = FFAppState::instance().preference();
    return preference.itemizeImage.isSet() && preference.itemizeImage() ? QStringLiteral("seperate")
                                                                          : QStringLiteral("combine");
}

// A false beginAction ends the call before anything is claimed. Otherwise endAction follows on
// success, on an empty pick and on a throw alike, as long as the sender still exists.
QCoro::Task<void> ChatPhotoSend::send() {
    ChatPicturePickState* picture = sender_.picture();
    if (!picture->beginAction()) co_return;
    QPointer<ChatSender> self = &sender_;
    std::exception_ptr failure;
    QPointer<ChatExchange> exchange;
    // Captures the pointer by reference because run() fills it in later. It covers every exit, and
    // the QPointer is null if the exchange was already destroyed, so it is not deleted twice.
    const auto end = qScopeGuard([&exchange] {
        if (exchange) exchange->deleteLater();
    });
    try {
        const std::optional<QList<SelectedFile>> files = co_await picture->pickReceipts(signedInUserId());
        if (self && files) co_await run(*files, exchange);
    } catch (...) {
        // Kept for later, since the answer needs a co_await and a handler cannot contain one.
        failure = std::current_exception();
    }
    if (!self) co_return;
    picture->endAction();
    if (!failure) co_return;
    std::optional<qint64> assistantId;
    // Without a placeholder the id stays empty; answerFailedSend then logs the reason and writes
    // no row.
    if (assistantRow_ && picture->isSendingPhoto()) assistantId = assistantRow_->id();
    if (exchange) co_await exchange->answerFailedSend(failure, QStringLiteral("photo"), assistantId);
    if (self) picture->reset();
}

QCoro::Task<void> ChatPhotoSend::run(QList<SelectedFile> files, QPointer<ChatExchange>& exchange) {
    QPointer<ChatSender> self = &sender_;
    ChatPicturePickState* picture = sender_.picture();
    // Cleared first, so a failure before the new placeholder exists cannot be answered in an
    // earlier receipt's row.
    assistantRow_.reset();
    if (sender_.shouldQueueOffline()) {
        co_await sender_.queue()->queueReceipt(files.first(), imageRuleMode());
        co_return;
    }
    // The receipt is sent now: it goes into this moment's wallet however long it uploads.
    exchange = co_await sender_.newExchangeForSend();
    if (!self || !exchange) co_return;

    // Counted before the list is moved into the upload, which leaves `files` unfit for counting.
    const qsizetype picked = files.size();
    QList<QString> urls;
    try {
        urls = co_await uploadSupabaseStorageFiles(std::move(files));
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("photo upload failed: ") + QString::fromUtf8(e.what()));
    }
    if (!self) co_return;
    // An upload that threw leaves `urls` empty, so one picked file gives 0 against 1 and stops
    // here. An empty address among the results stops it too, before any chat row is written.
    if (urls.size() != picked || urls.contains(QString())) {
        showAppSnackBar(ChatMediaStrings::photoUploadFailed());
        co_return;
    }
    const QString url = urls.first();
    picture->startReading(url);
    const QString ruleMode = imageRuleMode();

    // Taken before the rows are written, so the picture's own two rows are not part of the history
    // sent with it.
    const QJsonArray history = sender_.parserHistory();
    const ChatExchange::Rows rows = co_await exchange->writeRows(url);
    if (!self) co_return;
    // Kept in the member so that send() can find the row to answer if a later step throws.
    assistantRow_ = rows.assistantRow;
    const QString timeoutText = ChatStrings::aiTimeout();

    const ChatParse parse = co_await exchange->parse(history, QString(), url, ruleMode, sender_.timings().parseLimitMs);
    if (!self) co_return;
    const std::optional<qint64> assistantId = rows.assistantRow.id();
    if (parse.timedOut()) {
        // Only its own row is answered.
        co_await exchange->writeAnswer(assistantId, timeoutText);
        if (!self) co_return;
        picture->reset();
        emit sender_.fetchWanted();
        co_return;
    }
    // With no reply and no timeout, the placeholder is removed instead of answered; the user's
    // picture row stays and manual entry is offered.
    if (!parse.reply) {
        co_await exchange->removeRow(assistantId);
        if (!self) co_return;
        picture->reset();
        co_await sender_.offerManualEntry();
        co_return;
    }
    // Named before the co_await: a conditional's copy inside one is destroyed twice here.
    const std::optional<qint64> placeholderId = assistantRow_ ? std::optional<qint64>(assistantRow_->id()) : std::nullopt;
    co_await sender_.dispatch().dispatchPhoto(*exchange, *parse.reply, placeholderId, picture->photoUrl());
}
