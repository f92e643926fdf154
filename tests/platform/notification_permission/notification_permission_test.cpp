/*
 * Checks when the user is asked about notifications and how long the answer holds. A recording
 * notification service and a counting prompt replace the real ones, and the answer is kept in the
 * preferences store, which the tests also change directly.
 */
#include <gtest/gtest.h>

#include "data_root_fixture.h"
#include "event_loop.h"
#include "platform/local_notifications/local_notifications.h"
#include "platform/notification_permission/notification_permission.h"
#include "platform/preferences/preferences_store.h"

namespace {

using Status = NotificationPermission::Status;

class NotificationPermissionTest : public DataRootTest {
protected:
    void SetUp() override {
        DataRootTest::SetUp();
        // The service and the prompt both point into this fixture, so TearDown has to take them
        // out before its members are destroyed.
        LocalNotifications::install(&notifications);
        NotificationPermission::setPrompt([this]() -> QCoro::Task<bool> {
            ++questions;
            co_return allow;
        });
    }
    void TearDown() override {
        NotificationPermission::setPrompt({});
        LocalNotifications::install(nullptr);
        DataRootTest::TearDown();
    }
    RecordingLocalNotifications notifications;
    NotificationPermission permission;
    bool allow = true;
    int questions = 0;
};

// The question is put once; its answer stands from then on, also in a later run.
TEST_F(NotificationPermissionTest, AskedOnceAndTheAnswerKept) {
    for (const bool answer : {true, false}) {
        SCOPED_TRACE(answer);
        // Forgets the answer of the round before; with it in place the second round would never
        // ask.
        PreferencesStore::instance().remove(QString::fromLatin1(NotificationPermission::kAnswerKey));
        questions = 0;
        allow = answer;
        EXPECT_EQ(runTask(permission.status()), Status::Denied) << "not asked yet";
        const Status expected = answer ? Status::Granted : Status::PermanentlyDenied;
        EXPECT_EQ(runTask(permission.request()), expected);
        // Turns the prompt's answer round, so a second question would show in the result as well
        // as in the count.
        allow = !answer;
        EXPECT_EQ(runTask(permission.request()), expected);
        // A new object has nothing in memory, so its answer must come from the store, as in a
        // later run.
        EXPECT_EQ(runTask(NotificationPermission().status()), expected);
        EXPECT_EQ(questions, 1);
    }
}

TEST_F(NotificationPermissionTest, WithoutANotificationServiceNobodyIsAskedAndItIsDenied) {
    notifications.available = false;
    EXPECT_EQ(runTask(permission.request()), Status::Denied);
    EXPECT_EQ(questions, 0);
    EXPECT_FALSE(PreferencesStore::instance().containsKey(QString::fromLatin1(NotificationPermission::kAnswerKey)));
    // An earlier yes does not count while the service is gone.
    PreferencesStore::instance().setBool(QString::fromLatin1(NotificationPermission::kAnswerKey), true);
    EXPECT_FALSE(runTask(getPermissionStatus()));
}

}  // namespace
