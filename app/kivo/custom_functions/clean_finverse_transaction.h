#pragma once

#include <QDate>
#include <QJsonArray>
#include <QString>
#include <optional>

// Bank-data transactions as one text for the transaction parser: each becomes
// "(description: D, amount: A, currency: C, date: P, type: T)", joined by blanks.
// D has its line breaks and double quotes blanked and is trimmed; A is the amount's
// "value" as a number text (0 when missing); C its "currency" ("USD" when missing);
// P the "posted_date" as given, else `today` as "yyyy-MM-dd"; T "Expense" below zero,
// else "Income". No list gives no text; an empty list the empty text.
std::optional<QString> cleanFinverseTransaction(const std::optional<QJsonArray>& transactions, QDate today);
