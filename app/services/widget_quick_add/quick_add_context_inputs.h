#pragma once

#include <QString>

// What the quick-add context takes from the app as the home page shows it: the user,
// the current wallet and the display and assistant choices. Ten of them make the
// context's signature.
struct QuickAddContextInputs {
    QString userId;
    qint64 walletId = 0;
    QString walletName;
    QString currencyCode = QStringLiteral("USD");
    QString currencySymbol = QStringLiteral("$");
    QString responseTone;
    QString mood;
    bool simpleMode = false;
    bool dotSeparator = false;
    bool currencyAfter = false;

    // From the app state and the signed-in user.
    static QuickAddContextInputs current();
    QString signature() const;
};
