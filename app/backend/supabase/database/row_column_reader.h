#pragma once

#include <QJsonObject>
#include <QLatin1StringView>
#include <QList>

#include "backend/supabase/database/supabase_data_row.h"
#include "platform/sqlite/typed_rows.h"

// Reads chosen columns from the rows of one delivery by their place: where each column
// sits is found once for the rows of one result, not by name in every row. Rows of the
// local database are read as they come; of a backend row (JSON) a column is looked up
// by name and typed when it is first asked for, so a reader that skips a row after one
// column pays for that column only.
class RowColumnReader {
public:
    // The columns, by the positions value() is asked for.
    explicit RowColumnReader(QList<QLatin1StringView> columns);

    // Makes `row` the row that value() reads (a backend row is read in place: it must
    // outlive the reading).
    void setRow(const SupabaseDataRow& row);
    // The row's value of the column at `column` in the constructor's list; null when
    // the row lacks it, as a lookup by name gives.
    const SqlValue& value(qsizetype column) const {
        if (readsJson_) return jsonValue(column);
        const int place = places_[column];
        return place < 0 ? null_ : values_[place];
    }

private:
    const SqlValue& jsonValue(qsizetype column) const;

    static inline const SqlValue null_;
    QList<QString> columns_;
    QList<int> places_;
    TypedRow row_;
    const SqlValue* values_ = nullptr;  // row_'s
    TypedRow placesFrom_;  // a row of the result whose places places_ holds
    // A backend row: its object, and the columns typed from it so far (those whose
    // stamp is the row's).
    bool readsJson_ = false;
    const QJsonObject* json_ = nullptr;
    quint64 jsonRow_ = 0;
    mutable QList<SqlValue> jsonValues_;
    mutable QList<quint64> jsonStamps_;
};
