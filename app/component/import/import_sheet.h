#pragma once

#include <qcoro/qcorotask.h>

class QQuickWindow;

// Opens the import sheet over the window; completes when it closed (after a completed
// import or any other close).
QCoro::Task<void> showImportSheet(QQuickWindow* window);
