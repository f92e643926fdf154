#pragma once

#include <QJsonObject>

// The row with its owner: "user_id" set to the signed-in user when the caller named
// none. Repositories stamp every row they create, so callers never write the column.
QJsonObject withSignedInOwner(QJsonObject row);
