/*
 * Keeps a money field's text grouped for the app language while handing out a plain number. An
 * edit enters through handleTextChanged(), is reduced by plainNumber() to digits and at most one
 * point, drawn again by drawNumber(), sent back to the view if it differs, and stored last.
 * updating_ turns away calls that re-enter while that text is being sent, and echo_ remembers the
 * text and caret just sent, so the view's later report of them is not taken for an edit.
 */
#include "component/common/comma_text_field/comma_text_field_state.h"

#include <QLocale>
#include <algorithm>

#include "app_state.h"
#include "l10n/transactions_strings.h"

namespace {

// Decimal digits of any script count; plainNumber() turns them into ASCII ones.
bool isDigit(QChar c) { return c.category() == QChar::Number_DecimalDigit; }

// Spaces of any width and the apostrophe only ever group digits.
bool isSpacing(QChar c) { return c.isSpace() || c == QChar(0x2019) || c == QLatin1Char('\''); }

// The separators between digits in a number the locale writes: their positions tell
// the group sizes.
QList<int> groupLengths(const QString& written, const QString& group) {
    // Lengths run from left to right: "12,34,567" gives 2, 2, 3.
    QList<int> lengths;
    int run = 0;
    for (qsizetype i = 0; i < written.size();) {
        if (!group.isEmpty() && written.mid(i, group.size()) == group) {
            lengths.append(run);
            run = 0;
            i += group.size();
            continue;
        }
        if (isDigit(written[i])) ++run;
        ++i;
    }
    lengths.append(run);
    return lengths;
}

QString groupDigits(const QString& digits, const AmountSeparators& s) {
    if (digits.size() < s.minimumDigits) return digits;
    QStringList groups;
    qsizetype end = digits.size();
    int size = s.firstGroup;
    // The strict comparison avoids an empty leading group. With sizes 3 and 2, "1234567" gives off
    // "567", then "34", and the remaining "12" goes in front: "12,34,567".
    while (end > size) {
        groups.prepend(digits.mid(end - size, size));
        end -= size;
        size = s.higherGroups;
    }
    groups.prepend(digits.left(end));
    return groups.join(s.group);
}

}  // namespace

AmountSeparators AmountSeparators::of(const QString& languageCode) {
    const QLocale locale(languageCode);
    AmountSeparators s;
    const QString group = locale.groupSeparator();
    const QString decimal = locale.decimalPoint();
    // A locale without separators of one character each keeps the plain ones.
    if (group.isEmpty() || decimal.size() != 1 || group == decimal) return s;
    s.group = group;
    s.decimal = decimal.front();
    // The group sizes are read off a sample the locale writes: "1,234,567" gives 3 and 3,
    // "12,34,567" gives 3 and 2. The leftmost run is ignored when there are three or more, as it
    // may be incomplete.
    const QList<int> seven = groupLengths(locale.toString(qlonglong(1234567)), group);
    if (seven.size() >= 3) {
        s.firstGroup = seven.last();
        s.higherGroups = seven[seven.size() - 2];
    } else if (seven.size() == 2) {
        s.firstGroup = s.higherGroups = seven.last();
    }
    // A size of zero would keep the loop in groupDigits() from ever ending.
    if (s.firstGroup < 1 || s.higherGroups < 1) s.firstGroup = s.higherGroups = 3;
    // If the locale groups 1234, the minimum is 4 digits; if it writes it bare, the minimum is 5.
    s.minimumDigits = groupLengths(locale.toString(qlonglong(1234)), group).size() > 1 ? s.firstGroup + 1
                                                                                           : s.firstGroup + 2;
    return s;
}

QString CommaTextFieldState::plainNumber(const QString& text, const AmountSeparators& s) {
    QString integerPart;
    QString decimalPart;
    bool hasPoint = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (isDigit(c)) {
            (hasPoint ? decimalPart : integerPart) += QChar(u'0' + c.digitValue());
            continue;
        }
        // Tested before the decimal signs, so in a language that groups with "." the text
        // "1.234,5" reads as 1234.5. The index moves one short of the separator's length because
        // the loop adds the last step.
        if (!s.group.isEmpty() && text.mid(i, s.group.size()) == s.group) {
            i += s.group.size() - 1;
            continue;
        }
        if (isSpacing(c)) continue;
        // The language's decimal key, or the other one of "," and "." where the language
        // does not group with it: a keypad may show either.
        if (c == s.decimal || c == QLatin1Char(',') || c == QLatin1Char('.')) hasPoint = true;
    }
    if (integerPart.isEmpty() && !hasPoint) return {};
    qsizetype firstSignificant = 0;
    // Stops before the last digit, so "007" becomes "7" but "000" keeps one "0".
    while (firstSignificant < integerPart.size() - 1 && integerPart[firstSignificant] == QLatin1Char('0'))
        ++firstSignificant;
    integerPart = integerPart.mid(firstSignificant);
    bool ok = false;
    // An empty integer part leaves ok false and counts as 0, so ",5" becomes "0.5".
    const qint64 number = integerPart.isEmpty() ? 0 : integerPart.toLongLong(&ok);
    const QString whole = QString::number(ok ? number : 0);
    return hasPoint ? whole + QLatin1Char('.') + decimalPart : whole;
}

QString CommaTextFieldState::drawNumber(const QString& plain, const AmountSeparators& s) {
    if (plain.isEmpty()) return {};
    const qsizetype point = plain.indexOf(QLatin1Char('.'));
    const QString grouped = groupDigits(point >= 0 ? plain.left(point) : plain, s);
    // A point with nothing behind it is kept, so a decimal sign just typed does not vanish before
    // its digits follow.
    return point >= 0 ? grouped + s.decimal + plain.mid(point + 1) : grouped;
}

QString CommaTextFieldState::formatNumber(const QString& value, const AmountSeparators& separators) {
    // The page's value is always read with "." as the point, whatever the shown language groups
    // with.
    return drawNumber(plainNumber(value, AmountSeparators::plain()), separators);
}

AmountSeparators CommaTextFieldState::shownSeparators() {
    return AmountSeparators::of(FFLocalizations::of().languageCode());
}

void CommaTextFieldState::setValue(const QString& value) {
    // The first call is taken even if the value equals the empty default, which the comparison
    // further down would skip.
    if (!valueSet_) {
        // Created with the page's value: shown, nothing stored.
        valueSet_ = true;
        value_ = value;
        text_ = formatNumber(value, shownSeparators());
        emit valueChanged();
        // The view reports the text it was given back; that is not the user's change.
        if (!text_.isEmpty()) echo_ = std::make_pair(text_, int(text_.size()));
        emit textReplaced(text_, int(text_.size()));
        return;
    }
    if (value == value_ || updating_) return;
    value_ = value;
    emit valueChanged();
    const QString formatted = formatNumber(value, shownSeparators());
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
    // Any other report cancels the pending echo, so a later edit that happens to match it is not
    // swallowed.
    echo_.reset();
    text_ = raw;
    if (raw.isEmpty()) {
        store(QString());
        return;
    }
    const AmountSeparators separators = shownSeparators();
    const QString plain = plainNumber(raw, separators);
    const QString formatted = drawNumber(plain, separators);
    // Happens when the input holds neither a digit nor a point, such as "abc": the field is
    // cleared and an empty amount stored.
    if (formatted.isEmpty()) {
        replace(QString(), 0);
        store(QString());
        return;
    }
    if (formatted != raw) {
        // The caret keeps its distance from the end: "1234" with the caret at 1 has 3 characters
        // behind it, so in "1,234" it lands at 2. The clamp covers a redrawn text shorter than
        // that distance.
        const int fromEnd = int(raw.size()) - selectionEnd;
        replace(formatted, std::clamp(int(formatted.size()) - fromEnd, 0, int(formatted.size())));
    }
    store(plain);
}

void CommaTextFieldState::replace(const QString& text, int caret) {
    updating_ = true;
    // Text and echo are set before the signal, so a view that answers at once finds them in place.
    text_ = text;
    echo_ = std::make_pair(text, caret);
    emit textReplaced(text, caret);
    updating_ = false;
}

// The app state is written first, so handlers of valueEdited already find the new amount there.
// value_ is not touched: it stays what the page last set.
void CommaTextFieldState::store(const QString& plain) {
    if (writesGlobalValue_) FFAppState::instance().setAmountText(plain);
    emit valueEdited(plain);
}

std::optional<QString> amountRequiredError(const std::optional<QString>& text, const FFLocalizations& localizations) {
    if (text && !text->trimmed().isEmpty()) return std::nullopt;
    return TransactionStrings::enterAmount(localizations);
}
