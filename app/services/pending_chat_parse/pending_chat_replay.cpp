// Replaying one queued item: the photo uploaded or the voice note transcribed, the
// parser called with the stored snapshot, and the reply written as the chat would have.
#include <QFile>
#include <QPointer>
#include <QVariantList>

#include "backend/api_requests/api_calls.h"
#include "backend/schema/structs/audio_transcription_struct.h"
#include "backend/schema/structs/transaction_data_multiple_api_response_struct.h"
#include "backend/supabase/storage/supabase_storage.h"
#include "platform/backend_client/backend_error.h"
#include "kivo/util/async.h"
#include "services/dovra_island/dovra_island_service.h"
#include "services/pending_chat_parse/pending_chat_parse_service.h"
#include "services/rewards/streak_reward_service.h"
#include "services/transaction_action/transaction_action_service.h"

namespace {

// Throws for an absent or empty path and for a file that cannot be opened, which ends the attempt
// before any request goes out. The whole file is held in memory.
QByteArray readQueuedFile(const std::optional<QString>& path) {
    if (!path || path->isEmpty()) throw std::runtime_error("queued file missing");
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("queued file unreadable: " + path->toStdString());
    return file.readAll();
}

// The photo's address once stored: a repeat of its path is refused by the backend, and
// what the earlier attempt stored is the item's own photo.
QCoro::Task<QString> uploadOnce(SelectedFile file) {
    // Copied before the file is moved into the upload, since the path is needed again after a 409.
    const QString path = file.storagePath;
    try {
        co_return co_await uploadSupabaseStorageFile(std::move(file));
    } catch (const BackendError& e) {
        // Only 409 counts as already stored. Any other status leaves imageUrl unset in the
        // progress, so the next attempt uploads again.
        if (e.status() != 409) throw;
    }
    co_return supabaseStoragePublicUrl(path);
}

QVariantList asVariantList(const QStringList& lines) {
    QVariantList list;
    for (const QString& line : lines) list.append(line);
    return list;
}

// The parser's reply to the item's text or photo, asked with the snapshot taken when it
// was queued; only a parse record is answered.
QCoro::Task<QJsonObject> parseQueued(const PendingChatItem& item, QString message, std::optional<QString> imageUrl) {
    AddTransactionCurrentCall::Args args;
    args.categoryListExpense = asVariantList(item.snapshot.categoryListExpense);
    args.categoryListIncome = asVariantList(item.snapshot.categoryListIncome);
    args.currency = item.snapshot.currency;
    args.date = item.snapshot.date;
    // Optional settings that were absent when the item was queued are sent as empty strings, here
    // and in the fields below.
    args.language = item.snapshot.language.value_or(QString());
    args.mood = item.snapshot.mood;
    args.responseTone = item.snapshot.responseTone;
    args.content = message;
    args.categorisationRulesList = asVariantList(item.snapshot.categorisationRules);
    args.financialGoal = item.snapshot.financialGoal.value_or(QString());
    args.reduceSpending = item.snapshot.reduceSpending.value_or(QString());
    args.chatHistoryJson = item.snapshot.chatHistoryJson.toVariant();
    args.imageUrl = imageUrl.value_or(QString());
    args.imageRuleMode = item.imageRuleMode.value_or(QString());
    args.userName = item.snapshot.userName.value_or(QString());
    args.simpleMode = item.snapshot.simpleMode;
    const ApiCallResponse response = co_await AddTransactionCurrentCall::call(std::move(args));
    if (!response.succeeded())
        throw std::runtime_error("add-transaction parse failed with status " + std::to_string(response.statusCode));
    if (!TransactionDataMultipleApiResponseStruct::maybeFromMap(response.jsonBody))
        throw std::runtime_error("add-transaction parse returned no body");
    // The raw object is returned rather than the struct, because this JSON is what the progress
    // keeps. The caller builds the struct from it in the same way for a fresh reply and for a
    // stored one.
    co_return response.jsonBody.toObject();
}

}  // namespace

// Each step runs only if the progress lacks its result, and the result is saved before the next
// step starts. For example, if a voice note is transcribed and the parse then fails, the next
// attempt finds the transcript, reads no file, and goes straight to the parser. The item is taken
// by value, so it stays valid across the awaits even if the queue changes.
QCoro::Task<void> PendingChatParseService::_processItem(PendingChatItem item) {
    // Shared with the save callback below, so a journal update is stored together with the
    // address, transcript and reply already known instead of replacing them.
    auto progress = std::make_shared<PendingChatProgress>(progressOf(item.localId));
    const QString localId = item.localId;
    QString message = item.content.value_or(QString());
    std::optional<QString> imageUrl;

    if (item.source == PendingSource::image) {
        if (!progress->imageUrl) {
            SelectedFile file;
            // Named by the item, so an upload that landed unnoticed is found at the next attempt.
            file.storagePath = item.userId + QLatin1Char('/') + localId + QLatin1Char('.') + pendingFileExtension(item.fileName);
            file.bytes = readQueuedFile(item.filePath);
            file.originalFilename = item.fileName.value_or(QString());
            progress->imageUrl = co_await uploadOnce(std::move(file));
            saveProgress(localId, *progress);
        }
        imageUrl = progress->imageUrl;
        // The parser gets the photo's address alone; text stored with the item is not sent.
        message.clear();
    } else if (item.source == PendingSource::voice) {
        if (!progress->transcript) {
            FFUploadedFile file;
            file.name = item.fileName.value_or(QString());
            file.bytes = readQueuedFile(item.filePath);
            const ApiCallResponse response = co_await VoiceTranscribeCall::call(file, item.deviceLanguage.value_or(QString()));
            if (!response.succeeded()) throw std::runtime_error("voice transcribe failed");
            const std::optional<AudioTranscriptionStruct> transcript = AudioTranscriptionStruct::maybeFromMap(response.jsonBody);
            const QString text = transcript ? transcript->text() : QString();
            // A transcript of blanks alone fails the attempt before it is saved, so a retry
            // transcribes again. Otherwise the text is kept untrimmed.
            if (text.trimmed().isEmpty()) throw std::runtime_error("empty transcription");
            progress->transcript = text;
            saveProgress(localId, *progress);
        }
        message = *progress->transcript;
    }

    if (!progress->reply) {
        progress->reply = co_await parseQueued(item, message, imageUrl);
        saveProgress(localId, *progress);
    }
    const std::optional<TransactionDataMultipleApiResponseStruct> reply =
        TransactionDataMultipleApiResponseStruct::maybeFromMap(*progress->reply);
    // This also covers a reply restored from the stored progress, which did not pass through
    // parseQueued in this run.
    if (!reply) throw std::runtime_error("add-transaction parse returned no body");

    // Starts from what earlier attempts have written, so materializePending can go on from there.
    auto journal = std::make_shared<MaterializeJournal>(progress->journal);
    // The service may be destroyed while a write is awaited, so the callback holds a guarded
    // pointer instead of this.
    QPointer<PendingChatParseService> self = this;
    SaveJournal save = [self, localId, progress](const MaterializeJournal& written) {
        // Throwing tells the writer that its step was not recorded; a silent return would look
        // like a successful save.
        if (!self) throw std::runtime_error("the queue has gone");
        progress->journal = written;
        self->saveProgress(localId, *progress);
    };
    // A photo's message is its address.
    const std::optional<QString> messageText = imageUrl ? imageUrl : std::optional<QString>(message);
    const bool isAudio = item.source == PendingSource::voice;
    // A failure here leaves the method before the streak day is recorded. If recording the day
    // fails instead, the item still counts as failed, and its next attempt passes in the saved
    // journal.
    co_await TransactionActionService::materializePending(*reply, messageText, item.walletId, imageUrl, isAudio, journal,
                                                          save);
    // The entry was made when the message was queued: that day is the one logged.
    co_await StreakRewardService::recordLogDay(QDateTime::fromMSecsSinceEpoch(item.createdAtMs));
    // Not awaited, so the item is finished without waiting for this sync.
    startTask(DovraIslandService::syncAfterLog(), QStringLiteral("[DovraIsland]"));
}
