#pragma once

#include <QString>
#include <qcoro/qcorotask.h>

// Asks for the notification permission, lets the backend learn the answer with a new
// registration of this device's token, and gives whether it was granted. A question that
// could not be asked is logged under `tag` and the kept answer is read.
QCoro::Task<bool> askNotificationPermission(QString tag);
