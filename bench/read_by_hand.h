#pragma once

// The floor of reading a delivery's typed rows: each column a list entry takes, its
// place found once, copied out of each row by hand into a row of values.
#include <QList>
#include <vector>

#include "backend/supabase/database/tables/input_view.h"

inline QList<std::vector<SqlValue>> readEveryListColumnByHand(const QList<InputViewRow>& rows) {
    static const char* const kListColumns[] = {
        "id", "type", "category_type", "category_title", "category_id", "subcategory_title", "subcategory_id", "item",
        "note", "icon_image_url", "image_url", "amount", "original_amount", "original_currency", "date", "wallet_id",
        "wallet_name", "wallet_currency_code", "wallet_currency_symbol", "wallet_member_count", "user_name",
        "source_wallet_id", "source_wallet_name", "destination_wallet_id", "destination_wallet_name", "savings_title",
        "savings_type", "debt_title", "challenge_id", "loan_title", "loan_id", "linking_loan_id", "linking_savings_id",
        "linking_debt_id", "linking_transfer_id"};
    std::vector<int> places;
    for (const char* name : kListColumns) places.push_back(rows.first().typedRow().columnIndex(QString::fromLatin1(name)));
    QList<std::vector<SqlValue>> out(rows.size());
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const TypedRow& row = rows[r].typedRow();
        out[r].reserve(places.size());
        for (const int place : places) out[r].push_back(row.value(place));
    }
    return out;
}
