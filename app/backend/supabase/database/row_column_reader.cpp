#include "backend/supabase/database/row_column_reader.h"

RowColumnReader::RowColumnReader(QList<QLatin1StringView> columns)
    : places_(columns.size(), -1), jsonValues_(columns.size()), jsonStamps_(columns.size(), 0) {
    for (const QLatin1StringView name : columns) columns_.append(QString(name));
}

void RowColumnReader::setRow(const SupabaseDataRow& row) {
    readsJson_ = row.typedRow().isNull();
    if (readsJson_) {
        json_ = &row.data();
        ++jsonRow_;
        return;
    }
    row_ = row.typedRow();
    values_ = row_.values();
    if (row_.sharesColumnsWith(placesFrom_)) return;
    for (qsizetype c = 0; c < columns_.size(); ++c) places_[c] = row_.columnIndex(columns_[c]);
    placesFrom_ = row_;
}

const SqlValue& RowColumnReader::jsonValue(qsizetype column) const {
    if (jsonStamps_[column] != jsonRow_) {
        jsonValues_[column] = sqlValueOf(json_->value(columns_[column]));
        jsonStamps_[column] = jsonRow_;
    }
    return jsonValues_[column];
}
