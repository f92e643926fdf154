#pragma once

#include <qcoro/qcorotask.h>

class QQmlEngine;

// Brings every process-wide service up in the app's fixed order, awaiting some steps
// and only starting others, each announced by its "[startup] ..." line. When it
// completes the root application may run (the caller prints "[startup] runApp").
QCoro::Task<void> runStartupSequence(QQmlEngine& engine);

// This desktop has no platform services to start before remote configuration and
// analytics; the step stays so the order reads the same everywhere.
QCoro::Task<void> initFirebase();
