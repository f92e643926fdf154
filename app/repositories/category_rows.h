#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>

// Local category and subcategory rows in the backend's shape: "id" is the backend id
// (server_id, when set); the local text id is not carried over.
QJsonObject backendShapedLocalRow(const QJsonObject& row, const QStringList& columns);

// A value stored as the decimal text of a backend id ("42").
QString localIdText(const QJsonValue& backendId);
