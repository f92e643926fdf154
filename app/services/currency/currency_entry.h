#pragma once

#include <QList>
#include <QString>

// One currency of the list users pick from: the platform catalogue's record, also used
// for the currencies added to it.
struct CurrencyEntry {
    QString code;  // ISO 4217, upper case
    QString name;  // English
    QString symbol;
    // A code whose first two letters name a region ("USD", "AM"), the file name of a
    // flag picture ("xof.png"), or empty for none.
    QString flag;
    int numericCode = 0;
    int decimalDigits = 2;
    QString namePlural;
    bool symbolOnLeft = true;
    QString decimalSeparator = QStringLiteral(".");
    QString thousandsSeparator = QStringLiteral(",");
    bool spaceBetweenAmountAndSymbol = false;

    bool operator==(const CurrencyEntry&) const = default;
};

using CurrencyList = QList<CurrencyEntry>;
