/*
 * Writes each JSON transaction as one line of fixed form, checking the type of every field so that
 * a missing or mistyped one gets a default.
 */
#include "kivo/custom_functions/clean_finverse_transaction.h"

#include <QJsonObject>
#include <QStringList>

#include "kivo/custom_functions/number_text.h"

namespace {

QString cleanDescription(const QJsonValue& value) {
    QString text = value.isString() ? value.toString() : QString();
    for (QChar& c : text)
        if (c == u'\r' || c == u'\n' || c == u'"') c = u' ';
    return text.trimmed();
}

QString cleanLine(const QJsonObject& transaction, QDate today) {
    // A missing or non-object amount becomes an empty object, so the line reads 0, USD and Income.
    const QJsonObject amount = transaction.value(QLatin1String("amount")).toObject();
    const QJsonValue value = amount.value(QLatin1String("value"));
    // Only a JSON number counts; a number written as a string gives 0.
    const double number = value.isDouble() ? value.toDouble() : 0;
    const QJsonValue currency = amount.value(QLatin1String("currency"));
    const QJsonValue posted = transaction.value(QLatin1String("posted_date"));
    const QString date = posted.isString() ? posted.toString() : today.toString(QStringLiteral("yyyy-MM-dd"));
    // One arg call with all the texts fills the places in a single pass, so a "%2" inside a
    // description stays as it is. Chained calls would replace it.
    return QStringLiteral("(description: %1, amount: %2, currency: %3, date: %4, type: %5)")
        .arg(cleanDescription(transaction.value(QLatin1String("description"))), shortestNumberText(number),
             currency.isString() ? currency.toString() : QStringLiteral("USD"), date,
             number < 0 ? QStringLiteral("Expense") : QStringLiteral("Income"));
}

}  // namespace

std::optional<QString> cleanFinverseTransaction(const std::optional<QJsonArray>& transactions, QDate today) {
    if (!transactions) return std::nullopt;
    QStringList lines;
    // An element that is not an object still gives a line, made of defaults.
    for (const QJsonValue& transaction : *transactions) lines << cleanLine(transaction.toObject(), today);
    return lines.join(u' ');
}
