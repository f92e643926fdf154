/*
 * Opens the CSV import view as a sheet over the given window and waits for it.
 */
#include "component/import/import_sheet.h"

#include <QUrl>

#include "kivo/presenter/window_sheet.h"

QCoro::Task<void> showImportSheet(QQuickWindow* window) {
    const QUrl view(QStringLiteral("qrc:/qt/qml/Dovra/component/import/ImportWidget.qml"));
    co_await openWindowSheet(window, view);
}
