/*
 * Covers the choice between the built-in list of apps and a remote JSON list, and a capture
 * service that here has no permission, icons or captures to give.
 */
#include <gtest/gtest.h>

#include "services/notification_capture/capture_app.h"
#include "services/notification_capture/notification_capture_service.h"
#include "event_loop.h"

TEST(CaptureApps, TheRemoteListCountsOnlyWhenItNamesAUsableApp) {
    const QList<CaptureApp>& builtIn = builtInCaptureApps();
    ASSERT_EQ(builtIn.size(), 30);
    EXPECT_EQ(builtIn.first(), (CaptureApp{"com.mservice.momotransfer", "MoMo"}));
    // Text that is empty, not JSON or not an array, and entries with a missing or empty field,
    // fall back to the built-in list.
    for (const char* remote : {"", "  ", "[]", "not json", R"({"package":"a","name":"A"})",
                               R"([{"package":"a"},{"name":"B"},{"package":"","name":"C"},7])"}) {
        EXPECT_EQ(captureAppsFrom(QString::fromUtf8(remote)), builtIn) << remote;
    }
    // One usable entry is enough to replace the whole built-in list; the one without a name is
    // dropped.
    EXPECT_EQ(captureAppsFrom(R"( [{"package":"bank.one","name":"One"},{"package":"bank.two"}] )"),
              (QList<CaptureApp>{{"bank.one", "One"}}));
}

TEST(CaptureApps, HereNothingIsEverGrantedOrCaptured) {
    NotificationCaptureService& service = NotificationCaptureService::instance();
    EXPECT_FALSE(runTask(service.isPermissionGranted()));
    EXPECT_EQ(runTask(service.installedApps()), service.apps());
    EXPECT_TRUE(runTask(service.appIcons({"com.VCB"})).isEmpty());
    runTask(service.connect(4));
    runTask(service.disconnect());
    EXPECT_TRUE(service.pendingCaptures().isEmpty());
}
