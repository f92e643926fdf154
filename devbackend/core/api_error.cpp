/*
 * Carries a failure from where it is thrown to the HTTP reply, with its status, JSON body and two
 * ready-made kinds.
 */
#include "core/api_error.h"

#include <QJsonDocument>
#include <QJsonObject>

// The base is initialized first, so message_ is copied for what() before the member initializer
// moves it away.
ApiError::ApiError(int status_, QString code_, QString message_, QString details_, QString hint_)
    : std::runtime_error(message_.toStdString()),
      status(status_),
      code(std::move(code_)),
      message(std::move(message_)),
      details(std::move(details_)),
      hint(std::move(hint_)) {}

QByteArray ApiError::toJson() const {
    // Empty details and hint become JSON null, so all four keys are present in each reply.
    QJsonObject body{{"code", code},
                     {"message", message},
                     {"details", details.isEmpty() ? QJsonValue() : QJsonValue(details)},
                     {"hint", hint.isEmpty() ? QJsonValue() : QJsonValue(hint)}};
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

ApiError ApiError::badRequest(const QString& message, const QString& details) {
    return ApiError(400, QStringLiteral("PGRST100"), message, details);
}

ApiError ApiError::permissionDenied(const QString& relation, bool anonymous) {
    // Anonymous callers get 401 so a client can tell "sign in first" from "not yours".
    return ApiError(anonymous ? 401 : 403, QStringLiteral("42501"),
                    QStringLiteral("permission denied for table %1").arg(relation));
}
