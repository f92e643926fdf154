#pragma once

#include <QString>
#include <qcoro/qcorotask.h>

enum class NotificationAnswer { Granted, Refused, Unavailable };

// Asks for the notification permission, lets the backend learn the answer with a new
// registration of this device's token, and gives the answer. A question that could not
// be asked is logged under `tag` and the kept answer is read. Where nothing can show a
// notification, nobody is asked: that is logged once under `tag`, and the caller says so.
QCoro::Task<NotificationAnswer> askNotificationPermission(QString tag);
