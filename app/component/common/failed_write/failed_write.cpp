#include "component/common/failed_write/failed_write.h"

#include "kivo/presenter/app_presenter.h"
#include "kivo/util/log.h"
#include "l10n/auth_strings.h"
#include "platform/analytics/crash_reporter.h"

void reportFailedWrite(const QString& tag, const QString& what, const std::exception& error) {
    const QString text = what + QStringLiteral(" failed: ") + QString::fromUtf8(error.what());
    logLine(tag, text);
    CrashReporter::recordError(text, {}, tag, false);
    showAppSnackBar(AuthStrings::somethingWentWrong());
}
