/*
 * Finishes without ever suspending and ignores the window, so a null one changes nothing.
 */
#include "app_pages/settings/account_settings/import_sheet_open_point.h"

#include "kivo/util/log.h"

QCoro::Task<void> showImportSheet(QQuickWindow*) {
    logLine(QStringLiteral("[AccountSettings]"), QStringLiteral("the import sheet is not part of this build yet"));
    co_return;
}
