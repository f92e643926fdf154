#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <functional>
#include <optional>

#include "kivo/internationalization/ff_localizations.h"

// The money-amount field's behaviour: the integer part is grouped with "," every
// three digits while the user types, one decimal point is kept, the caret keeps its
// distance from the end, and the plain number text (no commas) is handed on: to the
// page through valueEdited, and, while writesGlobalValue is on, into the app state's
// amountText. Pages read the amount they were handed, never the app state's.
// Input is never rejected: other characters are dropped, a comma typed last acts as
// the decimal point, an integer part too long for 64 bits becomes 0.
class CommaTextFieldState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(bool writesGlobalValue READ writesGlobalValue WRITE setWritesGlobalValue NOTIFY writesGlobalValueChanged)
    Q_PROPERTY(QString text READ text NOTIFY textReplaced)
public:
    explicit CommaTextFieldState(QObject* parent = nullptr) : QObject(parent) {}

    QString value() const { return value_; }
    // A value from the page is shown (caret at the end) but not stored or echoed back.
    void setValue(const QString& value);
    bool writesGlobalValue() const { return writesGlobalValue_; }
    void setWritesGlobalValue(bool writes);
    QString text() const { return text_; }

    // Runs on every change of the field: typing, deleting, pasting and caret moves.
    Q_INVOKABLE void handleTextChanged(const QString& raw, int selectionEnd);

    // Grouping of the number part of any text ("1234.5" -> "1,234.5"); empty when no
    // digit or point is left.
    static QString formatNumberPart(const QString& input);
    // A page-supplied value: commas removed, then formatted.
    static QString formatNumber(const QString& value);

signals:
    void valueChanged();
    void writesGlobalValueChanged();
    // The field must show this text with the caret there (the view applies it).
    void textReplaced(const QString& text, int caret);
    // The plain number text after each change; the page's onValueChanged.
    void valueEdited(const QString& plainText);

private:
    void replace(const QString& text, int caret);
    void store(const QString& plain);

    QString value_;
    bool valueSet_ = false;
    bool writesGlobalValue_ = true;
    bool updating_ = false;
    QString text_;
    std::optional<std::pair<QString, int>> echo_;
};

// The shared validator of required amounts: nothing when the text has content,
// otherwise "Enter an amount." in the app's language.
std::optional<QString> amountRequiredError(const std::optional<QString>& text,
                                           const FFLocalizations& localizations = FFLocalizations::of());
