/*
 * Runs the island page with its web view for a signed-in demo user and checks both directions
 * between the scene and the app. The fixture signs in, builds the router and pushes the island's
 * route; open() then loads the page and waits for the scene's first message. After that inPage()
 * runs script in the scene and post() sends messages through its channel, so neither may be used
 * before open(). Results are read from the preferences, the widget store, the router and the
 * backend. The last test needs none of this and checks only how the scene's HTML is put together.
 */
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQuickItem>
#include <QTest>
#include <gtest/gtest.h>

#include "app_pages/dovra_island/dovra_island/dovra_island_widget_state.h"
#include "backend_http.h"
#include "demo_backend_fixture.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/nav/app_router.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/theme/kivo_theme.h"
#include "l10n/app_strings.h"
#include "platform/preferences/preferences_store.h"
#include "platform/widget_store/widget_keys.h"
#include "platform/widget_store/widget_store.h"
#include "qml_test_helper.h"
#include "screenshot_path.h"
#include "services/dovra_island/dovra_island_service.h"
#include "startup/route_table.h"
#include "widget_reload_listener.h"

// The island page with the real web view and our scene page, offscreen, for the demo
// user of a real dovra-backend: what the scene posts is stored, what it is given, and
// what the view refuses.
class DovraIslandPageWebTest : public DemoBackendTest {
protected:
    // The widget group is set before any page exists, because the scene posts its snapshot as soon
    // as it has loaded. The notifier holds the signed-in user before the router is built from it.
    void SetUp() override {
        DemoBackendTest::SetUp();
        if (HasFatalFailure()) return;
        runTask(FFLocalizations::initialize());
        WidgetStore::setGroupId(QStringLiteral("group.island-page.test"));
        http = std::make_unique<BackendHttp>(backend);
        notifier.update(SignInState::user(userId));
        router = createRouter(notifier);
        appNavigatorKey().attach(router.get());
        router->pushNamed(QStringLiteral("DovraIsland"));
    }
    // The order matters: the page goes first so that its scene posts nothing more, then running
    // uploads finish. The global navigator key lets go of the router before the router is
    // destroyed. Language and theme are reset because one test changes these singletons.
    void TearDown() override {
        page.reset();
        runTask(DovraIslandService::uploadsSettled());
        appNavigatorKey().detach();
        router.reset();
        LocalizationsScope::instance().setLocale(FFLocalizations::createLocale(QStringLiteral("en")));
        KivoTheme::instance().setMode(KivoTheme::Light);
        DemoBackendTest::TearDown();
    }

    QString token() { return client->accessToken().value_or(QString()); }
    // The island's preferences are kept per user, as the name, a colon and the user id.
    QString key(const char* name) { return QString::fromLatin1(name) + ':' + userId; }

    // Opens the page and waits until the scene has its first state (its "loaded").
    DovraIslandWidgetState* open() {
        // A second call replaces the earlier page with a new one. Null is returned when the QML
        // gave no root item, so callers assert on the result.
        page = std::make_unique<QmlTestHelper>();
        EXPECT_TRUE(page->load(QStringLiteral("qrc:/qt/qml/Dovra/app_pages/dovra_island/dovra_island/DovraIslandWidget.qml")))
            << page->errors().toStdString();
        if (!page->root()) return nullptr;
        auto* s = page->root()->property("pageState").value<DovraIslandWidgetState*>();
        EXPECT_TRUE(waitUntil([&] { return PreferencesStore::instance().containsKey(key("dovra_island_seen")); }, 30000))
            << "the scene never posted loaded";
        return s;
    }
    // A script without a result gives an invalid QVariant, which reads as an empty string, 0 or
    // false in the comparisons.
    QVariant inPage(const QString& script) {
        auto* s = page->root()->property("pageState").value<DovraIslandWidgetState*>();
        return runTask(s->controller()->evaluate(script)).value_or(QVariant());
    }
    // Posts the message as the scene does, through its channel.
    void post(const QJsonObject& message) {
        const QString text = QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact));
        // Turns the text into a JavaScript string literal by writing it as the only element of a
        // JSON array and cutting off the brackets. The text {"type":"log"} becomes
        // "{\"type\":\"log\"}", with its quotes escaped for the script.
        const QString literal = QString::fromUtf8(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
        inPage("window.DovraIsland.postMessage(" + literal + ")");
    }
    // The scene with its intro answered, as the user sees it afterwards.
    void shot(const QString& name) {
        // Closes the intro, which would otherwise cover the scene in the picture.
        inPage("document.getElementById('introOk').click()");
        page->settle(800);
        const QString path = testScreenshotPath(QStringLiteral("dovra_island/") + name + QStringLiteral(".png"));
        ASSERT_TRUE(page->saveScreenshot(path));
        std::printf("screenshot: %s\n", qPrintable(path));
    }

    std::unique_ptr<BackendHttp> http;
    AppStateNotifier notifier;
    std::unique_ptr<AppRouter> router;
    std::unique_ptr<QmlTestHelper> page;
};

TEST_F(DovraIslandPageWebTest, WhatTheScenePostsIsStoredAndItsSnapshotFeedsTheWidget) {
    WidgetReloadListener host;
    // Has to listen before the page opens, or the reload sent after the first snapshot could be
    // missed.
    ASSERT_TRUE(host.listen());
    const QByteArray& reloads = host.lines();
    ASSERT_TRUE(open());
    PreferencesStore& prefs = PreferencesStore::instance();
    // The scene posts loaded and its snapshot as soon as it has its state.
    WidgetStore& store = WidgetStore::instance();
    // The wait is for one picture, but the loop then expects all six paths, so this one has to be
    // stored last.
    ASSERT_TRUE(waitUntil([&] { return store.get(WidgetKeys::islandDovraSleepyPath).has_value(); }, 20000));
    for (const auto& picture : {WidgetKeys::islandSmallPath, WidgetKeys::islandMediumPath, WidgetKeys::islandDovraWaitPath,
                                WidgetKeys::islandDovraHappyPath, WidgetKeys::islandDovraWorriedPath,
                                WidgetKeys::islandDovraSleepyPath}) {
        const QString path = store.get(picture).value_or(QString());
        EXPECT_TRUE(path.contains("/home_widget/island_")) << path.toStdString();
        EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
    }
    EXPECT_TRUE(waitUntil([&] { return reloads.contains("DovraIslandWidget\n"); }, 5000)) << reloads.toStdString();
    EXPECT_GT(prefs.getInt(key("dovra_island_seen")).value_or(0), 0) << "the seed's logged days are shown as events";

    // A loaded message that carries no events sets the count of seen ones back to 0.
    post({{"type", "loaded"}});
    ASSERT_TRUE(waitUntil([&] { return prefs.getInt(key("dovra_island_seen")) == 0; })) << "no events: none seen";
    // A single dig of three numbers is stored as an entry in a list of digs, hence the double
    // brackets.
    post({{"type", "dig"}, {"dig", QJsonArray{1, 40, 60}}});
    ASSERT_TRUE(waitUntil([&] { return prefs.getString(key("dovra_island_digs")) == "[[1,40,60]]"; }));
    // The position with a fraction is sent first and the one of whole numbers second. The stored
    // text must be that of the second.
    post({{"type", "stand"}, {"at", QJsonArray{3, 4.5, 5}}});
    post({{"type", "stand"}, {"at", QJsonArray{3, 4, 5}}});
    ASSERT_TRUE(waitUntil([&] { return prefs.getString(key("dovra_island_stand")) == "[3,4,5]"; }));
    post({{"type", "intro"}});
    ASSERT_TRUE(waitUntil([&] { return prefs.getBool(key("dovra_island_intro_seen")) == true; }));
    // The messages are uploaded in the background, so the row is read from the backend only after
    // the uploads have ended.
    runTask(DovraIslandService::uploadsSettled());
    const QJsonArray rows = http->get("/rest/v1/dovra_island?user_id=eq." + userId, token()).array();
    // Several messages were posted, but the user has a single row.
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0]["digs"].toArray(), (QJsonArray{QJsonArray{1, 40, 60}}));
    EXPECT_EQ(rows[0]["seen"].toInt(), 0);
    shot("scene_en");
}

TEST_F(DovraIslandPageWebTest, OnlyTheScenesOwnChannelWithinItsBoundIsHeardAndNoLinkNavigates) {
    DovraIslandWidgetState* s = open();
    ASSERT_TRUE(s);
    PreferencesStore& prefs = PreferencesStore::instance();
    // Not the channel's secret: refused. Over the size bound: dropped. Not JSON, or a list: ignored.
    inPage("new QWebChannel(qt.webChannelTransport, function (c) {"
           "  c.objects.dovraMessageBridge.postMessage('guessed', JSON.stringify({type: 'intro'})); })");
    // The padding alone is as long as the bound, so with the rest of the message the text is
    // certain to exceed it.
    inPage("window.DovraIsland.postMessage(JSON.stringify({type: 'stand', at: [7, 8, 9], pad: 'x'.repeat(" +
           QString::number(DovraIslandWidgetState::kMaxMessageChars) + ")}))");
    inPage("window.DovraIsland.postMessage('hello'); window.DovraIsland.postMessage('[1,2]');");
    post({{"type", "stand"}, {"at", QJsonArray{1, 1, 1}}});  // a marker that the others were handled
    ASSERT_TRUE(waitUntil([&] { return prefs.getString(key("dovra_island_stand")) == "[1,1,1]"; }));
    // The message sent with the wrong secret was an intro, so this key would exist if it had been
    // heard.
    EXPECT_FALSE(prefs.containsKey(key("dovra_island_intro_seen")));

    const QString before = inPage("location.href").toString();
    // Tries both ways out, a click on a link and an assigned address.
    inPage("var a = document.createElement('a'); a.href = 'https://example.com/'; a.id = 'away';"
           "document.body.appendChild(a); a.click(); location.href = 'http://127.0.0.1:9/';");
    // A refused navigation gives nothing to wait for, so the page gets a fixed time in which it
    // could have left.
    page->settle(1500);
    EXPECT_EQ(inPage("location.href").toString(), before);
    EXPECT_EQ(inPage("typeof window.dovraIsland.load").toString(), "function") << "still the scene page";
}

TEST_F(DovraIslandPageWebTest, LoggingFromTheSceneOpensTheChatAndTheNextStateHasToday) {
    // Today is not logged yet: the seed's entries and message of today are gone.
    const QString midnight = QDateTime(QDate::currentDate(), QTime(0, 0)).toUTC().toString(Qt::ISODate);
    // Deletes everything created since local midnight, given in UTC to match the backend's
    // timestamps. This comes before open() so that the scene's first state already has no entry of
    // today.
    for (const char* relation : {"chat_history", "input"})
        http->request("DELETE", QStringLiteral("/rest/v1/%1?user_id=eq.%2&created_at=gte.%3").arg(relation, userId, midnight), {}, token());
    ASSERT_TRUE(open());
    // Wraps the scene's load function to record each state and still pass it on. It is installed
    // after the first load, so the list counts only later states.
    inPage("window.__loads = []; var real = window.dovraIsland.load;"
           "window.dovraIsland.load = function (s) { window.__loads.push(s); real(s); };");
    EXPECT_EQ(runTask(DovraIslandService::history())["today"].toBool(), false);

    post({{"type", "log"}});
    ASSERT_TRUE(waitUntil([&] { return router->top()->routeName() == "AddTransactionChatMode"; }));
    // Writes the message straight to the backend, in place of typing it on the chat page.
    http->insert("chat_history", {{"user_id", userId}, {"role", "user"}, {"message", "lunch 12"}},
                 TestUser{userId, token(), {}});
    router->pop();
    // Coming back from the chat has to load the scene again, and the newest recorded state must
    // show today as logged.
    ASSERT_TRUE(waitUntil([&] { return inPage("window.__loads.length").toInt() >= 1; }, 20000));
    EXPECT_TRUE(inPage("window.__loads[window.__loads.length - 1].today").toBool());
    EXPECT_FALSE(inPage("window.__loads[window.__loads.length - 1].dark").toBool());
}

TEST_F(DovraIslandPageWebTest, TheSceneSpeaksTheAppsLanguageAndFollowsTheDarkTheme) {
    // Language and theme are set before the page opens, so that the first state already carries
    // them.
    LocalizationsScope::instance().setLocale(FFLocalizations::createLocale(QStringLiteral("zh_Hans")));
    KivoTheme::instance().setMode(KivoTheme::Dark);
    ASSERT_TRUE(open());
    // The lang attribute holds the bare language, while data-lang keeps the script that tells
    // Simplified from Traditional Chinese.
    EXPECT_EQ(inPage("document.documentElement.lang").toString(), "zh");
    EXPECT_EQ(inPage("document.documentElement.getAttribute('data-lang')").toString(), "zh_Hans");
    ASSERT_TRUE(waitUntil([&] { return inPage("document.body.classList.contains('dark')").toBool(); }));
    EXPECT_EQ(page->findShown("dovraIslandTitle")->property("text").toString(), AppStrings::dovraIsland());
    shot("scene_zh_Hans_dark");
}

TEST_F(DovraIslandPageWebTest, EscapeTheBackKeyAndTheMousesBackButtonLeaveThePage) {
    // The lambdas look up the page member when they are called, so each acts on the page that
    // open() has just created.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Escape", [&] { page->pressKey(Qt::Key_Escape); }},
        {"the back key", [&] { page->pressKey(Qt::Key_Back); }},
        {"the mouse's back button", [&] { QTest::mouseClick(page->window(), Qt::BackButton, Qt::NoModifier, QPoint(195, 400)); }},
    };
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        // The first pass still has the route pushed by SetUp. Each later pass starts after the
        // page was left and pushes it again.
        if (router->top()->routeName() != "DovraIsland") router->pushNamed(QStringLiteral("DovraIsland"));
        ASSERT_TRUE(open());
        leave();
        EXPECT_TRUE(waitUntil([&] { return router->top()->routeName() != "DovraIsland"; }, 5000));
    }
}

TEST(DovraIslandScenePage, TheMarkersAreReplacedOnceAndTheStartTagCarriesTheLanguage) {
    const QString html = QStringLiteral("<html lang=\"en\"><head><!--ISLAND_STRINGS--></head><body><!--SCENE_SCRIPT--><!--SCENE_SCRIPT--></body></html>");
    // The script's own closing tag would end the script element early. It is written as
    // <\/script>, which JavaScript reads as the same string. Only the first of the two scene
    // markers is filled, and zh_Hant gives the lang zh.
    const QString page = DovraIslandWidgetState::scenePage(html, "var a = '</script>';", "var t = 1;", "zh_Hant");
    EXPECT_EQ(page, "<html lang=\"zh\" data-lang=\"zh_Hant\"><head><script>var t = 1;</script></head><body>"
                    "<script>var a = '<\\/script>';</script><!--SCENE_SCRIPT--></body></html>");
    // Without markers or an html start tag there is nothing to replace, and the text comes back
    // unchanged.
    EXPECT_EQ(DovraIslandWidgetState::scenePage("<p>no markers</p>", "x", "y", "en"), "<p>no markers</p>");
}
