#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The line under a transaction row that shows the amount as it was typed in a foreign
// currency ("10.5 EUR" under a row kept in a USD wallet). Lists ask shows() whether a
// row gets the line; OriginalAmountLine.qml draws it through the same rules.
class OriginalAmountLine : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(OriginalAmountRules)
    QML_SINGLETON
public:
    explicit OriginalAmountLine(QObject* parent = nullptr) : QObject(parent) {}

    // True when there is an amount and a non-empty currency that differs, ignoring
    // case, from the wallet's (an absent wallet currency counts as "").
    static bool shows(std::optional<double> originalAmount, const std::optional<QString>& originalCurrency,
                      const std::optional<QString>& walletCurrency);
    // The full amount with the upper-case code after it, grouped by the user's
    // separator choice; the user's short form and symbol position do not apply.
    static QString text(double originalAmount, const QString& originalCurrency);

    // The same for QML, where null or undefined stand for an absent value.
    Q_INVOKABLE bool showsFor(const QVariant& originalAmount, const QVariant& originalCurrency,
                              const QVariant& walletCurrency) const;
    Q_INVOKABLE QString textFor(const QVariant& originalAmount, const QVariant& originalCurrency) const;
};
