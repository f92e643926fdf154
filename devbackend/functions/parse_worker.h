#pragma once

#include <QJsonObject>

#include "functions/transaction_parser.h"

// The stand-in for the transaction-parse worker of the older bank import: reads the
// bank lines "(description: D, amount: A, currency: C, date: P, type: T)" of the
// request's content and answers one transaction for each, in the chat parser's reply
// form, its category chosen from the request's lists by the rule-based parser.
class ParseWorker {
public:
    explicit ParseWorker(const TransactionParser& parser) : parser_(parser) {}

    QJsonObject reply(const QJsonObject& request) const;

private:
    const TransactionParser& parser_;
};
