#pragma once

#include <QJsonObject>
#include <memory>
#include <optional>

#include "auth/base_auth_user_provider.h"
#include "kivo/nav/app_state_notifier.h"
#include "kivo/util/stream.h"
#include "platform/backend_client/auth_session.h"

// The current-user object around the backend's auth user (none: nobody signed in).
// Objects are never reused: every auth state and every sign-in makes a new one.
class DovraMoneyTrackerSupabaseUser : public BaseAuthUser {
public:
    explicit DovraMoneyTrackerSupabaseUser(std::optional<QJsonObject> user) : user_(std::move(user)) {}

    const std::optional<QJsonObject>& user() const { return user_; }
    bool signedIn() const { return user_.has_value(); }
    AuthUserInfo authUserInfo() const override;
    QCoro::Task<void> updatePassword(QString newPassword) override;
    // What the router needs of this object.
    SignInState signInState() const;

private:
    std::optional<QJsonObject> user_;
};

using SupabaseUserPtr = std::shared_ptr<DovraMoneyTrackerSupabaseUser>;

// A new stream of current-user objects over the backend client's auth states: a token
// refresh is held for one second and dropped when another state follows meanwhile;
// every other state passes on in the next turn of the event loop. When nobody is
// signed in as the stream is listened to (no current user and no session kept by the
// backend client), a signed-out object comes first. Each delivered object becomes
// `currentUser`.
Stream<SupabaseUserPtr> dovraMoneyTrackerSupabaseUserStream();

// How long a token refresh is held back.
inline constexpr int kTokenRefreshDebounceMs = 1000;
