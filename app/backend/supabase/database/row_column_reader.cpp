#include "backend/supabase/database/row_column_reader.h"

RowColumnReader::RowColumnReader(QList<QLatin1StringView> columns) : places_(columns.size(), -1) {
    for (const QLatin1StringView name : columns) columns_.append(QString(name));
}

void RowColumnReader::setRow(const SupabaseDataRow& row) {
    row_ = row.typedRow().isNull() ? TypedRows::fromJson({row.data()}).at(0) : row.typedRow();
    values_ = row_.values();
    if (row_.sharesColumnsWith(placesFrom_)) return;
    for (qsizetype c = 0; c < columns_.size(); ++c) places_[c] = row_.columnIndex(columns_[c]);
    placesFrom_ = row_;
}
