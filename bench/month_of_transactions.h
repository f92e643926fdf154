#pragma once

// One month (May 2025) of transactions in one wallet, newest first, as a delivery of
// the local database brings them: eight items in turn, one in nine an income, one in
// five with a note. A month has 5,000 of them, a heavy month ten times as many; each
// size is made once and kept.
#include <QDate>
#include <QJsonObject>
#include <QList>
#include <QRandomGenerator>
#include <map>

#include "backend/supabase/database/tables/input_view.h"
#include "local_delivery.h"

constexpr int kMonthRows = 5000;
constexpr int kHeavyMonthRows = 50000;

inline QList<InputViewRow> monthOfTransactions(int count = kMonthRows) {
    QList<QJsonObject> rows;
    rows.reserve(count);
    QRandomGenerator rng(7);
    const char* items[] = {"Coffee", "Lunch", "Groceries", "Taxi", "Rent", "Salary", "Cinema", "Books"};
    for (int i = 0; i < count; ++i) {
        const int day = 31 - (i * 31 / count);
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

// The month of `count` rows, made at the first call.
inline const QList<InputViewRow>& monthRows(int count) {
    static std::map<int, QList<InputViewRow>> made;
    auto it = made.find(count);
    if (it == made.end()) it = made.emplace(count, monthOfTransactions(count)).first;
    return it->second;
}
