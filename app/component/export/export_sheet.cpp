/*
 * Opens the export view from the QML resources as a window sheet and ignores its result.
 */
#include "component/export/export_sheet.h"

#include <QUrl>

#include "kivo/presenter/window_sheet.h"

QCoro::Task<void> showExportSheet(QQuickWindow* window) {
    const QUrl view(QStringLiteral("qrc:/qt/qml/Dovra/component/export/ExportWidget.qml"));
    co_await openWindowSheet(window, view);
}
