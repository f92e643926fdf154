#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

#include "services/transaction_action/materialize_journal.h"

// How far the replay of one queued item has come: the photo's address once uploaded, the
// voice note's transcript once known, the parser's reply once read (a second parse may
// answer otherwise, and the journal counts the transactions of this one), and what
// writing the reply has stored.
struct PendingChatProgress {
    std::optional<QString> imageUrl;
    std::optional<QString> transcript;
    std::optional<QJsonObject> reply;
    MaterializeJournal journal;

    QJsonObject toJson() const;
    static PendingChatProgress fromJson(const QJsonObject& json);
};
