#pragma once

#include <QJsonObject>

#include "core/database.h"
#include "functions/exchange_rate_book.h"

// A mail arriving at a wallet's capture address ("<alias>@<domain>"): its body is read
// with the chat parser's rules against the wallet's categories and currency, and each
// transaction found is written as an input row of the wallet's owner, together with a
// capture_inbox row {status "logged", source "email", parsed {"transactions": [...]}},
// all in one transaction. Reply: {"inbox_id", "transactions": count}.
class CaptureMail {
public:
    CaptureMail(Database& db, ExchangeRateBook& rates, QString domain)
        : db_(db), rates_(rates), domain_(std::move(domain)) {}

    // {to, subject, body}. An address of another domain or an unknown alias: ApiError
    // 404, and nothing is written.
    QJsonObject receive(const QJsonObject& mail);

private:
    Database& db_;
    ExchangeRateBook& rates_;
    QString domain_;
};
