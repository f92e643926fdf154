/*
 * Exercises the data tools page and its state object against a running backend. The tests write
 * the allow_testing flag into the profile first, because the state takes it from there when it
 * loads. One test then drives the shown page through the router, the other works on state objects
 * alone and ends by taking the backend away.
 */
#include <QTest>
#include <gtest/gtest.h>

#include "app_pages/utilities/data_tools/data_tools_widget_state.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/theme/kivo_theme.h"
#include "list_page_fixture.h"
#include "repositories/profile_repository.h"

namespace {

// The data tools page on the app's router against a real backend, over the presenter's
// host: its entries open the export and import sheets; the bank entry follows the
// profile's allow_testing.
class DataToolsPageTest : public ListPageTest {
protected:
    void SetUp() override {
        ListPageTest::SetUp();
        // A skip or fatal failure in the base SetUp leaves only that function, so without this
        // check the set-up would go on without what the base prepares.
        if (IsSkipped() || HasFatalFailure()) return;
        runTask(FFLocalizations::initialize());
    }
    void TearDown() override {
        // Language and theme live in shared singletons and would carry over into later tests;
        // TearDown also runs after a failed assertion, which the end of a test body doesn't.
        LocalizationsScope::instance().setAppLanguage(QStringLiteral("en"));
        KivoTheme::instance().setMode(KivoTheme::Light);
        ListPageTest::TearDown();
    }

    DataToolsWidgetState* openPage() {
        router->pushNamed(QStringLiteral("DataTools"));
        RoutePageEntry* top = router->top();
        page = std::make_unique<QmlTestHelper>();
        EXPECT_TRUE(page->load(QStringLiteral("qrc:/tests/support/qml/CategoryPageHarness.qml"),
                               {{"pageUrl", top->componentUrl()}, {"pageProperties", top->pageProperties()}}))
            << page->errors().toStdString();
        QQuickItem* view = nullptr;
        // The predicate stores the item it finds, so view is set once the wait succeeds and stays
        // null on a timeout. The caller then gets nullptr and has to check for it.
        EXPECT_TRUE(waitUntil([&] { return (view = page->findShown("dataToolsPage")) != nullptr; }, 5000));
        auto* state = view ? view->property("pageState").value<DataToolsWidgetState*>() : nullptr;
        // Before the profile is read, showBankEntry() gives its default, so a caller must not look
        // at it earlier.
        EXPECT_TRUE(state && waitUntil([&] { return state->profileRows().has_value(); }, 10000));
        return state;
    }

    void setAllowTesting(bool allowed) {
        QJsonObject values;
        values.insert("allow_testing", allowed);
        QJsonObject row = values;
        row.insert("id", userId);
        // The id goes into the insert only; when that reports false, the update carries just the
        // flag.
        if (!runTask(repos().profile().insertIfMissing(userId, row)))
            runTask(repos().profile().update(userId, values));
    }

    // Taps the entry and waits for its sheet (by a control on it); Escape closes it again.
    void opensAndCloses(const QString& entry, const QString& sheet) {
        // Names the entry in failure messages, as both entries share this helper. A failed ASSERT
        // below ends the helper, not the calling test.
        SCOPED_TRACE(entry.toStdString());
        page->click(page->findShown(entry));
        ASSERT_TRUE(waitUntil([&] { return page->findShown(sheet) != nullptr; }, 5000));
        page->settle(500);
        QTest::keyClick(page->window(), Qt::Key_Escape);
        ASSERT_TRUE(waitUntil([&] { return page->findShown(sheet) == nullptr; }, 5000));
        page->settle(300);
    }
};

TEST_F(DataToolsPageTest, TheRouteOpensThePageWhoseEntriesOpenBothSheets) {
    setAllowTesting(true);
    DataToolsWidgetState* state = openPage();
    ASSERT_NE(state, nullptr);
    EXPECT_TRUE(state->showBankEntry());
    // The page stays Indonesian and dark after the loop, so the steps below find their items by
    // name and not by text.
    for (const auto& [language, dark] : {std::pair{"en", false}, std::pair{"id", true}}) {
        LocalizationsScope::instance().setAppLanguage(QString::fromLatin1(language));
        KivoTheme::instance().setMode(dark ? KivoTheme::Dark : KivoTheme::Light);
        page->settle(500);
        EXPECT_TRUE(page->saveScreenshot(testScreenshotPath(QStringLiteral("import/data_tools_%1.png").arg(language))));
    }
    opensAndCloses(QStringLiteral("dataToolsExport"), QStringLiteral("exportConfirm"));
    opensAndCloses(QStringLiteral("dataToolsImport"), QStringLiteral("importConfirm"));
    // The bank entry does nothing.
    page->click(page->findShown("dataToolsBank"));
    page->settle(300);
    EXPECT_EQ(router->top()->routeName(), QStringLiteral("DataTools"));
    // No sheet came up either.
    EXPECT_EQ(AppPresenter::instance().currentView(), nullptr);
    page->click(page->findShown("backButton"));
    EXPECT_TRUE(waitUntil([&] { return router->top()->routeName() != QStringLiteral("DataTools"); }, 5000));
}

TEST_F(DataToolsPageTest, TheBankEntryGoesOnceTheProfileSaysNoTesting) {
    setAllowTesting(false);
    DataToolsWidgetState state;
    EXPECT_TRUE(state.showBankEntry());  // until the profile is read
    // Runs the load to its end, so the rows can be read directly afterwards.
    runTask(state.loadProfile());
    ASSERT_TRUE(state.profileRows().has_value());
    EXPECT_FALSE(state.showBankEntry());
    // Offline (the backend gone): nothing is stored and the entry stays.
    backend.kill();
    // A fresh state, because the first one already holds the rows it read.
    DataToolsWidgetState offline;
    runTask(offline.loadProfile());
    EXPECT_FALSE(offline.profileRows().has_value());
    EXPECT_TRUE(offline.showBankEntry());
}

}  // namespace
