#pragma once

#include <qcoro/qcorotask.h>

// The app's own question before notifications are allowed (this desktop has no system
// prompt): Allow or Don't allow, in the interface language. True for Allow; any other
// close counts as no answer given, which the permission layer keeps as a refusal.
QCoro::Task<bool> askToAllowNotifications();
