#pragma once

#include <QString>
#include <functional>
#include <optional>

// The ads-relevant facts: whether advertiser tracking is allowed, who the user is, and
// a completed sign-up. Calls never throw and never wait.
class DovraMeta {
public:
    // Tells whether the user allowed app tracking; this system has no such prompt, so
    // tracking counts as not allowed until a provider says otherwise.
    using TrackingAuthorization = std::function<bool()>;
    static void setTrackingAuthorization(TrackingAuthorization isAuthorized);

    static void start();
    static void setUser(const QString& userId);
    static void trackSignUp();

    static void resetForTesting();

private:
    static void _run(const std::function<void()>& call);

    static inline std::optional<QString> _lastUserId;
    static inline TrackingAuthorization _trackingAuthorized;
};
