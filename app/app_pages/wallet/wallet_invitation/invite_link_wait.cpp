/*
 * Polls the flags in the shared app state and reads them once more after the last delay, so one
 * set during it still counts.
 */
#include "app_pages/wallet/wallet_invitation/invite_link_wait.h"

#include "app_state.h"
#include "kivo/util/async.h"

QCoro::Task<bool> waitForDeepLink() {
    const auto invitePending = [] {
        const FFAppState& state = FFAppState::instance();
        return state.walletInvitePending() || state.challengeInvitePending();
    };
    for (int elapsedMs = 0; !invitePending() && elapsedMs < 1500; elapsedMs += 100) co_await delayMs(100);
    co_return invitePending();
}
