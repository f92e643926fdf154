#pragma once

#include <QLatin1StringView>
#include <QList>
#include <vector>

#include "backend/supabase/database/supabase_data_row.h"
#include "platform/sqlite/typed_rows.h"

// Reads chosen columns from the rows of one delivery by their place: where each column
// sits is found once for the rows of one result, not by name in every row. Rows of the
// local database are read as they come; of a backend row (JSON) only the chosen columns
// are typed here, once.
class RowColumnReader {
public:
    // The columns, by the positions value() is asked for (names that outlive the reader,
    // such as literals).
    explicit RowColumnReader(QList<QLatin1StringView> columns);

    // Makes `row` the row that value() reads.
    void setRow(const SupabaseDataRow& row);
    // The row's value of the column at `column` in the constructor's list; null when
    // the row lacks it, as a lookup by name gives.
    const SqlValue& value(qsizetype column) const {
        if (readsJson_) return jsonValues_[column];
        const int place = places_[column];
        return place < 0 ? null_ : values_[place];
    }

private:
    static inline const SqlValue null_;
    QList<QLatin1StringView> names_;
    QList<QString> columns_;
    QList<int> places_;
    TypedRow row_;
    const SqlValue* values_ = nullptr;  // row_'s
    TypedRow placesFrom_;  // a row of the result whose places places_ holds
    bool readsJson_ = false;
    std::vector<SqlValue> jsonValues_;  // a backend row's chosen columns, in the constructor's order
};
