/*
 * Funnels errors, both those reported by callers and those raised as QML engine warnings, into the
 * crash channel as redacted text.
 */
#include "platform/analytics/crash_reporter.h"

#include <QJsonObject>
#include <QQmlEngine>
#include <QQmlError>

#include "kivo/util/log.h"
#include "platform/analytics/analytics_sink.h"

void CrashReporter::recordError(const QString& exceptionText, const QString& stackTrace, const QString& information,
                                bool fatal) {
    // Redaction and the creation of the sink also happen inside the try, so an exception from
    // either one drops the report instead of reaching the caller.
    try {
        AnalyticsSink::instance().record(AnalyticsChannel::Crash, fatal ? QStringLiteral("fatal") : QStringLiteral("non_fatal"),
                                         {{QLatin1String("exception"), redactSecrets(exceptionText)},
                                          {QLatin1String("stack_trace"), redactSecrets(stackTrace)},
                                          {QLatin1String("information"), redactSecrets(information)}});
    } catch (...) {
        // A failing report must not add a second failure.
    }
}

void CrashReporter::installUiErrorHandler(QQmlEngine& engine) {
    // The engine is both sender and context, so the connection ends with it. One signal may carry
    // several errors, and each becomes its own fatal record.
    QObject::connect(&engine, &QQmlEngine::warnings, &engine, [](const QList<QQmlError>& errors) {
        for (const QQmlError& error : errors) {
            recordError(error.description(), error.url().toString() + QStringLiteral(":%1").arg(error.line()),
                        error.toString(), true);
        }
    });
}
