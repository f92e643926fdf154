/*
 * Reports failed writes to the log, the crash reporter and the user. Both report functions share
 * logFailure() and differ only in the message shown, which is either general or built from
 * failedWriteReason().
 */
#include "component/common/failed_write/failed_write.h"

#include "kivo/presenter/app_presenter.h"
#include "kivo/util/log.h"
#include "l10n/auth_strings.h"
#include "l10n/failed_write_strings.h"
#include "platform/backend_client/backend_error.h"
#include "platform/analytics/crash_reporter.h"

namespace {

void logFailure(const QString& tag, const QString& what, const std::exception& error) {
    const QString text = what + QStringLiteral(" failed: ") + QString::fromUtf8(error.what());
    logLine(tag, text);
    CrashReporter::recordError(text, {}, tag, false);
}

}  // namespace

void reportFailedWrite(const QString& tag, const QString& what, const std::exception& error) {
    logFailure(tag, what, error);
    showAppSnackBar(AuthStrings::somethingWentWrong());
}

void reportFailedWriteWithReason(const QString& tag, const QString& what, const std::exception& error,
                                 const QString& lead) {
    logFailure(tag, what, error);
    showAppSnackBar(lead + QLatin1Char(' ') + failedWriteReason(error));
}

QString failedWriteReason(const std::exception& error, const FFLocalizations& l) {
    // The pointer form of the cast gives null for any other exception type instead of throwing,
    // and such errors get the unknown reason.
    const auto* backend = dynamic_cast<const BackendError*>(&error);
    if (!backend) return FailedWriteStrings::unknown(l);
    if (backend->status() == 0) return FailedWriteStrings::noConnection(l);
    // Stands before the server check, so an error with status 500 and code "42501" is told as not
    // allowed rather than as a server problem.
    if (backend->status() == 401 || backend->status() == 403 || backend->code() == u"42501")
        return FailedWriteStrings::notAllowed(l);
    if (backend->status() >= 500) return FailedWriteStrings::serverProblem(l);
    return FailedWriteStrings::unknown(l);
}
