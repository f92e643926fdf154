/*
 * Converts bank accounts between the service's JSON and a value with four optional texts, and
 * prepares them for a selection list. Absent fields stay absent on reading and become JSON null on
 * writing. The selection check and the masked label both work on the trimmed account number, while
 * toJson() writes the number as it is held.
 */
#include "services/bank_sync/bank_account_option.h"

#include <QStringList>
#include <stdexcept>

#include "services/bank_sync/bank_reply_fields.h"

namespace {

// An explicit null keeps the key in the object, so toJson() writes the same four keys for every
// account.
QJsonValue orNull(const std::optional<QString>& text) { return text ? QJsonValue(*text) : QJsonValue(QJsonValue::Null); }

QString trimmedNumber(const std::optional<QString>& number) { return number.value_or(QString()).trimmed(); }

}  // namespace

BankAccountOption BankAccountOption::fromJson(const QJsonObject& account) {
    using BankReplyFields::textForm;
    return {textForm(account, QStringLiteral("account_number")), textForm(account, QStringLiteral("account_name")),
            textForm(account, QStringLiteral("fi_id")), textForm(account, QStringLiteral("fi_name"))};
}

QList<BankAccountOption> BankAccountOption::listFromJson(const QJsonArray& accounts) {
    QList<BankAccountOption> out;
    for (const QJsonValue& account : accounts) {
        // One malformed entry rejects the whole list; the caller gets an exception, not a
        // shortened list.
        if (!account.isObject()) throw std::runtime_error("bank reply: an account is not an object");
        out.append(fromJson(account.toObject()));
    }
    return out;
}

QJsonObject BankAccountOption::toJson() const {
    QJsonObject o;
    o.insert(QStringLiteral("account_number"), orNull(accountNumber));
    o.insert(QStringLiteral("account_name"), orNull(accountName));
    o.insert(QStringLiteral("fi_id"), orNull(fiId));
    o.insert(QStringLiteral("fi_name"), orNull(fiName));
    return o;
}

// A number made only of spaces counts as missing.
bool BankAccountOption::isSelectable() const { return !trimmedNumber(accountNumber).isEmpty(); }

QString BankAccountOption::masked() const {
    const QString number = trimmedNumber(accountNumber);
    // For bank "My Bank", number "12345678" gives the name, a space, four dots and "5678". A
    // number of four characters or fewer appears whole after the dots.
    const QString lastFour = number.size() > 4 ? number.right(4) : number;
    QStringList parts;
    if (fiName && !fiName->isEmpty()) parts << *fiName;
    // Four middle dots stand for the hidden digits.
    if (!lastFour.isEmpty()) parts << QStringLiteral("\u00B7\u00B7\u00B7\u00B7") + lastFour;
    // Joining the parts avoids a stray space when the bank name or number is missing; without both
    // the label is empty.
    return parts.join(QLatin1Char(' '));
}
