#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

// The text forms of single values in a route's query. Schema records write their
// fields with the same forms, so a record and a query parameter read alike.

QString intToParamText(qint64 value);
// Decimal digits with an optional sign; anything else gives none.
std::optional<qint64> intFromParamText(const QString& text);

// The shortest decimal text that reads back as the same number; an integral value
// keeps ".0" (3 gives "3.0"), very large and very small magnitudes use an exponent.
QString doubleToParamText(double value);
// Any decimal or exponent form ("5" gives 5.0); none when the text is no number.
std::optional<double> doubleFromParamText(const QString& text);

QString boolToParamText(bool value);
// Only the exact text "true" is true.
bool boolFromParamText(const QString& text);

// Whole milliseconds since 1970-01-01 UTC, rounded down.
QString dateTimeToParamText(const QDateTime& value);
// Milliseconds since 1970-01-01 UTC as a local date-time. A text that is no whole
// number gives none silently; a number beyond the representable dates gives none
// with the deserializing error line.
std::optional<QDateTime> dateTimeFromParamText(const QString& text);

// The debug-log lines of a value that could not be written or read.
void logParamSerializeError(const QString& error);
void logParamDeserializeError(const QString& error);
