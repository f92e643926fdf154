#pragma once

#include <qcoro/qcorotask.h>

class QQuickWindow;

// Opens the suggestion sheet over the window; completes when it closed, after a send
// or any other close.
QCoro::Task<void> showOtherFeatureRequestSheet(QQuickWindow* window);
