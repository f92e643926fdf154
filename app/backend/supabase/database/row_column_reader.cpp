/*
 * Points the reader at one row at a time. A JSON row has its chosen columns converted up front,
 * while a typed row is only referenced, its column places being looked up again when it does not
 * share columns with the row they came from.
 */
#include "backend/supabase/database/row_column_reader.h"

#include "platform/sqlite/sql_value_from_json.h"

RowColumnReader::RowColumnReader(QList<QLatin1StringView> columns) : names_(columns), places_(columns.size(), -1) {
    for (const QLatin1StringView name : columns) columns_.append(QString(name));
}

void RowColumnReader::setRow(const SupabaseDataRow& row) {
    readsJson_ = row.typedRow().isNull();
    if (readsJson_) {
        const QJsonObject& data = row.data();
        jsonValues_.resize(size_t(names_.size()));
        for (qsizetype c = 0; c < names_.size(); ++c) jsonValues_[size_t(c)] = sqlValueFromJson(data.value(names_[c]));
        return;
    }
    row_ = row.typedRow();
    // Taken from row_, not from the argument, so the pointer lasts as long as the reader keeps
    // that row.
    values_ = row_.values();
    if (row_.sharesColumnsWith(placesFrom_)) return;
    for (qsizetype c = 0; c < columns_.size(); ++c) places_[c] = row_.columnIndex(columns_[c]);
    placesFrom_ = row_;
}
