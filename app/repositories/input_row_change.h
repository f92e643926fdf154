#pragma once

#include <QJsonObject>
#include <QtGlobal>

// New values for some columns of one transaction, named by its backend id.
struct InputRowChange {
    qint64 id = 0;
    QJsonObject columns;
};
