#pragma once

// One month (May 2025) of 5,000 transactions in one wallet, newest first, as a
// delivery of the local database brings them: eight items in turn, one in nine an
// income, one in five with a note.
#include <QDate>
#include <QJsonObject>
#include <QList>
#include <QRandomGenerator>

#include "backend/supabase/database/tables/input_view.h"
#include "local_delivery.h"

constexpr int kMonthRows = 5000;

inline QList<InputViewRow> monthOfTransactions() {
    QList<QJsonObject> rows;
    rows.reserve(kMonthRows);
    QRandomGenerator rng(7);
    const char* items[] = {"Coffee", "Lunch", "Groceries", "Taxi", "Rent", "Salary", "Cinema", "Books"};
    for (int i = 0; i < kMonthRows; ++i) {
        const int day = 31 - (i * 31 / kMonthRows);
        const bool income = i % 9 == 0;
        rows.append(QJsonObject{
            {"id", i + 1},
            {"type", income ? "Income" : "Expense"},
            {"category_type", income ? "Income" : "Expense"},
            {"category_title", income ? "Salary" : "Food"},
            {"item", items[i % 8]},
            {"note", i % 5 == 0 ? "with friends" : ""},
            {"amount", 1 + rng.bounded(20000) / 100.0},
            {"date", QDate(2025, 5, day).toString(Qt::ISODate)},
            {"wallet_id", 1},
            {"wallet_name", "Main"},
            {"wallet_currency_code", "USD"},
            {"wallet_currency_symbol", "$"},
            {"wallet_member_count", 1}});
    }
    return asLocalDelivery(rows);
}
