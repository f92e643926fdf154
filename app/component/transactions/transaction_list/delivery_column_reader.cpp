/*
 * Reads columns by position and remembers several row layouts, so that rows of differing shapes
 * can alternate without being learnt again each time. setRow() picks or learns the layout that
 * fits and must run before value(), type() or string(), which index layouts_ with current_. The
 * row must outlive those reads, as first_ points into it.
 */
#include "component/transactions/transaction_list/delivery_column_reader.h"

DeliveryColumnReader::DeliveryColumnReader(QList<QLatin1StringView> columns) : columns_(std::move(columns)) {}

void DeliveryColumnReader::setRow(const QJsonObject& row) {
    // Set before the early returns below, since a known layout still needs the new row's start.
    first_ = row.constBegin();
    // A map over the same stored keys and values (no copy), whose keys compare
    // without being made into texts.
    const QCborMap keys = QCborMap::fromJsonObject(row);
    if (current_ >= 0 && fits(layouts_[current_], keys)) return;
    for (qsizetype i = 0; i < layouts_.size(); ++i) {
        if (i != current_ && fits(layouts_[i], keys)) {
            current_ = i;
            return;
        }
    }
    if (layouts_.size() < kMostLayouts) {
        layouts_.append(learn(row, keys));
        current_ = layouts_.size() - 1;
    } else {
        // All slots are taken, so the one after the current is overwritten, wrapping from the last
        // to 0.
        current_ = (current_ + 1) % kMostLayouts;
        layouts_[current_] = learn(row, keys);
    }
}

bool DeliveryColumnReader::fits(const Layout& layout, const QCborMap& keys) {
    // Equal sizes also keep i within layout.keys in the loop below.
    if (keys.size() != layout.keys.size()) return false;
    qsizetype i = 0;
    for (auto it = keys.constBegin(); it != keys.constEnd(); ++it, ++i) {
        if (!((*it).first == layout.keys[i])) return false;
    }
    return true;
}

DeliveryColumnReader::Layout DeliveryColumnReader::learn(const QJsonObject& row, const QCborMap& keys) const {
    Layout layout;
    layout.keys.reserve(keys.size());
    // QCborValue makes a key of its own from the map's reference, so the layout can outlive the
    // row.
    for (auto it = keys.constBegin(); it != keys.constEnd(); ++it) layout.keys.append(QCborValue((*it).first));
    layout.places.reserve(columns_.size());
    for (const QLatin1StringView column : columns_) {
        const auto found = row.constFind(column);
        layout.places.append(found == row.constEnd() ? -1 : found - row.constBegin());
    }
    return layout;
}

QJsonValue DeliveryColumnReader::value(qsizetype column) const {
    const qsizetype place = layouts_[current_].places[column];
    if (place < 0) return QJsonValue(QJsonValue::Undefined);
    return (first_ + place).value();
}

QJsonValue::Type DeliveryColumnReader::type(qsizetype column) const {
    const qsizetype place = layouts_[current_].places[column];
    if (place < 0) return QJsonValue::Undefined;
    return (first_ + place)->type();
}

QString DeliveryColumnReader::string(qsizetype column) const {
    const qsizetype place = layouts_[current_].places[column];
    if (place < 0) return QString();
    // A value that isn't a string also gives a null text, so type() is needed to tell it from a
    // missing column.
    return (first_ + place)->toString();
}
