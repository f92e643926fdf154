#pragma once

#include <QJsonValue>
#include <QString>

#include "core/schema_catalog.h"
#include "core/sqlite_connection.h"

// Conversions between the JSON a client sends or receives and what SQLite stores,
// driven by the column's declared type. Booleans are stored as 0/1, JSON and arrays
// as JSON text, and date-times in one canonical UTC form so that text order is time order.
namespace ColumnValues {

// A JSON body value for a column; throws ApiError (22P02) when it does not fit the type.
SqlValue fromJson(const ColumnInfo* column, const QJsonValue& value);
// A filter operand written in a query string.
SqlValue fromText(const ColumnInfo* column, const QString& text);
QJsonValue toJson(const ColumnInfo* column, const SqlValue& value);

// "2024-05-01T10:00:00+02:00" -> "2024-05-01T08:00:00.000+00:00"; text without a zone
// is taken as UTC. Empty when the text is no date-time.
QString canonicalTimestampTz(const QString& text);
QString canonicalTimestamp(const QString& text);
QString canonicalDate(const QString& text);
QString nowTimestampTz();

}  // namespace ColumnValues
