#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

#include "app_pages/wallet/wallet_invitation/invite_link_wait.h"
#include "app_state_fixture.h"
#include "event_loop.h"

namespace {

using InviteLinkWaitTest = AppStateTest;

TEST_F(InviteLinkWaitTest, AnswersFromTheInvitationFlags) {
    FFAppState& state = FFAppState::instance();

    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(runTask(waitForDeepLink()));
    EXPECT_GE(timer.elapsed(), 1400);  // it kept looking for the whole 1.5 s

    state.setChallengeInvitePending(true);
    timer.restart();
    EXPECT_TRUE(runTask(waitForDeepLink()));
    EXPECT_LT(timer.elapsed(), 100);  // no wait once a flag is set

    // A flag set while waiting ends the wait at the next look.
    state.setChallengeInvitePending(false);
    QTimer::singleShot(250, [&] { state.setWalletInvitePending(true); });
    EXPECT_TRUE(runTask(waitForDeepLink()));
}

}  // namespace
