#pragma once

#include <QString>
#include <qcoro/qcorotask.h>

// Launches a task without awaiting it. Side features (analytics, widget refreshes,
// precaching) must never block or break the main flow, so anything the task throws is
// caught and logged under the given tag ("[startup]", "[WidgetSync]", ...).
void startTask(QCoro::Task<void>&& task, const QString& tag);

// Resolves after the given number of milliseconds on the main event loop.
QCoro::Task<void> delayMs(int milliseconds);
