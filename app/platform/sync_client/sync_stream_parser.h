#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

#include "platform/sync_client/sync_database.h"

// Reads the sync stream: newline-delimited JSON, one message per line.
//   {"type":"data","table":"input","op":"PUT","id":"...","data":{...}}
//   {"type":"data","table":"input","op":"DELETE","id":"..."}
//   {"type":"checkpoint_complete","checkpoint":"42"}
//   {"type":"keepalive"} and other types are ignored.
// Bytes arrive in arbitrary chunks; complete checkpoints come out whole.
class SyncStreamParser {
public:
    struct Checkpoint {
        QString checkpoint;
        QList<SyncDownloadOp> ops;
    };

    // Feeds bytes; returns the checkpoints completed by them, in order. Malformed
    // lines are skipped (and counted) rather than stopping the stream.
    QList<Checkpoint> feed(const QByteArray& bytes);
    int malformedLines() const { return malformed_; }

private:
    void handleLine(const QByteArray& line, QList<Checkpoint>& done);

    QByteArray buffer_;
    QList<SyncDownloadOp> pending_;
    int malformed_ = 0;
};
