/*
 * Builds InputViewRow objects straight from JSON, with no database involved. The expense, income
 * and transfer helpers pass their columns to listRow, which lays them over wallet defaults, so a
 * row has its wallet columns even when the caller names none.
 */
#pragma once

#include <QJsonObject>

#include "backend/supabase/database/tables/input_view.h"

// Rows of input_view as the feed delivers them, for the list tests.
inline InputViewRow listRow(QJsonObject values) {
    QJsonObject row{{"wallet_id", 1},
                    {"wallet_currency_code", "USD"},
                    {"wallet_currency_symbol", "$"},
                    {"wallet_member_count", 1}};
    // insert replaces a key already present, so the caller's value wins: a wallet_id of 2 replaces
    // the default 1 while the currency stays USD.
    for (auto it = values.begin(); it != values.end(); ++it) row.insert(it.key(), it.value());
    return InputViewRow(row);
}

inline InputViewRow expenseRow(qint64 id, const QString& date, double amount, const QString& item = "Coffee") {
    return listRow({{"id", id}, {"type", "Expense"}, {"category_type", "Expense"}, {"category_title", "Food"},
                    {"item", item}, {"amount", amount}, {"date", date}});
}

inline InputViewRow incomeRow(qint64 id, const QString& date, double amount) {
    return listRow({{"id", id}, {"type", "Income"}, {"category_type", "Income"}, {"category_title", "Salary"},
                    {"item", "Pay"}, {"amount", amount}, {"date", date}});
}

// One leg of a transfer from wallet `from` to wallet `to`, as seen in `wallet`.
inline InputViewRow transferLeg(qint64 id, qint64 other, qint64 wallet, qint64 from, qint64 to, const QString& date,
                                double amount) {
    // A full transfer takes two calls with id and other swapped, such as 7, 8 and then 8, 7, with
    // from and to unchanged.
    return listRow({{"id", id}, {"type", "Transfer"}, {"wallet_id", wallet}, {"source_wallet_id", from},
                    {"destination_wallet_id", to}, {"source_wallet_name", "Main"}, {"destination_wallet_name", "Trip"},
                    {"linking_transfer_id", other}, {"item", "Move"}, {"amount", amount}, {"date", date}});
}
