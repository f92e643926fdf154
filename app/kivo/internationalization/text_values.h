#pragma once

#include <QString>
#include <QStringList>

#include "kivo/internationalization/ff_localizations.h"

// Catalogue texts that take values. A text holds numbered placeholders, %1 to %9, each
// language placing them where its sentence wants them; a text whose words change with
// a count is one key per form (countFormKey).

// `text` with each %1 ... %9 replaced by the value of that number; a placeholder
// without a value, and any other "%", stays as written. Values are put in as they are,
// never read again for placeholders, so a name holding "%1" shows as written.
QString fillPlaceholders(const QString& text, const QStringList& values);

// The key of `key`'s form for `count`: `<key>.one` for a count of one or less,
// `<key>.other` from two on, and `<key>.zero` for zero where the catalogue has it
// (for the languages that say none apart from one).
QString countFormKey(const QString& key, int count);

// The language's text of `key` (FFLocalizations::getText) with `values` filling %1, %2, ...
template <class... Values>
QString textWithValues(const FFLocalizations& l, const QString& key, const Values&... values) {
    return fillPlaceholders(l.getText(key), {QString(values)...});
}

// The language's form of `key` for `count`, its %1 the count in digits and `values`
// filling %2, %3, ...
template <class... Values>
QString countedText(const FFLocalizations& l, const QString& key, int count, const Values&... values) {
    return fillPlaceholders(l.getText(countFormKey(key, count)), {QString::number(count), QString(values)...});
}
