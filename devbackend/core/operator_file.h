#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

// A JSON object the operator keeps in a file beside the database. Nothing when the file
// is missing or unreadable; a file that is not a JSON object is reported on standard
// error under the tag and gives nothing too.
std::optional<QJsonObject> readOperatorObject(const QString& file, const char* tag);
