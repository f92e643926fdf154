#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The tap area over a page's currency display that opens the currency sheet. The
// choice becomes the app state's working currency (which the page shows and saves)
// and the code the next opening marks.
class CurrencyPickerv2State : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString selectedCurrency READ selectedCurrency WRITE setSelectedCurrency NOTIFY selectedCurrencyChanged)
public:
    using QObject::QObject;

    QString selectedCurrency() const { return _selectedCurrency; }
    void setSelectedCurrency(const QString& code);

    // The sheet's entry (code, symbol): kept, and written to the app state, which tells
    // its listeners.
    Q_INVOKABLE void choose(const QVariantMap& entry);

signals:
    void selectedCurrencyChanged();

private:
    QString _selectedCurrency;
};
