#pragma once

#include <QJsonObject>
#include <QString>
#include <exception>
#include <optional>
#include <qcoro/qcorotask.h>

// The Google part of the sign-in service.
class GoogleSignInManager {
public:
    // The account chooser (shown afresh every time), then the id token exchanged for a
    // backend session. None when the chooser was closed.
    static QCoro::Task<std::optional<QJsonObject>> signIn();
    // Up to three attempts, 400 ms and 800 ms apart, but only for network failures raised
    // outside the backend client's own requests; a backend refusal or unreachable backend
    // (both auth errors) passes on at once.
    static QCoro::Task<QJsonObject> exchangeTokenWithRetry(QString accessToken, QString idToken);
    // A socket or time-out failure, told by its text.
    static bool isTransientNetworkError(const std::exception& error);
};
