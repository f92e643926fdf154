#pragma once

#include <QJsonValue>
#include <QString>
#include <optional>

// Reads decoded JSON by a path such as "$.transactions", "$.data[0].id",
// "$.items[*].name" or "$..id". No match gives none; one match gives that value; several
// give the list of them in match order. With isForList a single match comes back as a
// list: itself when it is one, else a list of one. A malformed path gives none and a
// log line.
std::optional<QJsonValue> getJsonField(const QJsonValue& json, const QString& path, bool isForList = false);
