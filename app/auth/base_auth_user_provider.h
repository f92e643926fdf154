#pragma once

#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>

// Who a current-user object stands for; made fresh on every read.
struct AuthUserInfo {
    std::optional<QString> uid;
    std::optional<QString> email;
};

// The current-user object every part of the app reads.
class BaseAuthUser {
public:
    virtual ~BaseAuthUser() = default;

    virtual AuthUserInfo authUserInfo() const = 0;
    std::optional<QString> uid() const { return authUserInfo().uid; }
    std::optional<QString> email() const { return authUserInfo().email; }
    // Sets the signed-in user's password; every failure passes to the caller.
    virtual QCoro::Task<void> updatePassword(QString newPassword) = 0;
};
