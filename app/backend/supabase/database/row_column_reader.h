#pragma once

#include <QLatin1StringView>
#include <QList>

#include "backend/supabase/database/supabase_data_row.h"
#include "platform/sqlite/typed_rows.h"

// Reads chosen columns from the rows of one delivery by their place: where each column
// sits is found once for the rows of one result, not by name in every row. Rows of the
// local database are read as they come; a backend row (JSON) is typed here, once.
class RowColumnReader {
public:
    // The columns, by the positions value() is asked for.
    explicit RowColumnReader(QList<QLatin1StringView> columns);

    // Makes `row` the row that value() reads.
    void setRow(const SupabaseDataRow& row);
    // The row's value of the column at `column` in the constructor's list; null when
    // the row lacks it, as a lookup by name gives.
    const SqlValue& value(qsizetype column) const {
        const int place = places_[column];
        return place < 0 ? null_ : values_[place];
    }

private:
    static inline const SqlValue null_;
    QList<QString> columns_;
    QList<int> places_;
    TypedRow row_;
    const SqlValue* values_ = nullptr;  // row_'s
    TypedRow placesFrom_;  // a row of the result whose places places_ holds
};
