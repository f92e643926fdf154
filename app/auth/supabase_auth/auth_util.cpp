#include "auth/supabase_auth/auth_util.h"

#include "backend/supabase/supa_flow.h"

#include <QPointer>

namespace {

SupabaseUserPtr& currentUserSlot() {
    static SupabaseUserPtr user;
    return user;
}

}  // namespace

SupabaseUserPtr currentUser() { return currentUserSlot(); }
void setCurrentUser(SupabaseUserPtr user) { currentUserSlot() = std::move(user); }

QString currentUserEmail() {
    const SupabaseUserPtr& user = currentUserSlot();
    return user ? user->email().value_or(QString()) : QString();
}

QString currentUserDisplayName() { return QString(); }

bool loggedIn() {
    const SupabaseUserPtr& user = currentUserSlot();
    return user && user->signedIn();
}

Stream<std::optional<QString>> jwtTokenStream() {
    // One feed for the process; it follows the backend client it was made for, and a
    // client put in place later (a test's) gets a feed of its own.
    struct TokenFeed {
        StreamController<std::optional<QString>> controller{{.broadcast = true, .replayLatest = false}};
        Subscription<AuthState> upstream;
        QPointer<BackendClient> client;
    };
    static TokenFeed feed;
    BackendClient& client = SupaFlow::client();
    if (feed.client.data() != &client) {
        feed.client = &client;
        feed.upstream = client.onAuthStateChange().listen([](const AuthState& state) {
            feed.controller.add(state.session ? std::optional<QString>(state.session->accessToken) : std::nullopt);
        });
    }
    return feed.controller.stream();
}

void resetCurrentUserForTesting() {
    currentUserSlot().reset();
}
