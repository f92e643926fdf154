#include "auth/supabase_auth/supabase_user_provider.h"

#include <QTimer>

#include "app_state.h"
#include "auth/supabase_auth/auth_util.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "backend/supabase/supa_flow.h"

namespace {

std::optional<QString> textField(const QJsonObject& user, const char* key) {
    const QJsonValue v = user.value(QLatin1String(key));
    return v.isString() ? std::optional<QString>(v.toString()) : std::nullopt;
}

// The pipe behind one user stream: listens to the backend's auth states while the
// stream has a listener, holds token refreshes back, and turns states into objects.
class UserStreamPipe : public std::enable_shared_from_this<UserStreamPipe> {
public:
    Stream<SupabaseUserPtr> start() {
        std::weak_ptr<UserStreamPipe> weak = weak_from_this();
        // The stream keeps its pipe alive until its last listener leaves.
        output_.setOnListen([self = shared_from_this()] { self->listen(); });
        output_.setOnCancel([weak] {
            if (auto self = weak.lock()) self->stop();
        });
        held_.setSingleShot(true);
        QObject::connect(&held_, &QTimer::timeout, [weak] {
            if (auto self = weak.lock()) self->release();
        });
        return output_.stream();
    }

private:
    void listen() {
        // A session kept on the device is a signed-in user from the first value on: a
        // leading signed-out value would close that user's local database at every start.
        const bool nobodySignedIn = !loggedIn() && signedInUserId().isEmpty();
        if (nobodySignedIn) deliver(std::nullopt, /*realState=*/false);
        upstream_ = SupaFlow::client().onAuthStateChange().listen([this](const AuthState& state) { hold(state); });
    }

    void stop() {
        upstream_.cancel();
        held_.stop();
        pending_.reset();
        // Drops the stream's hold on this pipe (the caller still holds one for now).
        output_.setOnListen({});
    }

    void hold(const AuthState& state) {
        pending_ = state;
        held_.start(state.event == AuthChangeEvent::TokenRefreshed ? kTokenRefreshDebounceMs : 0);
    }

    void release() {
        if (!pending_) return;
        const AuthState state = *std::exchange(pending_, std::nullopt);
        deliver(state.session ? std::optional<QJsonObject>(state.session->user) : std::nullopt, true);
    }

    void deliver(std::optional<QJsonObject> user, bool realState) {
        auto object = std::make_shared<DovraMoneyTrackerSupabaseUser>(std::move(user));
        setCurrentUser(object);
        // The leading signed-out object clears nothing: what was chosen while signed out
        // (onboarding before sign-up) stays.
        if (realState) FFAppState::instance().resetForUser(object->uid().value_or(QString()));
        output_.add(object);
    }

    StreamController<SupabaseUserPtr> output_;
    Subscription<AuthState> upstream_;
    QTimer held_;
    std::optional<AuthState> pending_;
};

}  // namespace

AuthUserInfo DovraMoneyTrackerSupabaseUser::authUserInfo() const {
    if (!user_) return {};
    return {textField(*user_, "id"), textField(*user_, "email")};
}

QCoro::Task<void> DovraMoneyTrackerSupabaseUser::updatePassword(QString newPassword) {
    QJsonObject attributes;  // entry by entry: g++ 12 miscompiles braced lists in coroutines
    attributes.insert(QStringLiteral("password"), newPassword);
    const QJsonObject updated = co_await SupaFlow::client().updateUser(attributes);
    if (!updated.isEmpty()) user_ = updated;
}

SignInState DovraMoneyTrackerSupabaseUser::signInState() const {
    if (!user_) return SignInState::signedOut();
    const std::optional<QString> id = uid();
    return id ? SignInState::user(*id) : SignInState{true, std::nullopt};
}

Stream<SupabaseUserPtr> dovraMoneyTrackerSupabaseUserStream() {
    return std::make_shared<UserStreamPipe>()->start();
}
