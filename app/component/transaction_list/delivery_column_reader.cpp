/*
 * Remembers at which position each wanted column sits in a row's sorted keys, so that reading a
 * value is an index step instead of a key search. setRow() must run before value(), and the row
 * given to it must stay alive and unchanged while value() is used, since first_ points into it.
 */
#include "component/transaction_list/delivery_column_reader.h"

DeliveryColumnReader::DeliveryColumnReader(QList<QLatin1StringView> columns)
    : columns_(std::move(columns)), places_(columns_.size(), -1) {}

void DeliveryColumnReader::setRow(const QJsonObject& row) {
    // A map over the same stored keys and values (no copy), whose keys compare
    // without being made into texts.
    const QCborMap keys = QCborMap::fromJsonObject(row);
    if (!learnt_ || !hasLearntLayout(keys)) learnLayout(row);
    first_ = row.constBegin();
}

bool DeliveryColumnReader::hasLearntLayout(const QCborMap& keys) const {
    if (keys.size() != layoutKeys_.size()) return false;
    qsizetype i = 0;
    for (auto it = keys.constBegin(); it != keys.constEnd(); ++it, ++i) {
        if (!((*it).first == layoutKeys_[i])) return false;
    }
    return true;
}

void DeliveryColumnReader::learnLayout(const QJsonObject& row) {
    const QCborMap keys = QCborMap::fromJsonObject(row);
    layoutKeys_.clear();
    layoutKeys_.reserve(keys.size());
    for (auto it = keys.constBegin(); it != keys.constEnd(); ++it) layoutKeys_.append(QCborValue((*it).first));
    for (qsizetype c = 0; c < columns_.size(); ++c) {
        // The place is an offset from the row's first entry: with the keys amount, id, type, the
        // column "id" gets 1.
        const auto found = row.constFind(columns_[c]);
        places_[c] = found == row.constEnd() ? -1 : found - row.constBegin();
    }
    learnt_ = true;
}

QJsonValue DeliveryColumnReader::value(qsizetype column) const {
    const qsizetype place = places_[column];
    if (place < 0) return QJsonValue(QJsonValue::Undefined);
    return (first_ + place).value();
}
