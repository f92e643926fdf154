/*
 * Derives the repeatable keys of a reply's rows and converts the journal to and from JSON. Each
 * key is a name-based UUID of the seed plus a suffix, so the same seed gives the same keys after a
 * restart. The id lists are indexed like the reply's transactions, with an empty entry for a row
 * not noted yet.
 */
#include "services/transaction_action/materialize_journal.h"

#include <QJsonArray>

namespace {

// The namespace of the keys of replayed rows.
const QUuid kReplayNamespace(QStringLiteral("6f1c1f9e-3b7a-4c55-9a2e-5d0c3e7b8a41"));

QJsonValue orNull(const std::optional<qint64>& v) { return v ? QJsonValue(*v) : QJsonValue(QJsonValue::Null); }

// Anything but a JSON number, such as null, a string or a missing key, reads as no id. The id
// passes through a double, which is exact up to 2^53.
std::optional<qint64> optionalId(const QJsonValue& v) {
    return v.isDouble() ? std::optional<qint64>(qint64(v.toDouble())) : std::nullopt;
}

// An unset id is written as null instead of being dropped, because position is meaning: 12, none,
// 15 becomes [12,null,15] and reads back with 15 still at index 2.
QJsonArray idArray(const QList<std::optional<qint64>>& ids) {
    QJsonArray array;
    for (const auto& id : ids) array.append(orNull(id));
    return array;
}

QList<std::optional<qint64>> idList(const QJsonValue& v) {
    QList<std::optional<qint64>> ids;
    for (const QJsonValue& id : v.toArray()) ids.append(optionalId(id));
    return ids;
}

// A version 5 UUID depends only on namespace and name. Changing the namespace or a suffix below
// would give rows already stored under a saved seed new keys, and a retry would write them again.
QString keyOf(const QString& name) {
    return QUuid::createUuidV5(kReplayNamespace, name).toString(QUuid::WithoutBraces);
}

}  // namespace

// For seed "s" and index 2 the hashed name is "s:2", while the card of the same transaction uses
// "s:chat:card:2".
QString MaterializeJournal::clientUuid(int index) const { return keyOf(seed + QLatin1Char(':') + QString::number(index)); }

QString MaterializeJournal::userRowKey() const { return keyOf(seed + QStringLiteral(":chat:user")); }

QString MaterializeJournal::answerRowKey() const { return keyOf(seed + QStringLiteral(":chat:answer")); }

QString MaterializeJournal::placeholderKey() const { return keyOf(seed + QStringLiteral(":chat:placeholder")); }

QString MaterializeJournal::cardKey(int index) const {
    return keyOf(seed + QStringLiteral(":chat:card:") + QString::number(index));
}

QJsonObject MaterializeJournal::toJson() const {
    QJsonObject json;
    json.insert(QStringLiteral("seed"), seed);
    json.insert(QStringLiteral("userRowId"), orNull(userRowId));
    json.insert(QStringLiteral("inputIds"), idArray(inputIds));
    json.insert(QStringLiteral("cardIds"), idArray(cardIds));
    json.insert(QStringLiteral("answerRowId"), orNull(answerRowId));
    return json;
}

// Tolerates missing fields: the seed becomes empty, the ids none and the lists empty.
// materializePending gives an empty seed a new value and pads short lists.
MaterializeJournal MaterializeJournal::fromJson(const QJsonObject& json) {
    MaterializeJournal j;
    j.seed = json.value(QStringLiteral("seed")).toString();
    j.userRowId = optionalId(json.value(QStringLiteral("userRowId")));
    j.inputIds = idList(json.value(QStringLiteral("inputIds")));
    j.cardIds = idList(json.value(QStringLiteral("cardIds")));
    j.answerRowId = optionalId(json.value(QStringLiteral("answerRowId")));
    return j;
}
