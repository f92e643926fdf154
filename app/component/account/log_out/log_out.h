#pragma once

#include <QObject>
#include <QPointer>
#include <qcoro/qcorotask.h>

// Logging out from the app: the next user starts without this user's wallet, selection,
// app currency or assistant settings (everything else, the amount format, the theme, the
// lock and manual mode among them, stays on the device), then the sign-out (widget data,
// push token, session), then the welcome page, even when the sign-out failed on the way.
// `page` is the caller: gone, it navigates nowhere.
QCoro::Task<void> logOutOfAccount(QPointer<QObject> page);

// The app-state part of that, on its own (the first steps of the log-out).
void resetAppStateForLogOut();
