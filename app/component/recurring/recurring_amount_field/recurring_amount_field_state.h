#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The amount input of the recurring forms with the currency the amount is typed in.
// The form owns that currency: it hands it in as `entryCurrency` ("" for the wallet's
// own) and stores what `entryCurrencyChosen` tells. A switch of currency converts what
// was typed, so it keeps its worth; while the currency is not the wallet's, `noteText`
// tells what the amount is worth in the wallet's currency at today's rate.
class RecurringAmountFieldState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString entryCurrency READ entryCurrency WRITE setEntryCurrency NOTIFY displayChanged)
    Q_PROPERTY(QString initialAmountText READ initialAmountText WRITE setInitialAmountText NOTIFY amountTextChanged)
    // What the input shows: the initial text, or the converted amount after a switch.
    Q_PROPERTY(QString amountText READ amountText NOTIFY amountTextChanged)
    Q_PROPERTY(QString chipCode READ chipCode NOTIFY displayChanged)
    Q_PROPERTY(QString hintText READ hintText NOTIFY displayChanged)
    Q_PROPERTY(QString noteText READ noteText NOTIFY displayChanged)
public:
    explicit RecurringAmountFieldState(QObject* parent = nullptr);

    QString entryCurrency() const { return entryCurrency_; }
    void setEntryCurrency(const QString& code);
    QString initialAmountText() const { return initialAmountText_; }
    void setInitialAmountText(const QString& text);
    QString amountText() const { return amountText_; }
    QString chipCode() const;
    QString hintText() const;
    QString noteText() const;

    // The chip's tap: asks the view for the currency sheet with the current currency marked.
    Q_INVOKABLE void pickCurrency();
    // The input's plain text after each change.
    Q_INVOKABLE void amountTyped(const QString& plainText);
    // The sheet's pick (the code in any case).
    Q_INVOKABLE void currencyPicked(const QString& code);

    bool isForeign() const;
    double typedAmount() const;

signals:
    void displayChanged();
    void amountTextChanged();
    void currencySheetRequested(const QString& markedCode);
    // The newly chosen entry currency, "" for the wallet's own.
    void entryCurrencyChosen(const QString& code);
    // A switch of currency converted the amount to this plain text; the input shows it
    // without telling it as typed, so the form hears of it here.
    void amountConverted(const QString& plainText);

private:
    QString entryCurrency_;
    QString initialAmountText_;
    QString amountText_;
    // What the input holds now: the initial text, then what was typed or converted.
    QString typedText_;
    bool initialTaken_ = false;
};
