#include <QQuickItem>
#include <QTest>
#include <gtest/gtest.h>

#include "app_pages/settings/settings/settings_widget_state.h"
#include "kivo/nav/route_location.h"
#include "kivo/nav/transition_info.h"
#include "platform/build_settings/build_settings.h"
#include "settings_pages_fixture.h"

// The settings tab in the app's window against dovra-backend: where its cards lead, the
// links it opens (and what it says when nothing opens them), the keyboard, the theme
// button, the offline banner, and the route's two forms.
namespace {

class SettingsPageTest : public SettingsPagesTest {
protected:
    void SetUp() override {
        SettingsPagesTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        BuildSettings settings = BuildSettings::instance();
        settings.supportEmail = QStringLiteral("help@example.test");
        settings.webHost = QStringLiteral("web.example.test");
        BuildSettings::install(settings);
    }
    void showHub() {
        showRoute(QStringLiteral("Settings"));
        ASSERT_NE(shown("navBarPage"), nullptr);
        ASSERT_NE(shown("settingsPage"), nullptr) << "the tab bar opens on the settings tab";
    }
    qreal sceneY(const QString& name) const { return shown(name)->mapToScene(QPointF(0, 0)).y(); }
    QVariantMap topParameters() const { return router->top()->pageProperties(); }
    std::optional<QString> topQuery(const QString& name) const {
        return RouteLocation::parse(router->top()->location()).queryValue(name);
    }
};

}  // namespace

// Each card pushes its route sliding in from the right, over the tab, and Escape (or
// the back button) comes back; the wallet settings get the current wallet's row, read
// after the first frame, and "fromHomePage" false.
TEST_F(SettingsPageTest, EachCardLeadsToItsPageAndBackComesHome) {
    showHub();
    const auto onTheTab = router->stack().size();
    struct Case {
        const char* card;
        const char* route;
        const char* shownPage;  // what the pushed route shows
    };
    const Case cases[] = {
        {"walletSettingsCard", "WalletSettings", "walletSettingsPage"},
        {"accountSettingsCard", "AccountSettings", "accountSettingsPage"},
        {"aiConnectCard", "AiConnect", "aiConnectPage"},
        {"featureRequestCard", "FeatureRequest", nullptr},  // the feature requests come with their own page
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        tap(QString::fromLatin1(c.card));
        ASSERT_TRUE(reaches(QString::fromLatin1(c.route)));
        EXPECT_EQ(router->stack().size(), onTheTab + 1);
        EXPECT_EQ(router->top()->transition(), TransitionInfo::custom(TransitionInfo::Type::RightToLeft, 300));
        if (c.shownPage) EXPECT_NE(shown(QString::fromLatin1(c.shownPage)), nullptr);
        if (QString::fromLatin1(c.route) == u"WalletSettings") {
            EXPECT_EQ(topQuery("fromHomePage"), QStringLiteral("false"));
            EXPECT_EQ(topParameters().value("wallet").toMap().value("id").toLongLong(), wallet)
                << "the current wallet's row";
        }
        key(Qt::Key_Escape);
        ASSERT_TRUE(waitUntil([&] { return router->stack().size() == onTheTab; }, 3000)) << "Escape leaves the page";
        page->settle(500);
        ASSERT_NE(shown("settingsPage"), nullptr);
    }
}

// Without a current wallet the wallet settings open without a wallet; so they do when
// the card is tapped before the wallet's read answered (a page made without being shown).
TEST_F(SettingsPageTest, WalletSettingsOpenWithoutAWalletWhileNoneIsKnown) {
    FFAppState::instance().setCurrentWallet(CurrentWalletStruct{});
    showHub();
    tap("walletSettingsCard");
    ASSERT_TRUE(reaches("WalletSettings"));
    EXPECT_EQ(topQuery("wallet"), std::nullopt);
    EXPECT_EQ(topQuery("fromHomePage"), QStringLiteral("false"));
    router->pop();
    page->settle(400);

    selectMonth(2025, 5, {wallet});
    SettingsWidgetState unread;
    unread.openWalletSettings();
    ASSERT_TRUE(reaches("WalletSettings"));
    EXPECT_EQ(topQuery("wallet"), std::nullopt);
}

// "Contact us" writes to the support address alone; the legal pages are the website's
// over https. When nothing opens them the app message says so (with where to go
// instead) and the page stays as it was.
TEST_F(SettingsPageTest, TheLinksOpenOrSayWhyNot) {
    showHub();
    struct Case {
        const char* card;
        const char* url;
        const char* messageWhenUnopened;
    };
    const Case cases[] = {
        {"contactUsCard", "mailto:help@example.test", "Couldn't open a mail app. Write to us at help@example.test."},
        {"termsCard", "https://web.example.test/terms-and-conditions",
         "Couldn't open the page. You'll find it at https://web.example.test/terms-and-conditions."},
        {"privacyCard", "https://web.example.test/privacy-policy",
         "Couldn't open the page. You'll find it at https://web.example.test/privacy-policy."},
    };
    const auto stackBefore = router->stack().size();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        opener.setCanOpen(true);
        tap(QString::fromLatin1(c.card));
        ASSERT_FALSE(opener.openedUrls().isEmpty());
        EXPECT_EQ(opener.openedUrls().last(), QString::fromLatin1(c.url));
        EXPECT_EQ(toast(), QString()) << "opened: nothing to say";

        opener.setCanOpen(false);
        tap(QString::fromLatin1(c.card));
        EXPECT_EQ(opener.openedUrls().last(), QString::fromLatin1(c.url));
        EXPECT_TRUE(waitUntil([&] { return toast() == QString::fromUtf8(c.messageWhenUnopened); }, 2000)) << qPrintable(toast());
        EXPECT_EQ(router->stack().size(), stackBefore);
        AppPresenter::instance().dismissToast(AppPresenter::instance().toastId());
        ASSERT_TRUE(waitUntil([&] { return toast().isEmpty(); }, 2000));
    }
    LocalizationsScope::instance().setAppLanguage(QStringLiteral("fr"));
    tap("contactUsCard");
    EXPECT_TRUE(waitUntil([&] { return toast().startsWith(QStringLiteral("Impossible d'ouvrir")); }, 2000)) << qPrintable(toast());
    screenshot(QStringLiteral("settings"), QStringLiteral("hub_mail_unopened_fr"));
}

// Tab walks the theme button and the cards in their order; Space and Enter press the
// focused one, as a tap would.
TEST_F(SettingsPageTest, TheKeyboardReachesAndPressesEveryCard) {
    showHub();
    ASSERT_TRUE(tabTo("themeSunButton"));
    QStringList order;
    for (int i = 0; i < 7; ++i) {
        key(Qt::Key_Tab);
        order << focusedName();
    }
    EXPECT_EQ(order, (QStringList{"walletSettingsCard", "accountSettingsCard", "aiConnectCard", "featureRequestCard",
                                  "contactUsCard", "termsCard", "privacyCard"}));
    screenshot(QStringLiteral("settings"), QStringLiteral("hub_focus_en"));

    key(Qt::Key_Space);
    EXPECT_EQ(opener.openedUrls().value(0), QStringLiteral("https://web.example.test/privacy-policy"));
    ASSERT_TRUE(tabTo("aiConnectCard"));
    key(Qt::Key_Return);
    EXPECT_TRUE(reaches("AiConnect"));
}

// A theme row pressed with the mouse changes the theme and nothing else: the card under
// it ("Contact us" under Dark mode, "Feature request" under Light mode) stays untouched.
TEST_F(SettingsPageTest, AThemeChoiceNeverTapsTheCardBelowIt) {
    showHub();
    const auto depth = router->stack().size();
    const struct {
        const char* row;
        int colorTheme;
    } cases[] = {{"themeDark", 3}, {"themeLight", 2}, {"themeSystem", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        tap(shown("themeMoonButton") ? "themeMoonButton" : "themeSunButton");
        ASSERT_TRUE(waitUntil([&] { return shown(c.row) != nullptr; }, 3000));
        page->settle(300);
        QQuickItem* row = shown(c.row);
        const QPoint at = row->mapToScene(QPointF(row->width() / 2, row->height() / 2)).toPoint();
        QTest::mouseClick(page->window(), Qt::LeftButton, {}, at);
        ASSERT_TRUE(waitUntil([&] { return shown("themeSelectionDialog") == nullptr; }, 3000));
        page->settle(300);
        EXPECT_EQ(FFAppState::instance().colorTheme(), c.colorTheme);
        EXPECT_TRUE(opener.openedUrls().isEmpty()) << opener.openedUrls().join(' ').toStdString();
        EXPECT_EQ(topRoute(), "Settings");
        EXPECT_EQ(router->stack().size(), depth);
    }
}

// The theme button is an amber sun in light and a moon in dark, never both, and either
// opens the theme dialog; the avatar follows the assistant chosen elsewhere. Light and
// dark in English and French.
TEST_F(SettingsPageTest, TheThemeButtonFollowsTheAppearanceAndOpensTheDialog) {
    showHub();
    for (const char* language : {"en", "fr"}) {
        for (const bool dark : {false, true}) {
            SCOPED_TRACE(language);
            LocalizationsScope::instance().setAppLanguage(QString::fromLatin1(language));
            KivoTheme::instance().setMode(dark ? KivoTheme::Dark : KivoTheme::Light);
            page->settle(100);
            EXPECT_EQ(shown("themeMoonButton") != nullptr, dark);
            EXPECT_EQ(shown("themeSunButton") != nullptr, !dark);
            screenshot(QStringLiteral("settings"),
                       QStringLiteral("hub_%1_%2").arg(QString::fromLatin1(language), dark ? "dark" : "light"));
        }
    }
    EXPECT_EQ(textOf("aiConnectCardTitle"), QStringLiteral("Utiliser Dovra dans Claude ou ChatGPT"));

    tap("themeMoonButton");
    EXPECT_TRUE(waitUntil([&] { return shown("themeSelectionDialog") != nullptr; }, 3000));
    screenshot(QStringLiteral("settings"), QStringLiteral("hub_theme_dialog_fr_dark"));
    key(Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return shown("themeSelectionDialog") == nullptr; }, 3000));

    QQuickItem* avatar = shown("dovraPersonality");
    ASSERT_NE(avatar, nullptr);
    const int before = avatar->property("personalityId").toInt();
    FFAppState::instance().update([&] { FFAppState::instance().setDovraMoodId(before == 2 ? 3 : 2); });
    page->settle(50);
    EXPECT_EQ(avatar->property("personalityId").toInt(), before == 2 ? 3 : 2);
}

// The offline banner lies over the top of the page without moving it, only while no
// network interface is up; the cards stay enabled.
TEST_F(SettingsPageTest, TheOfflineBannerLiesOverThePage) {
    showHub();
    const qreal cardY = sceneY("walletSettingsCard");
    connection->set(true, false);
    ASSERT_TRUE(waitUntil([&] { return connection->matches(true, false); }));
    page->settle(100);
    EXPECT_EQ(shown("settingsOfflineBanner"), nullptr) << "an interface without the internet";

    connection->set(false);
    ASSERT_TRUE(waitUntil([&] { return connection->matches(false); }));
    page->settle(100);
    ASSERT_NE(shown("settingsOfflineBanner"), nullptr);
    EXPECT_EQ(textOf("checkInternetText"), "You're offline. Some features aren't available right now.");
    EXPECT_EQ(sceneY("walletSettingsCard"), cardY) << "over the page, not pushing it";
    screenshot(QStringLiteral("settings"), QStringLiteral("hub_offline_en"));
    tap("aiConnectCard");
    EXPECT_TRUE(reaches("AiConnect")) << "cards stay enabled offline";
    router->pop();
    page->settle(400);

    connection->set(true);
    ASSERT_TRUE(waitUntil([&] { return connection->matches(true); }));
    page->settle(100);
    EXPECT_EQ(shown("settingsOfflineBanner"), nullptr);
}

// With a parameter the route shows the page alone, without the tab bar.
TEST_F(SettingsPageTest, TheRouteWithAParameterShowsThePageAlone) {
    showHub();
    const auto before = router->stack().size();
    router->pushNamed(QStringLiteral("Settings"), AppRouter::Query{{"from", "link"}});
    ASSERT_TRUE(waitUntil([&] { return router->stack().size() == before + 1; })) << before;
    page->settle(500);
    EXPECT_EQ(router->top()->componentUrl(),
              QStringLiteral("qrc:/qt/qml/Dovra/app_pages/settings/settings/SettingsWidget.qml"));
    QQuickItem* top = shown(QStringLiteral("routePage_Settings"));
    ASSERT_NE(top, nullptr);
}
