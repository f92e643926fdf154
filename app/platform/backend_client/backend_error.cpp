/*
 * Turns a failed request into a BackendError and sorts caught failures for callers that hold only
 * an exception pointer. fromReply looks through the fields that REST and auth errors use and hands
 * the first non-empty ones to the constructor. The two checks at the end rethrow the pointer to
 * get at the status; a null pointer or any other exception type gives false.
 */
#include "platform/backend_client/backend_error.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

QString describe(int status, const QString& code, const QString& message) {
    QString text = QStringLiteral("BackendError(status: %1").arg(status);
    if (!code.isEmpty()) text += QStringLiteral(", code: ") + code;
    return text + QStringLiteral(", message: ") + message + QLatin1Char(')');
}

// Codes come as text or as a number, so 400 becomes "400". Anything else gives empty text, which
// sends fromReply on to its next candidate.
QString textOf(const QJsonValue& value) {
    if (value.isString()) return value.toString();
    if (value.isDouble()) return QString::number(value.toInteger());
    return {};
}

}  // namespace

// The base class is initialized first, so describe() reads code and message before they are moved
// into the members.
BackendError::BackendError(int status, QString code, QString message, QString details, QString hint)
    : std::runtime_error(describe(status, code, message).toStdString()),
      status_(status),
      code_(std::move(code)),
      message_(std::move(message)),
      details_(std::move(details)),
      hint_(std::move(hint)) {}

BackendError BackendError::fromReply(int status, const QByteArray& body) {
    // A body that is not a JSON object gives an empty object here: code stays empty and the
    // message becomes the body's first 200 bytes, or "HTTP 502" for an empty body with status 502.
    const QJsonObject o = QJsonDocument::fromJson(body).object();
    // REST errors: {code, message, details, hint}; auth errors: {code, error_code, msg}
    // or {error, error_description}.
    QString code = textOf(o.value("error_code"));
    if (code.isEmpty()) code = textOf(o.value("code"));
    if (code.isEmpty()) code = textOf(o.value("error"));
    QString message = textOf(o.value("message"));
    if (message.isEmpty()) message = textOf(o.value("msg"));
    if (message.isEmpty()) message = textOf(o.value("error_description"));
    if (message.isEmpty()) message = QString::fromUtf8(body.left(200));
    if (message.isEmpty()) message = QStringLiteral("HTTP %1").arg(status);
    return BackendError(status, code, message, textOf(o.value("details")), textOf(o.value("hint")));
}

bool isTemporaryBackendFailure(const std::exception_ptr& failure) {
    try {
        if (failure) std::rethrow_exception(failure);
    } catch (const BackendError& e) {
        const int status = e.status();
        return status == 0 || status == 401 || status == 408 || status == 429 || status >= 500;
    } catch (...) {
    }
    return false;
}

bool isUnansweredBackendFailure(const std::exception_ptr& failure) {
    try {
        if (failure) std::rethrow_exception(failure);
    } catch (const BackendError& e) {
        return e.status() == 0;
    } catch (...) {
    }
    return false;
}
