/*
 * Records on the attribution channel when the user changes, remembering the last id so that
 * repeated calls add nothing.
 */
#include "platform/analytics/dovra_airbridge.h"

#include <QJsonObject>

#include "platform/analytics/analytics_sink.h"

void DovraAirbridge::_run(const std::function<void()>& call) {
    try {
        call();
    } catch (...) {
        // Attribution must never disturb the user.
    }
}

void DovraAirbridge::setUser(const QString& userId) {
    if (userId.isEmpty() || _lastUserId == userId) return;
    // Stored before recording, so a record that throws isn't tried again for the same id until
    // clearUser has run.
    _lastUserId = userId;
    _run([&] {
        AnalyticsSink::instance().record(AnalyticsChannel::Attribution, QStringLiteral("set_user"),
                                         {{QLatin1String("user_id"), userId}});
    });
}

void DovraAirbridge::clearUser() {
    if (!_lastUserId) return;
    _lastUserId.reset();
    _run([] { AnalyticsSink::instance().record(AnalyticsChannel::Attribution, QStringLiteral("clear_user")); });
}
