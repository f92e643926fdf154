#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUuid>
#include <functional>
#include <optional>

// What writing one parsed reply has stored so far, kept by the caller across attempts
// and restarts so that a retry writes nothing twice. A row whose insert may have landed
// just before the writer stopped is found again: a transaction by its client_uuid
// (derived from `seed` and its index), a transaction card by the transaction it carries,
// the user's message and the plain answer by their text among the wallet's messages
// newer than the one that was newest just before the insert (noted first).
struct MaterializeJournal {
    QString seed;
    std::optional<qint64> userRowId;
    std::optional<qint64> userRowAfterId;
    QList<std::optional<qint64>> inputIds;
    QList<std::optional<qint64>> cardIds;
    std::optional<qint64> answerRowId;
    std::optional<qint64> answerAfterId;

    // The client_uuid of the seed's transaction at the index: the same on every attempt.
    QString clientUuid(int index) const;

    QJsonObject toJson() const;
    static MaterializeJournal fromJson(const QJsonObject& json);
};

// Stores the journal; throws when it cannot, so nothing is written that would be
// forgotten.
using SaveJournal = std::function<void(const MaterializeJournal&)>;
