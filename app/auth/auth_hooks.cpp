/*
 * Connects the auth functions to the ShellHooks slots and the deep-link handler, which call back
 * into them later. signInStates() re-emits the user stream as SignInState values, and the recovery
 * hook narrows the auth changes down to one event.
 */
#include "auth/auth_hooks.h"

#include "auth/password_reset_link.h"
#include "auth/supabase_auth/auth_util.h"
#include "backend/supabase/supa_flow.h"
#include "platform/deep_links/deep_link_handler.h"
#include "startup/shell_hooks.h"

namespace {

// The root's view of the user stream: one router state per current-user object.
Stream<SignInState> signInStates() {
    struct Pipe {
        StreamController<SignInState> output;
        Subscription<SupabaseUserPtr> users;
    };
    auto pipe = std::make_shared<Pipe>();
    // Lives for the process, as the root's one subscription does.
    pipe->output.setOnListen([pipe] {
        // The user stream is subscribed to when the output gets its listener, not before. The
        // callback shares ownership of the pipe, so controller and subscription outlast this
        // function.
        pipe->users = dovraMoneyTrackerSupabaseUserStream().listen(
            [raw = pipe.get()](const SupabaseUserPtr& user) { raw->output.add(user->signInState()); });
    });
    return pipe->output.stream();
}

}  // namespace

void installAuthHooks() {
    ShellHooks& hooks = ShellHooks::instance();
    hooks.userStream = &signInStates;
    hooks.loggedIn = &loggedIn;
    DeepLinkHandler::setAuthLinkHandler(&handlePasswordResetLink);
    hooks.listenForPasswordRecovery = [](std::function<void()> onPasswordRecovery) {
        // Static, so the subscription outlives the call; a second call replaces it.
        static Subscription<AuthState> recovery;
        recovery = SupaFlow::client().onAuthStateChange().listen([onPasswordRecovery](const AuthState& state) {
            if (state.event == AuthChangeEvent::PasswordRecovery) onPasswordRecovery();
        });
    };
}
