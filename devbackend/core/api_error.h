#pragma once

#include <QByteArray>
#include <QString>
#include <stdexcept>

// A failure answered to the caller in the backend's JSON error form
// {code, message, details, hint} with its HTTP status.
struct ApiError : std::runtime_error {
    ApiError(int status, QString code, QString message, QString details = {}, QString hint = {});

    int status;
    QString code;
    QString message;
    QString details;
    QString hint;

    QByteArray toJson() const;

    static ApiError badRequest(const QString& message, const QString& details = {});
    static ApiError permissionDenied(const QString& relation, bool anonymous);
};
