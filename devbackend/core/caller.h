#pragma once

#include <QString>

// Who is making a request, from the verified bearer token.
struct Caller {
    QString userId;  // empty for the anonymous key
    QString role;    // "anon", "authenticated" or "service_role"
    QString email;
    QString sessionId;

    bool isAnonymous() const { return userId.isEmpty(); }
};

// Makes the caller's id visible to SQL as current_user_id() on this thread's
// connection for the length of one request.
class CallerScope {
public:
    explicit CallerScope(const Caller& caller);
    ~CallerScope();
    CallerScope(const CallerScope&) = delete;
    CallerScope& operator=(const CallerScope&) = delete;

    static const QByteArray& currentUserId();

private:
    QByteArray previous_;
};
