#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>

// Building blocks of the repositories' local statements. Column names that come from a
// caller's map enter a statement only when they are on the table's list of columns
// (and then quoted); every value travels as a bound argument.

// "?,?,?" for n values (the separator as given).
QString sqlPlaceholders(int count, const QString& separator = QStringLiteral(","));

// A JSON value as an SQLite argument: null, 1/0 for truth values, whole numbers as
// integers, other numbers as reals, texts as they are, lists and maps as JSON text.
QVariant sqlArgument(const QJsonValue& value);
QVariantList sqlArguments(const QList<QJsonValue>& values);

// Statement arguments in order. A function, not a braced list: g++ 12 miscompiles
// braced lists inside coroutines.
template <typename... Values>
QVariantList sqlArgs(const Values&... values) {
    QVariantList out;
    (out << ... << QVariant::fromValue(values));
    return out;
}

// The SET list of an UPDATE: "\"col\" = ?" for every key of data on the allowed list, in
// the map's order, with its value in local form.
struct SqlAssignments {
    QStringList parts;
    QVariantList values;
    bool isEmpty() const { return parts.isEmpty(); }
    QString joined() const { return parts.join(QStringLiteral(", ")); }
};
using LocalValueForm = std::function<QVariant(const QString& column, const QJsonValue& value)>;
SqlAssignments sqlAssignments(const QJsonObject& data, const QStringList& allowed, const LocalValueForm& form);

// A local row with its 1/0 columns of the given names turned into truth values (true
// exactly for 1; null stays null).
QJsonObject withTruthValues(QJsonObject row, const QStringList& columns);

// A backend date-time text as the local tables keep it: the local time without a zone
// designator, or in UTC with "Z". Null (or text that does not parse) stays as it is.
QJsonValue localTimeText(const QJsonValue& backendText);
QJsonValue utcTimeText(const QJsonValue& backendText);
