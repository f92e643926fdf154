#pragma once

#include <QByteArray>
#include <optional>

#include "platform/sqlite/typed_rows.h"

// The rows of a REST reply read from its JSON text straight into typed values, with no
// JSON object made for any row: texts that repeat the row before in the same column
// share one string, whole numbers stay whole and other numbers are reals (as the JSON
// reading makes them), lists and maps are kept as JSON values.
// Only a reply that is a list of objects which all have the same keys (as every REST
// answer lists its rows) is read so; for any other text, valid or not, nothing: the
// caller reads it as JSON, which tells the two apart.
std::optional<TypedRows> readReplyRows(const QByteArray& body);
