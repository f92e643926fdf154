#include <QQuickItem>
#include <gtest/gtest.h>

#include "signed_out_app.h"

// The settings tab and the pages it leads to need a signed-in user: signed out, their
// addresses lead to the welcome page.
namespace {
class SettingsRoutesSignedOutTest : public SignedOutAppTest {};
}  // namespace

TEST_F(SettingsRoutesSignedOutTest, SignedOutTheSettingsPagesLeadToWelcome) {
    startApp();
    ASSERT_TRUE(waitForItem("welcomePage"));
    for (const char* location : {"/settings", "/settings?from=link", "/aiConnect", "/backTapOnboarding"}) {
        SCOPED_TRACE(location);
        router().go(QString::fromLatin1(location));
        EXPECT_TRUE(waitUntil([&] { return router().top() && router().top()->routeName() == u"Welcome"; }, 3000))
            << qPrintable(stackNames().join(u','));
        ui->settle(300);
        EXPECT_EQ(find("settingsPage"), nullptr);
        EXPECT_EQ(find("aiConnectPage"), nullptr);
        EXPECT_EQ(find("backTapOnboardingPage"), nullptr);
        EXPECT_NE(find("welcomePage"), nullptr);
    }
}
