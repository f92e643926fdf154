#pragma once

#include <QString>

class QQmlEngine;

// Crash and error reports, recorded through the analytics sink. Texts pass through
// secret redaction first, since exception texts may quote tokens or keys.
class CrashReporter {
public:
    static void recordError(const QString& exceptionText, const QString& stackTrace = {},
                            const QString& information = {}, bool fatal = false);

    // Records every error the QML engine reports (a failed binding, a script
    // exception) as a fatal report with its location.
    static void installUiErrorHandler(QQmlEngine& engine);
};
