/*
 * Cuts arriving bytes into lines and gathers their rows into checkpoints. feed keeps an unfinished
 * last line in buffer_, while handleLine collects rows in pending_ until a checkpoint_complete
 * message hands them over. This state outlives each call, so chunks must be fed in the order they
 * arrived.
 */
#include "platform/sync_client/sync_stream_parser.h"

#include <QJsonDocument>
#include <QJsonObject>

QList<SyncStreamParser::Checkpoint> SyncStreamParser::feed(const QByteArray& bytes) {
    QList<Checkpoint> done;
    buffer_.append(bytes);
    qsizetype start = 0;
    for (;;) {
        const qsizetype end = buffer_.indexOf('\n', start);
        if (end < 0) break;
        // Trimming also removes the carriage return of a CRLF ending; blank lines are skipped
        // without counting as malformed.
        const QByteArray line = buffer_.mid(start, end - start).trimmed();
        start = end + 1;
        if (!line.isEmpty()) handleLine(line, done);
    }
    // Only the consumed part goes: after "a\nb", start is 2 and "b" waits for its newline.
    buffer_.remove(0, start);
    return done;
}

void SyncStreamParser::handleLine(const QByteArray& line, QList<Checkpoint>& done) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        ++malformed_;
        return;
    }
    const QJsonObject message = doc.object();
    const QString type = message.value(QStringLiteral("type")).toString();
    if (type == QLatin1String("data")) {
        const QString op = message.value(QStringLiteral("op")).toString();
        const QString table = message.value(QStringLiteral("table")).toString();
        const QJsonValue id = message.value(QStringLiteral("id"));
        // A numeric id becomes text, 42 giving "42"; a missing one gives an empty string and is
        // rejected below.
        const QString idText = id.isDouble() ? QString::number(id.toInteger()) : id.toString();
        if (table.isEmpty() || idText.isEmpty() || (op != QLatin1String("PUT") && op != QLatin1String("DELETE"))) {
            ++malformed_;
            return;
        }
        SyncDownloadOp downloaded;
        downloaded.kind = op == QLatin1String("PUT") ? SyncDownloadOp::Kind::Put : SyncDownloadOp::Kind::Delete;
        downloaded.table = table;
        downloaded.id = idText;
        downloaded.data = message.value(QStringLiteral("data")).toObject();
        pending_.append(downloaded);
    } else if (type == QLatin1String("checkpoint_complete")) {
        const QJsonValue cp = message.value(QStringLiteral("checkpoint"));
        done.append({cp.isDouble() ? QString::number(cp.toInteger()) : cp.toString(), std::move(pending_),
                     resetPending_});
        // Puts the moved-from list back into a known empty state for the next checkpoint.
        pending_.clear();
        resetPending_ = false;
    } else if (type == QLatin1String("reset")) {
        // What came before the reset belongs to the forgotten history.
        pending_.clear();
        // Stays set until the next checkpoint_complete, however many rows or calls lie between.
        resetPending_ = true;
    }
}
