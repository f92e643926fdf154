#pragma once

#include <QString>
#include <functional>
#include <optional>

// Install attribution: tells the attribution service who the user is. Calls never
// throw and never wait.
class DovraAirbridge {
public:
    static void setUser(const QString& userId);
    static void clearUser();

    static void resetForTesting() { _lastUserId.reset(); }

private:
    static void _run(const std::function<void()>& call);

    static inline std::optional<QString> _lastUserId;
};
