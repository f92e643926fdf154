#pragma once

#include <qcoro/qcorotask.h>

class QQuickWindow;

// Open point: the CSV import sheet is being built separately. This is the one call the
// account settings page makes to open it; until the sheet exists it only logs.
QCoro::Task<void> showImportSheet(QQuickWindow* window);
