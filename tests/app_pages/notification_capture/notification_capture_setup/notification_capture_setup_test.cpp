/*
 * Loads the set-up page's QML offscreen, clicks its controls by object name, and checks what is
 * shown alongside the page state read from the root's pageState property. The preview and
 * brand-hint tests need no page and build the state object directly. Language, theme and the
 * installed DeviceInfo are shared by the whole process, so whatever a test changes there has to be
 * put back before the next one runs.
 */
#include <gtest/gtest.h>

#include "app_pages/notification_capture/notification_capture_setup/notification_capture_setup_widget_state.h"
#include "data_root_fixture.h"
#include "event_loop.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/theme/kivo_theme.h"
#include "kivo/util/async.h"
#include "platform/analytics/analytics_sink.h"
#include "platform/device_info/device_info.h"
#include "qml_test_helper.h"
#include "screenshot_path.h"

// The capture set-up page offscreen: on this desktop access is never granted, so it
// shows the introduction and the access step.
class NotificationCaptureSetupTest : public DataRootTest {
protected:
    // The screenshot test ends in Vietnamese and dark, and both settings live in singletons that
    // outlast it. Resetting them here also covers a test that an ASSERT ended early.
    void TearDown() override {
        LocalizationsScope::instance().setAppLanguage(QStringLiteral("en"));
        KivoTheme::instance().setMode(KivoTheme::Light);
        DataRootTest::TearDown();
    }
    // Loads the page and waits up to 5 s for checked(), so callers do not look at the page before
    // its first permission check is over. It uses EXPECT because ASSERT cannot be used in a
    // function that returns a value; callers therefore have to test the returned pointer for null
    // themselves.
    NotificationCaptureSetupWidgetState* open(QVariantMap parameters = {}) {
        EXPECT_TRUE(page.load(kUrl, {{QStringLiteral("parameters"), parameters}})) << page.errors().toStdString();
        auto* state = page.root()->property("pageState").value<NotificationCaptureSetupWidgetState*>();
        EXPECT_TRUE(state && waitUntil([&] { return state->checked(); }, 5000));
        page.settle(200);
        return state;
    }
    static constexpr const char* kUrl =
        "qrc:/qt/qml/Dovra/app_pages/notification_capture/notification_capture_setup/NotificationCaptureSetupWidget.qml";
    QmlTestHelper page;
};

TEST_F(NotificationCaptureSetupTest, ContinueLeadsToAccessAndBackReturnsToTheIntroduction) {
    NotificationCaptureSetupWidgetState* setup = open();
    ASSERT_TRUE(setup);
    EXPECT_EQ(setup->walletId(), 0) << "no wallet id: wallet 0";
    EXPECT_FALSE(setup->permissionGranted());
    EXPECT_TRUE(page.findShown("captureIntroStep"));
    EXPECT_TRUE(page.findShown("closeButton"));
    bool viewed = false;
    // The sink may hold other events too, so the whole list is scanned and |= keeps a match once
    // it is found.
    for (const AnalyticsRecord& r : AnalyticsSink::instance().records())
        viewed |= r.name == u"screen_view" && r.parameters.value("screen_name").toString() == u"NotificationCaptureSetup";
    EXPECT_TRUE(viewed);

    page.click("captureContinueButton");
    page.settle(100);
    ASSERT_TRUE(page.findShown("captureAccessStep"));
    EXPECT_TRUE(page.findShown("backButton"));
    page.click("captureAllowButton");  // nothing to open here; the step stays
    // Runs the permission check by hand. Access is still not granted, so the page has to remain on
    // the access step.
    startTask(setup->_refreshPermission(), QStringLiteral("[test]"));
    ASSERT_TRUE(waitUntil([&] { return page.findShown("captureAccessStep"); }, 3000));
    EXPECT_TRUE(page.root()->property("blocksBack").toBool()) << "the router must not pop the page on back";

    // Escape stands for the back key. While blocksBack is true the page handles it itself and
    // returns to the introduction; there the flag drops and back() returns false, which leaves the
    // step back to the router.
    page.pressKey(Qt::Key_Escape);
    page.settle(100);
    EXPECT_TRUE(page.findShown("captureIntroStep")) << "back on the access step shows the introduction";
    EXPECT_FALSE(page.root()->property("blocksBack").toBool());
    EXPECT_FALSE(setup->back()) << "on the introduction back leaves the page";
}

TEST_F(NotificationCaptureSetupTest, PreviewFollowsTheLanguage) {
    NotificationCaptureSetupWidgetState state;
    EXPECT_EQ(state.preview("vi").value("bank1").toString(), "Vietcombank");
    for (const char* other : {"en", "ja", "zh_Hans"}) EXPECT_EQ(state.preview(other).value("bank1").toString(), "GCash") << other;
}

TEST_F(NotificationCaptureSetupTest, ScreenshotsOfBothStepsInLightAndDarkEnglishAndVietnamese) {
    for (const char* language : {"en", "vi"}) {
        for (bool dark : {false, true}) {
            // Language and theme are set before open(), so the page is built with them. Each round
            // loads the page again and so starts at the introduction; Vietnamese in dark gives
            // intro_vi_dark.png and access_vi_dark.png.
            LocalizationsScope::instance().setAppLanguage(QString::fromLatin1(language));
            KivoTheme::instance().setMode(dark ? KivoTheme::Dark : KivoTheme::Light);
            const QString suffix = QStringLiteral("%1_%2.png").arg(language, dark ? "dark" : "light");
            ASSERT_TRUE(open({{QStringLiteral("walletId"), 3}, {QStringLiteral("walletName"), QStringLiteral("Main")}}));
            EXPECT_TRUE(page.saveScreenshot(testScreenshotPath("notification_capture/intro_" + suffix)));
            page.click("captureContinueButton");
            page.settle(200);
            EXPECT_TRUE(page.saveScreenshot(testScreenshotPath("notification_capture/access_" + suffix)));
        }
    }
}

namespace {
// A device that reports a maker of its own choosing.
class ReportedMaker : public DeviceInfo {
public:
    // An empty optional stands for a device that reports no maker at all.
    explicit ReportedMaker(std::optional<DeviceMaker> maker) : maker_(std::move(maker)) {}
    std::optional<DeviceMaker> maker() const override { return maker_; }

private:
    std::optional<DeviceMaker> maker_;
};
}  // namespace

TEST(NotificationCaptureBrandHint, TheSixMakersAreFoundInTheMakerOrTheBrandWhateverTheirCase) {
    struct Case {
        std::optional<DeviceMaker> maker;
        bool hint;
    };
    const Case cases[] = {
        {DeviceMaker{"Xiaomi", "Redmi"}, true},
        {DeviceMaker{"", "POCO"}, true},
        {DeviceMaker{"OPPO", ""}, true},
        {DeviceMaker{"vivo", "iQOO"}, true},
        {DeviceMaker{"realme", "realme"}, true},
        {DeviceMaker{"Google", "Pixel"}, false},
        {DeviceMaker{"LENOVO", "LENOVO"}, false},
        {std::nullopt, false},
    };
    for (const Case& c : cases) {
        ReportedMaker device(c.maker);
        // install() is given the address of a local, so it must be taken out again before the
        // round ends. The check in between is an EXPECT, which does not return early and skip
        // that.
        DeviceInfo::install(&device);
        NotificationCaptureSetupWidgetState state;
        EXPECT_EQ(state.brandHint(), c.hint) << (c.maker ? c.maker->manufacturer.toStdString() : "nothing reported");
        DeviceInfo::install(nullptr);
    }
    // This desktop answers as a device of no listed maker.
    NotificationCaptureSetupWidgetState here;
    EXPECT_FALSE(here.brandHint());
}
