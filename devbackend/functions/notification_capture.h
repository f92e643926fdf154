#pragma once

#include <QJsonObject>

#include "core/caller.h"
#include "core/database.h"
#include "functions/exchange_rate_book.h"

// The stand-in for "notification-capture-v1": reads a payment notification of a bank
// or wallet app ({app, title, text, date, currency?, wallet_id?, categoryListExpense?,
// categoryListIncome?}) with the chat parser's rules. A notification with an amount is
// a transaction; given a wallet of the caller, it also waits in that wallet's
// capture_inbox for the user to confirm.
//
// Reply: {"is_transaction": bool, "state": "parsed" | "notTransaction",
//         "transaction": {item, amount, type, date, category_id, ...} | null,
//         "inbox_id": id | null}
class NotificationCapture {
public:
    NotificationCapture(Database& db, ExchangeRateBook& rates) : db_(db), rates_(rates) {}

    QJsonObject reply(const Caller& caller, const QJsonObject& request);

private:
    Database& db_;
    ExchangeRateBook& rates_;
};
