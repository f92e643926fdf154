#include <gtest/gtest.h>

#include "event_loop.h"
#include "platform/local_notifications/local_notifications.h"
#include "private_session_bus.h"

namespace {

class LocalNotificationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!bus.start()) GTEST_SKIP() << "no dbus-daemon on this machine";
    }
    PrivateSessionBus bus;
};

// A notification reaches the desktop's service with a "default" action; clicking it
// hands back its own payload, and a click on another program's notification nothing.
TEST_F(LocalNotificationsTest, ShownNotificationsComeBackWithTheirPayloadWhenClicked) {
    TestNotificationServer server(bus.address());
    ASSERT_TRUE(server.start());
    LocalNotifications notifications(bus.address());
    EXPECT_TRUE(runTask(notifications.serviceAvailable()));
    EXPECT_TRUE(runTask(notifications.initialize()));
    QList<std::optional<QString>> taps;
    QObject::connect(&notifications, &LocalNotifications::tapped, [&](const std::optional<QString>& p) { taps << p; });

    runTask(notifications.show(7, QStringLiteral("Logged: Lunch"), QStringLiteral("−$12.00"), QStringLiteral("quickadd:transaction")));
    runTask(notifications.show(8, QStringLiteral("Couldn't add that"), QString(), QString()));
    ASSERT_EQ(server.shown().size(), 2);
    const TestNotificationServer::Shown first = server.shown().first();
    EXPECT_EQ(first.title, "Logged: Lunch");
    EXPECT_EQ(first.body, "−$12.00");
    EXPECT_EQ(first.actions.value(0), "default");

    server.click(first.id);
    ASSERT_TRUE(waitUntil([&] { return taps.size() == 1; }));
    EXPECT_EQ(taps.first(), QStringLiteral("quickadd:transaction"));
    server.click(999);
    server.click(first.id);  // closed after the first click: its payload is gone
    waitUntil([] { return false; }, 200);
    EXPECT_EQ(taps.size(), 1);

    // The same id of ours replaces the notification on the desktop.
    runTask(notifications.show(8, QStringLiteral("Again"), QString(), QString()));
    EXPECT_EQ(server.shown().last().id, server.shown().at(1).id);
}

TEST_F(LocalNotificationsTest, WithoutAServiceNothingIsShownAndShowFails) {
    LocalNotifications notifications(bus.address());
    EXPECT_FALSE(runTask(notifications.serviceAvailable()));
    EXPECT_FALSE(runTask(notifications.initialize()));
    EXPECT_THROW(runTask(notifications.show(1, QStringLiteral("t"), QString(), QString())), std::runtime_error);
    EXPECT_FALSE(notifications.launchPayload());
}

}  // namespace
