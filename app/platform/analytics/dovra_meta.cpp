/*
 * Records ads facts through the sink, with every record wrapped so that an exception stops here.
 * The authorization provider has to be set before start, which asks it once per call.
 */
#include "platform/analytics/dovra_meta.h"

#include <QJsonObject>

#include "platform/analytics/analytics_sink.h"

void DovraMeta::_run(const std::function<void()>& call) {
    try {
        call();
    } catch (...) {
        // Ads reporting must never disturb the user.
    }
}

void DovraMeta::setTrackingAuthorization(TrackingAuthorization isAuthorized) {
    _trackingAuthorized = std::move(isAuthorized);
}

void DovraMeta::start() {
    _run([] {
        // The first half guards against calling an empty function: without a provider the record
        // says false. A provider that throws leaves no record at all.
        const bool authorized = _trackingAuthorized && _trackingAuthorized();
        AnalyticsSink::instance().record(AnalyticsChannel::Ads, QStringLiteral("set_advertiser_tracking_enabled"),
                                         {{QLatin1String("enabled"), authorized}});
    });
}

void DovraMeta::setUser(const QString& userId) {
    if (userId.isEmpty() || _lastUserId == userId) return;
    // Remembered before recording, so a repeated id adds nothing even if the first record failed.
    _lastUserId = userId;
    _run([&] {
        AnalyticsSink::instance().record(AnalyticsChannel::Ads, QStringLiteral("set_user_id"),
                                         {{QLatin1String("user_id"), userId}});
    });
}

void DovraMeta::trackSignUp() {
    _run([] { AnalyticsSink::instance().record(AnalyticsChannel::Ads, QStringLiteral("completed_registration")); });
}

void DovraMeta::resetForTesting() {
    _lastUserId.reset();
    _trackingAuthorized = nullptr;
}
