#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUuid>
#include <functional>
#include <optional>

// What writing one parsed reply has stored so far, kept by the caller across attempts
// and restarts so that a retry writes nothing twice. Every row carries a key derived
// from `seed`, the same on every attempt, so a row whose insert landed unnoticed (its
// reply lost, the request sent again) is refused and found again: a transaction by its
// client_uuid, a chat row by its client_key.
struct MaterializeJournal {
    QString seed;
    std::optional<qint64> userRowId;
    QList<std::optional<qint64>> inputIds;
    QList<std::optional<qint64>> cardIds;
    std::optional<qint64> answerRowId;

    // The client_uuid of the seed's transaction at the index.
    QString clientUuid(int index) const;
    // The client_key of the seed's chat rows: the user's message, the plain answer, the
    // card of the transaction at the index, and the chat page's waiting bubble.
    QString userRowKey() const;
    QString answerRowKey() const;
    QString placeholderKey() const;
    QString cardKey(int index) const;

    QJsonObject toJson() const;
    static MaterializeJournal fromJson(const QJsonObject& json);
};

// Stores the journal; throws when it cannot, so nothing is written that would be
// forgotten.
using SaveJournal = std::function<void(const MaterializeJournal&)>;
