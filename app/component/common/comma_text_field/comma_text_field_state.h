#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <functional>
#include <optional>

#include "kivo/internationalization/ff_localizations.h"

// The separators an amount field draws in one language, and the sizes of its digit
// groups ("12,34,567" in Hindi: three, then twos).
struct AmountSeparators {
    QString group = QStringLiteral(",");
    QChar decimal = QLatin1Char('.');
    int firstGroup = 3;
    int higherGroups = 3;
    // Fewer integer digits than this are not grouped (Spanish writes "1234" but "12.345").
    int minimumDigits = 4;

    static AmountSeparators of(const QString& languageCode);
    // "," groups, "." is the point: the form pages hand their amounts in.
    static AmountSeparators plain() { return {}; }
};

// The money-amount field's behaviour: the integer part is grouped in the app
// language's way while the user types, one decimal point is kept, the caret keeps its
// distance from the end, and the plain number text (digits and "."; no grouping) is
// handed on: to the page through valueEdited, and, while writesGlobalValue is on, into
// the app state's amountText. Pages read the amount they were handed, never the app
// state's. The field reads what it shows: its grouping separator (and any space) is
// never a decimal point, its decimal separator is, and so is "," or "." where the
// language does not group with it. Input is never rejected: other characters are
// dropped, an integer part too long for 64 bits becomes 0.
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

    // The plain number ("1234.5") of a text in these separators; empty when no digit or
    // point is left.
    static QString plainNumber(const QString& text, const AmountSeparators& separators);
    // A plain number drawn in these separators ("1234.5" -> "1.234,5" in Indonesian).
    static QString drawNumber(const QString& plain, const AmountSeparators& separators);
    // A page-supplied value (plain, "," grouping allowed) drawn in these separators.
    static QString formatNumber(const QString& value, const AmountSeparators& separators);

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
    static AmountSeparators shownSeparators();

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
