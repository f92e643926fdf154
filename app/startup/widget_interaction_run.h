#pragma once

#include <QString>
#include <qcoro/qcorotask.h>

#include "startup/startup_sequence.h"

// One home-screen widget interaction in a process of its own, with no window: the
// environment, the backend client (its kept session, refreshed and written back when
// it had expired), the interface texts and the widget store, then the quick add.
QCoro::Task<void> runWidgetInteraction(QString interaction, StartupServices services);
