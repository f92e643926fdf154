#include "auth/supabase_auth/auth_util.h"

#include "backend/supabase/supa_flow.h"

#include <QPointer>

namespace {

SupabaseUserPtr& currentUserSlot() {
    static SupabaseUserPtr user;
    return user;
}

std::optional<QString>& currentJwtTokenSlot() {
    static std::optional<QString> token;
    return token;
}

// The token feed follows the backend client it was made for; a client put in place
// later (a test's) gets a feed of its own.
struct TokenFeed {
    StreamController<std::optional<QString>> controller{{.broadcast = true, .replayLatest = false}};
    Subscription<AuthState> upstream;
    QPointer<BackendClient> client;
};

TokenFeed& tokenFeed() {
    static TokenFeed feed;
    BackendClient& client = SupaFlow::client();
    if (feed.client.data() != &client) {
        feed.client = &client;
        feed.upstream = client.onAuthStateChange().listen([](const AuthState& state) {
            std::optional<QString> token;
            if (state.session) token = state.session->accessToken;
            currentJwtTokenSlot() = token;
            feed.controller.add(token);
        });
    }
    return feed;
}

}  // namespace

SupabaseUserPtr currentUser() { return currentUserSlot(); }
void setCurrentUser(SupabaseUserPtr user) { currentUserSlot() = std::move(user); }

QString currentUserUid() {
    const SupabaseUserPtr& user = currentUserSlot();
    return user ? user->uid().value_or(QString()) : QString();
}

QString currentUserEmail() {
    const SupabaseUserPtr& user = currentUserSlot();
    return user ? user->email().value_or(QString()) : QString();
}

QString currentUserDisplayName() { return QString(); }

bool loggedIn() {
    const SupabaseUserPtr& user = currentUserSlot();
    return user && user->signedIn();
}

std::optional<QString> currentJwtToken() { return currentJwtTokenSlot(); }

Stream<std::optional<QString>> jwtTokenStream() { return tokenFeed().controller.stream(); }

void resetCurrentUserForTesting() {
    currentUserSlot().reset();
    currentJwtTokenSlot().reset();
}
