/*
 * Masks secrets in log text by pattern, both for lines written with logLine and, once
 * installLogRedaction has run, for Qt messages on their way to the earlier handler.
 */
#include "kivo/util/log.h"

#include <QRegularExpression>
#include <cstdio>

namespace {

QtMessageHandler previousHandler = nullptr;

void redactingHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const QString clean = redactSecrets(message);
    if (previousHandler) {
        previousHandler(type, context, clean);
    } else {
        std::fprintf(stderr, "%s\n", clean.toLocal8Bit().constData());
    }
}

}  // namespace

QString redactSecrets(const QString& text) {
    static const QRegularExpression jwt(QStringLiteral("eyJ[A-Za-z0-9_-]+\\.[A-Za-z0-9_-]+\\.[A-Za-z0-9_-]*"));
    static const QRegularExpression bearer(QStringLiteral("(?i)(bearer\\s+)[^\\s\"']+"));
    // The first group keeps the field name, separator and opening quote, so only the value goes:
    // "token=abc&page=2" becomes "token=<redacted>&page=2".
    static const QRegularExpression field(QStringLiteral(
        "(?i)(\"?(?:password|access_token|refresh_token|id_token|token|apikey|api_key|secret|key)\"?\\s*[:=]\\s*\"?)([^\"&\\s,}]+)"));
    QString out = text;
    out.replace(jwt, QStringLiteral("<redacted>"));
    out.replace(bearer, QStringLiteral("\\1<redacted>"));
    out.replace(field, QStringLiteral("\\1<redacted>"));
    return out;
}

void logLine(const QString& tag, const QString& message) {
    qInfo().noquote() << redactSecrets(tag + QLatin1Char(' ') + message);
}

void installLogRedaction() {
    // A second installation would store redactingHandler as its own previousHandler, and the next
    // message would recurse without end.
    static bool installed = false;
    if (installed) return;
    installed = true;
    previousHandler = qInstallMessageHandler(redactingHandler);
}
