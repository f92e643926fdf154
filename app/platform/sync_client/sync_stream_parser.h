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
//   {"type":"reset"}: the server no longer knows our checkpoint; the snapshot that
//   follows replaces every downloaded row (rows deleted meanwhile can't be named).
//   {"type":"keepalive"} and other types are ignored.
// Bytes arrive in arbitrary chunks; complete checkpoints come out whole.
class SyncStreamParser {
public:
    struct Checkpoint {
        QString checkpoint;
        QList<SyncDownloadOp> ops;
        bool replacesAll = false;  // set on the first checkpoint after a reset
    };

    // Feeds bytes; returns the checkpoints completed by them, in order. Malformed
    // lines are skipped (and counted) rather than stopping the stream.
    QList<Checkpoint> feed(const QByteArray& bytes);
    int malformedLines() const { return malformed_; }

private:
    void handleLine(const QByteArray& line, QList<Checkpoint>& done);

    QByteArray buffer_;
    QList<SyncDownloadOp> pending_;
    bool resetPending_ = false;
    int malformed_ = 0;
};
