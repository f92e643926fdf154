/*
 * Drives the widget promotion and the add-widget steps by real clicks and keys in a test window,
 * and checks which sheet shows, when the whole flow ends and what it logs. Each test opens the
 * promotion as a coroutine, taps its way through, and waits for `done`, which is set once the
 * awaited call returns. The analytics checks read records back from a process-wide sink, so they
 * compare the tail or the growth of the list, not its whole content.
 */
#include <QPointer>
#include <gtest/gtest.h>

#include "component/home_widget/widget_promo/widget_promo_sheets.h"
#include "data_root_fixture.h"
#include "event_loop.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/theme/kivo_theme.h"
#include "kivo/util/async.h"
#include "platform/analytics/analytics_sink.h"
#include "qml_test_helper.h"
#include "screenshot_path.h"

namespace {
// A coroutine of its own, not a lambda's: the frame must not point into a closure that is gone.
// `testAlive` goes with the test: a promotion that ends after it marks nothing.
QCoro::Task<void> showAndMark(QQuickWindow* window, QPointer<QObject> page, bool* done, QPointer<QObject> testAlive) {
    co_await WidgetPromoSheets::showWidgetPromoSheet(window, page);
    if (testAlive) *done = true;
}
}  // namespace

// The widget promotion and the add-widget steps, opened over a phone-sized window.
class WidgetPromoSheetsTest : public DataRootTest {
protected:
    void SetUp() override {
        DataRootTest::SetUp();
        runTask(FFLocalizations::initialize());
        LocalizationsScope::instance().setAppLanguage(QStringLiteral("en"));
        KivoTheme::instance().setMode(KivoTheme::Light);
        ASSERT_TRUE(window.load(QStringLiteral("qrc:/tests/support/qml/PopupHarness.qml"))) << window.errors().toStdString();
        page = new QObject;
    }
    void TearDown() override {
        // After a test has deleted the page itself, the QPointer is null and this delete does
        // nothing.
        delete page.data();
        // Language and theme live in singletons: without this, the screenshot test's last round
        // would leave Vietnamese and dark to whichever test runs next.
        LocalizationsScope::instance().setAppLanguage(QStringLiteral("en"));
        KivoTheme::instance().setMode(KivoTheme::Light);
        DataRootTest::TearDown();
    }
    // Opens the promotion; `done` turns true when it (and what it opened) closed.
    void openPromo() {
        startTask(showAndMark(window.window(), page, &done, &lifetime), QStringLiteral("[test]"));
        ASSERT_TRUE(waitUntil([&] { return window.findShown("widgetPromoAdd"); }, 5000));
        window.settle(300);
    }
    // The sheets' buttons sit in the window's popup layer.
    void tap(const char* name) {
        QQuickItem* item = window.findShown(QString::fromLatin1(name));
        ASSERT_TRUE(item) << name;
        window.click(item);
    }
    static QStringList promoEvents() {
        QStringList names;
        // A record named widget_promo_add with placement postOnboarding becomes
        // "widget_promo_add:postOnboarding"; records with other name prefixes are left out.
        for (const AnalyticsRecord& r : AnalyticsSink::instance().records())
            if (r.name.startsWith(u"widget_promo_")) names << r.name + u':' + r.parameters.value("placement").toString();
        return names;
    }

    QmlTestHelper window;
    QPointer<QObject> page;
    bool done = false;
    // Declared last, so destroyed first: `testAlive` is already null while `done` and the window
    // go away.
    QObject lifetime;
};

TEST_F(WidgetPromoSheetsTest, AddClosesThePromotionThenShowsTheStepsOnce) {
    openPromo();
    tap("widgetPromoAdd");
    ASSERT_TRUE(waitUntil([&] { return window.findShown("addWidgetGotIt"); }, 5000));
    EXPECT_FALSE(window.findShown("widgetPromoAdd")) << "the steps come after the promotion is gone";
    // Only the last two entries are compared, since earlier tests may have left their own.
    EXPECT_EQ(promoEvents().mid(promoEvents().size() - 2),
              (QStringList{"widget_promo_shown:postOnboarding", "widget_promo_add:postOnboarding"}));
    window.settle(300);
    tap("addWidgetGotIt");
    ASSERT_TRUE(waitUntil([&] { return done; }, 5000));
    EXPECT_FALSE(window.findShown("addWidgetGotIt"));
}

TEST_F(WidgetPromoSheetsTest, LaterLogsTheSkipAndEscapeOrAGonePageShowNoSteps) {
    const qsizetype before = promoEvents().size();  // the sink outlives a test
    openPromo();
    tap("widgetPromoLater");
    ASSERT_TRUE(waitUntil([&] { return done; }, 5000));
    EXPECT_EQ(promoEvents().last(), "widget_promo_skip:postOnboarding");

    // Reset before each reopening; a leftover true would let the next wait pass at once.
    done = false;
    openPromo();
    window.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return done; }, 5000));
    // The three are shown and skip from the first opening and shown from the second; with 2
    // records before, the list now holds 5.
    EXPECT_EQ(promoEvents().size(), before + 3) << "closing by Escape logs nothing";

    done = false;
    openPromo();
    // The page goes while the promotion is still open, so Add must still close it and end the
    // flow, but without the steps.
    delete page.data();
    tap("widgetPromoAdd");
    ASSERT_TRUE(waitUntil([&] { return done; }, 5000));
    window.settle(300);
    EXPECT_FALSE(window.findShown("addWidgetGotIt")) << "the page that asked is gone";
}

TEST_F(WidgetPromoSheetsTest, ScreenshotsInLightAndDarkEnglishAndVietnamese) {
    for (const char* language : {"en", "vi"}) {
        for (bool dark : {false, true}) {
            LocalizationsScope::instance().setAppLanguage(QString::fromLatin1(language));
            KivoTheme::instance().setMode(dark ? KivoTheme::Dark : KivoTheme::Light);
            // Vietnamese in dark gives "vi_dark.png", so the four rounds write eight distinct
            // pictures.
            const QString suffix = QStringLiteral("%1_%2.png").arg(language, dark ? "dark" : "light");
            done = false;
            openPromo();
            EXPECT_TRUE(window.saveScreenshot(testScreenshotPath("widget_promo/promotion_" + suffix)));
            tap("widgetPromoAdd");
            ASSERT_TRUE(waitUntil([&] { return window.findShown("addWidgetGotIt"); }, 5000));
            window.settle(400);
            EXPECT_TRUE(window.saveScreenshot(testScreenshotPath("widget_promo/instructions_" + suffix)));
            tap("addWidgetGotIt");
            ASSERT_TRUE(waitUntil([&] { return done; }, 5000));
        }
    }
}
