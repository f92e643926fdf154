#pragma once

#include <QString>

// The sample amounts of the intro slides in one currency, already written as money,
// so each language sees a currency of its own (dong, yen, won, ...). In every set the
// month total is the sum of the four spending lines and the receipt total the sum of
// its two items.
struct IntroMoney {
    QString chatAmount;      // the bare number typed in the chat
    QString recordedAmount;  // the chat amount as money
    QString rent;
    QString utilities;
    QString diningOut;
    QString groceries;
    QString monthTotal;
    QString receiptTotal;
    QString tissues;
    QString milk;

    // The set of a language code ("vi", "ja", "zh_Hans", ...); any other, English
    // included, gets dollars.
    static const IntroMoney& of(const QString& languageCode);
};
