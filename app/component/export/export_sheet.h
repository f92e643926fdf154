#pragma once

#include <qcoro/qcorotask.h>

class QQuickWindow;

// Opens the export sheet over the window; completes when it closed (after a saved file
// or any other close).
QCoro::Task<void> showExportSheet(QQuickWindow* window);
