#pragma once

#include <QJsonValue>

#include "platform/sqlite/typed_rows.h"

// A value of the backend's JSON as typed rows hold it: a whole number as an integer, any
// other number as a real, a text (an empty one present, not null), a truth value, a list
// or map as it came; null for null and absent.
SqlValue sqlValueFromJson(const QJsonValue& value);
