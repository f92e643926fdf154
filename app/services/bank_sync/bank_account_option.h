#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

// One bank account a link offers, as the backend describes it. The account's currency,
// when sent, is not kept.
struct BankAccountOption {
    std::optional<QString> accountNumber;
    std::optional<QString> accountName;
    std::optional<QString> fiId;
    std::optional<QString> fiName;

    // Each field is the text form of its value; a number stays its digits.
    static BankAccountOption fromJson(const QJsonObject& account);
    // Every element must be an object.
    static QList<BankAccountOption> listFromJson(const QJsonArray& accounts);
    // The four fields as they are, nulls included: what confirm sends back.
    QJsonObject toJson() const;

    // Only an account with a number can be connected.
    bool isSelectable() const;
    // "Demo Bank ····6789": the institution and the number's last four digits, each
    // left out when empty.
    QString masked() const;
};
