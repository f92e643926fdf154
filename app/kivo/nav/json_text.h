#pragma once

#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

// Texts keyed by name, in the order they were added. JSON objects made by Qt sort
// their keys; records and queries keep their own order.
using TextEntries = QList<std::pair<QString, QString>>;

// Compact JSON: {"a":"1","b":"x"} with the entries in their order.
QString jsonObjectOfTexts(const TextEntries& entries);
// Compact JSON: ["3","12"].
QString jsonArrayOfTexts(const QStringList& texts);
// A JSON string literal with its quotes.
QString jsonStringLiteral(const QString& text);

// Decodes any JSON value, scalars and null included. On failure gives none and,
// when asked, the parser's message.
std::optional<QJsonValue> decodeJsonText(const QString& text, QString* error = nullptr);
