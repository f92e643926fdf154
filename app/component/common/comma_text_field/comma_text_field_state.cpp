#include "component/common/comma_text_field/comma_text_field_state.h"

#include <algorithm>

#include "app_state.h"
#include "l10n/transactions_strings.h"

namespace {

// Groups of three digits from the right, separated by ",", whatever the language.
QString groupThousands(qint64 number) {
    const QString digits = QString::number(number);
    QString grouped;
    for (int i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += QLatin1Char(',');
        grouped += digits[i];
    }
    return grouped;
}

}  // namespace

QString CommaTextFieldState::formatNumberPart(const QString& input) {
    QString kept;
    for (const QChar c : input)
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.')) kept += c;
    if (kept.isEmpty()) return {};

    const qsizetype point = kept.indexOf(QLatin1Char('.'));
    const bool hasPoint = point >= 0;
    QString integerPart = hasPoint ? kept.left(point) : kept;
    const QString decimalPart = hasPoint ? kept.mid(point + 1).remove(QLatin1Char('.')) : QString();
    if (integerPart.isEmpty() && hasPoint) integerPart = QStringLiteral("0");

    QString formattedInteger;
    if (!integerPart.isEmpty()) {
        qsizetype firstSignificant = 0;
        while (firstSignificant < integerPart.size() - 1 && integerPart[firstSignificant] == QLatin1Char('0'))
            ++firstSignificant;
        bool ok = false;
        const qint64 number = integerPart.mid(firstSignificant).toLongLong(&ok);
        formattedInteger = groupThousands(ok ? number : 0);
    }
    return hasPoint ? formattedInteger + QLatin1Char('.') + decimalPart : formattedInteger;
}

QString CommaTextFieldState::formatNumber(const QString& value) {
    if (value.isEmpty()) return {};
    return formatNumberPart(QString(value).remove(QLatin1Char(',')));
}

void CommaTextFieldState::setValue(const QString& value) {
    if (!valueSet_) {
        // Created with the page's value: shown, nothing stored.
        valueSet_ = true;
        value_ = value;
        text_ = formatNumber(value);
        emit valueChanged();
        // The view reports the text it was given back; that is not the user's change.
        if (!text_.isEmpty()) echo_ = std::make_pair(text_, int(text_.size()));
        emit textReplaced(text_, int(text_.size()));
        return;
    }
    if (value == value_ || updating_) return;
    value_ = value;
    emit valueChanged();
    const QString formatted = formatNumber(value);
    if (formatted == text_) return;
    replace(formatted, int(formatted.size()));
}

void CommaTextFieldState::setWritesGlobalValue(bool writes) {
    if (writes == writesGlobalValue_) return;
    writesGlobalValue_ = writes;
    emit writesGlobalValueChanged();
}

void CommaTextFieldState::handleTextChanged(const QString& raw, int selectionEnd) {
    if (updating_) return;
    // The view reports changes once they have settled, so our own replacement comes
    // back once; it is not the user's change.
    if (echo_ && echo_->first == raw && echo_->second == selectionEnd) {
        echo_.reset();
        return;
    }
    echo_.reset();
    text_ = raw;
    if (raw.isEmpty()) {
        store(QString());
        return;
    }
    QString cleaned = raw;
    const bool endedWithComma = cleaned.endsWith(QLatin1Char(','));
    cleaned.remove(QLatin1Char(','));
    // A comma typed last is the decimal key of keyboards that show ",".
    if (endedWithComma && !cleaned.contains(QLatin1Char('.'))) cleaned += QLatin1Char('.');

    const QString formatted = formatNumberPart(cleaned);
    if (formatted.isEmpty()) {
        replace(QString(), 0);
        store(QString());
        return;
    }
    if (formatted != raw) {
        const int fromEnd = int(raw.size()) - selectionEnd;
        replace(formatted, std::clamp(int(formatted.size()) - fromEnd, 0, int(formatted.size())));
    }
    store(QString(formatted).remove(QLatin1Char(',')));
}

void CommaTextFieldState::replace(const QString& text, int caret) {
    updating_ = true;
    text_ = text;
    echo_ = std::make_pair(text, caret);
    emit textReplaced(text, caret);
    updating_ = false;
}

void CommaTextFieldState::store(const QString& plain) {
    if (writesGlobalValue_) FFAppState::instance().setAmountText(plain);
    emit valueEdited(plain);
}

std::optional<QString> amountRequiredError(const std::optional<QString>& text, const FFLocalizations& localizations) {
    if (text && !text->trimmed().isEmpty()) return std::nullopt;
    return TransactionStrings::enterAmount(localizations);
}
