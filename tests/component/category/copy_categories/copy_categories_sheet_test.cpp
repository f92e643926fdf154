/*
 * Follows the copy sheet from opening to its result: it lists source wallets, plans what the
 * target lacks, copies the selection and returns how many entries it made. openSheet() starts that
 * run and keeps its task, choose() and tap() act on shown items like a user, and copied receives
 * the number once the sheet has closed. Some tests call the state's methods directly where they
 * need exact timing or the end of a copy. The target is whatever wallet the app state calls
 * current, so makeCurrent() has to come before openSheet().
 */
#include <QTest>
#include <gtest/gtest.h>

#include "app_pages/category/category/category_widget_state.h"
#include "component/category/copy_categories/copy_categories_sheet_presenter.h"
#include "kivo/internationalization/localizations_scope.h"
#include "l10n/category_copy_strings.h"
#include "l10n/category_strings.h"
#include "list_page_fixture.h"
#include "platform/analytics/analytics_sink.h"
#include "repositories/subcategory_repository.h"

// The "Copy categories" sheet on the app's window against a real dovra-backend: the
// user's main wallet "Main" (Food with Coffee and Lunch, Salary, Uncategorised) is
// the source, the wallet "Trip" (food with coffee) the current one and the target.
class CopyCategoriesSheetTest : public ListPageTest {
protected:
    void SetUp() override {
        ListPageTest::SetUp();
        if (IsSkipped()) return;
        for (const char* title : {"Coffee", "Lunch"}) newSubcategory(food, wallet, title);
        newCategory(wallet, "Uncategorised", "Expense");
        trip = newWallet("Trip", "USD", "$");
        // The target's titles differ from the source's in case and in a trailing space, so the
        // tests show that such titles are matched and not copied a second time.
        newSubcategory(newCategory(trip, "food ", "Expense"), trip, "coffee");
        makeCurrent(trip, "Trip");
    }
    void TearDown() override {
        // The window is destroyed before the base fixture is taken down, and the language is put
        // back because its singleton outlives the test.
        sheet.reset();
        LocalizationsScope::instance().setAppLanguage(QStringLiteral("en"));
        ListPageTest::TearDown();
    }

    qint64 newSubcategory(qint64 categoryId, qint64 walletId, const QString& title) {
        return runTask(repos().subcategory().insert(
                           {{"title", title}, {"category_id", categoryId}, {"wallet_id", walletId}, {"user_id", userId}}))
            .id();
    }
    // Sets both the current wallet and the list of current ids, so the two agree on the same
    // wallet.
    void makeCurrent(qint64 walletId, const QString& name) {
        CurrentWalletStruct current;
        current.id = walletId;
        current.name = name;
        FFAppState::instance().setCurrentWallet(current);
        FFAppState::instance().setCurrentWalletIdList({walletId});
    }
    // The window with the sheet hosts, and the sheet opened for the current wallet.
    CopyCategoriesSheetState* openSheet() {
        // The window is reused when a test opens the sheet again; only the run and its result are
        // new.
        if (!sheet) {
            sheet = std::make_unique<QmlTestHelper>();
            EXPECT_TRUE(sheet->load(QStringLiteral("qrc:/tests/support/qml/CategorySheetsHarness.qml"))) << sheet->errors().toStdString();
        }
        const CurrentWalletStruct& current = FFAppState::instance().currentWallet();
        // Emptied before the run starts, so a value seen later belongs to this opening and not to
        // the one before.
        copied.reset();
        // The run ends only when the sheet closes, so its task is kept in the fixture and not
        // awaited here; waiting for it would block the test before it could touch the sheet.
        running = std::make_unique<QCoro::Task<void>>(openAndKeep(current.id(), current.name()));
        CopyCategoriesSheetState* state = nullptr;
        EXPECT_TRUE(waitUntil([&] {
            state = CopyCategoriesSheetPresenter::instance().current();
            // A sheet whose wallets are still loading is not handed out, so callers can check the
            // body at once. If the wait runs out, the pointer may be null or the sheet still
            // loading.
            return state && state->body() != CopyCategoriesSheetState::Body::LoadingWallets;
        }));
        return state;
    }
    // The name is a by-value parameter, so it lives in the coroutine and does not depend on the
    // app state that it was read from.
    QCoro::Task<void> openAndKeep(qint64 walletId, QString name) { copied = co_await showCopyCategoriesSheet(walletId, name); }
    // Returns true once the sheet has left both the wallet list and the loading step, whatever
    // came next: a plan, nothing to add or a failure. Callers must check body() themselves.
    bool choose(CopyCategoriesSheetState* state, qint64 walletId) {
        const QString row = QStringLiteral("copySourceWallet_") + QString::number(walletId);
        if (!waitUntil([&] { return sheet->findShown(row) != nullptr; })) return false;
        tap(row);
        return waitUntil([&] {
            const auto body = state->body();
            return body != CopyCategoriesSheetState::Body::WalletList && body != CopyCategoriesSheetState::Body::LoadingCategories;
        });
    }
    // Items in the sheet are found as shown, through the window's item tree.
    void tap(const QString& objectName) {
        QQuickItem* item = nullptr;
        // Waits for the item, since a sheet shows its rows some time after the state changes. A
        // failed assertion leaves just this helper, and the test itself goes on.
        ASSERT_TRUE(waitUntil([&] { return (item = sheet->findShown(objectName)) != nullptr; })) << qPrintable(objectName);
        sheet->click(item);
    }
    QString shownMessage() {
        QQuickItem* message = sheet->findShown(QStringLiteral("copyCategoriesMessage"));
        // A hidden message gives an empty string, which differs from each text the tests expect.
        return message ? message->property("text").toString() : QString();
    }
    QString buttonLabel() {
        QQuickItem* button = sheet->findShown(QStringLiteral("copyCategoriesButton"));
        return button ? button->property("text").toString() : QString();
    }
    void shot(const QString& name) {
        sheet->settle(600);
        const QString path = testScreenshotPath(QStringLiteral("category_copy/") +
                                                LocalizationsScope::instance().languageCode() + u'/' + name + ".png");
        ASSERT_TRUE(sheet->saveScreenshot(path));
        std::printf("screenshot: %s\n", qPrintable(path));
    }
    static QVariantMap lineTitled(const QVariantList& lines, const QString& title) {
        for (const QVariant& l : lines)
            if (l.toMap().value("title") == title) return l.toMap();
        return {};
    }

    qint64 trip = 0;
    std::unique_ptr<QmlTestHelper> sheet;
    std::unique_ptr<QCoro::Task<void>> running;
    // Holds the sheet's answer: the number of categories and subcategories made, 0 after a
    // dismissal, and no value while the sheet is open.
    std::optional<int> copied;
};

// The main road and a member's, in English and French (screenshots of each step).
class CopyCategoriesSheetRoadsTest : public CopyCategoriesSheetTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        CopyCategoriesSheetTest::SetUp();
        // Set after the base SetUp and before a sheet opens, so the sheet's texts are in the
        // test's language from the start.
        LocalizationsScope::instance().setAppLanguage(GetParam());
    }
    // Literal texts are compared in English alone; in both languages the shown text is compared
    // with the string function, which follows the current language.
    bool english() const { return QLatin1String(GetParam()) == "en"; }
};
INSTANTIATE_TEST_SUITE_P(Languages, CopyCategoriesSheetRoadsTest, ::testing::Values("en", "fr"));

TEST_P(CopyCategoriesSheetRoadsTest, CopiesTheChosenLinesOnceAndASecondLookFindsNothingToAdd) {
    CopyCategoriesSheetState* state = openSheet();
    ASSERT_TRUE(state);
    ASSERT_EQ(state->body(), CopyCategoriesSheetState::Body::WalletList);
    // The user has two wallets, but the target is not offered as its own source, which leaves
    // Main.
    ASSERT_EQ(state->walletRows().size(), 1);
    // The count covers all of Main's categories, including Uncategorised, although the plan later
    // leaves that one out.
    EXPECT_EQ(state->walletRows()[0].toMap().value("categoryCount"), 3);
    shot("copy_sheet_wallets");

    ASSERT_TRUE(choose(state, wallet));
    ASSERT_EQ(state->body(), CopyCategoriesSheetState::Body::CategoryList);
    // Food adds Lunch to the target's "food "; Salary is new; Uncategorised is never made.
    const QVariantMap foodLine = lineTitled(state->expenseLines(), "Food");
    EXPECT_TRUE(foodLine.value("hasTarget").toBool());
    // Food has Coffee and Lunch, and the target already has "coffee", so one is missing.
    EXPECT_EQ(foodLine.value("missingCount"), 1);
    EXPECT_TRUE(lineTitled(state->expenseLines(), "Uncategorised").isEmpty());
    EXPECT_FALSE(lineTitled(state->incomeLines(), "Salary").value("hasTarget").toBool());
    EXPECT_TRUE(sheet->visibleTexts(sheet->root()).contains(CategoryCopyStrings::addsMissingSubcategories(1)));
    EXPECT_EQ(buttonLabel(), CategoryCopyStrings::copyCount(2));
    shot("copy_sheet_plan");

    // The link clears and selects again; with nothing selected the button says so.
    tap(QStringLiteral("copyCategoriesSelectAll"));
    EXPECT_EQ(state->selectedCount(), 0);
    EXPECT_EQ(buttonLabel(), CategoryCopyStrings::selectCategories());
    tap(QStringLiteral("copyCategoriesSelectAll"));
    EXPECT_EQ(state->selectedCount(), 2);

    tap(QStringLiteral("copyCategoriesButton"));
    ASSERT_TRUE(waitUntil([&] { return copied.has_value(); }, 15000));
    // Salary is one new category and Lunch one new subcategory, so the result is 1 + 1 = 2. Food
    // itself is not counted because it already had a match.
    EXPECT_EQ(*copied, 2);
    EXPECT_EQ(AppPresenter::instance().toastMessage(), CategoryCopyStrings::copiedWithSubcategories(1, 1));
    // The loop's checks would pass silently if no such event had been recorded; the flag makes
    // that case fail.
    bool logged = false;
    for (const AnalyticsRecord& r : AnalyticsSink::instance().records(AnalyticsChannel::Events)) {
        if (r.name != "copy_categories") continue;
        logged = true;
        EXPECT_EQ(r.parameters.value("count"), QJsonValue(1));
        EXPECT_EQ(r.parameters.value("subcategory_count"), QJsonValue(1));
        EXPECT_EQ(r.parameters.value("existing_wallet"), QJsonValue(1));
    }
    EXPECT_TRUE(logged);
    // Trip ends with "food " and Salary, and with coffee and Lunch: two rows each, so nothing was
    // doubled.
    EXPECT_EQ(backendRows("category?wallet_id=eq." + QString::number(trip)).size(), 2);
    EXPECT_EQ(backendRows("subcategory?wallet_id=eq." + QString::number(trip)).size(), 2);

    // Opened again, the same wallet has nothing left to give: no link, no button.
    state = openSheet();
    ASSERT_TRUE(choose(state, wallet));
    EXPECT_EQ(state->body(), CopyCategoriesSheetState::Body::NothingToAdd);
    EXPECT_EQ(shownMessage(), CategoryCopyStrings::nothingToAdd());
    if (english()) EXPECT_EQ(shownMessage(), "This wallet already has every category and subcategory from that one.");
    EXPECT_FALSE(sheet->findShown(QStringLiteral("copyCategoriesButton")));
    EXPECT_FALSE(sheet->findShown(QStringLiteral("copyCategoriesSelectAll")));
    shot("copy_sheet_nothing_to_add");
    state->dismiss();
    ASSERT_TRUE(waitUntil([&] { return copied.has_value(); }));
    EXPECT_EQ(*copied, 0);
}

// The Category page's chip opens the sheet for the current wallet and lists what it copied.
TEST_F(CopyCategoriesSheetTest, TheCategoryPageRefreshesAfterACopy) {
    // The sheet hosts must exist before the page asks for the sheet. Storing the window in the
    // fixture also lets choose() and tap() find its items.
    sheet = std::make_unique<QmlTestHelper>();
    ASSERT_TRUE(sheet->load(QStringLiteral("qrc:/tests/support/qml/CategorySheetsHarness.qml")));
    router->pushNamed(QStringLiteral("Category"));
    RoutePageEntry* top = router->top();
    page = std::make_unique<QmlTestHelper>();
    ASSERT_TRUE(page->load(top->componentUrl(), top->pageProperties())) << page->errors().toStdString();
    auto* categories = page->root()->property("pageState").value<CategoryWidgetState*>();
    ASSERT_TRUE(categories);
    // The page learns of ownership and rows asynchronously; without this wait the empty income
    // list below could just mean that nothing has loaded yet.
    ASSERT_TRUE(waitUntil([&] { return categories->isOwner() && !categories->loading(); }));
    EXPECT_TRUE(categories->incomeRows().isEmpty());

    // The page opens the sheet itself, so openSheet() is not used and copied stays empty; the
    // effect is seen in the page's rows.
    categories->pressCopyFromWallet();
    CopyCategoriesSheetState* state = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        state = CopyCategoriesSheetPresenter::instance().current();
        return state && state->body() == CopyCategoriesSheetState::Body::WalletList;
    }));
    EXPECT_EQ(state->targetWalletName(), "Trip");
    ASSERT_TRUE(choose(state, wallet));
    tap(QStringLiteral("copyCategoriesButton"));
    // Salary is the one income category in the plan. The test never asks the page to reload, so
    // the row can appear only if the page refreshes after the copy.
    ASSERT_TRUE(waitUntil([&] { return categories->incomeRows().size() == 1; }, 15000));
}

TEST_P(CopyCategoriesSheetRoadsTest, AMemberOfSomeoneElsesWalletIsToldOnlyTheOwnerMayAdd) {
    const qint64 shared = walletOfAnotherOwner("Shared");
    makeCurrent(shared, "Shared");

    CopyCategoriesSheetState* state = openSheet();
    ASSERT_TRUE(state);
    // Ownership of the target is settled before any source is offered, so the sheet never gets to
    // a list or a copy button.
    EXPECT_EQ(state->body(), CopyCategoriesSheetState::Body::NotOwner);
    EXPECT_EQ(shownMessage(), CategoryCopyStrings::notOwner());
    if (english()) EXPECT_EQ(shownMessage(), "Only the wallet owner can add categories to this wallet.");
    EXPECT_FALSE(sheet->findShown(QStringLiteral("copyCategoriesButton")));
    shot("copy_sheet_not_owner");
    state->dismiss();

}

// A target that is none of the user's open wallets (archived, or not theirs at all) is
// no wallet to fill: the sheet asks for one and offers nothing.
TEST_P(CopyCategoriesSheetRoadsTest, AnArchivedOrUnknownTargetAsksForAWallet) {
    // Just the user's own membership row is archived; the wallet and its categories stay as they
    // are.
    const HttpResult archived = http->patch("/rest/v1/wallet_members?wallet_id=eq." + QString::number(trip) +
                                                "&user_id=eq." + userId,
                                            {{"is_archived", true}}, client->currentSession()->accessToken);
    ASSERT_EQ(archived.status, 200) << archived.body.constData();
    for (const qint64 target : {trip, qint64(987654)}) {
        makeCurrent(target, "Trip");
        CopyCategoriesSheetState* state = openSheet();
        ASSERT_TRUE(state);
        EXPECT_EQ(state->body(), CopyCategoriesSheetState::Body::NoTarget) << target;
        EXPECT_EQ(shownMessage(), CategoryStrings::selectWalletFirst());
        if (english()) EXPECT_EQ(shownMessage(), "Select a wallet first.");
        EXPECT_FALSE(sheet->findShown(QStringLiteral("copyCategoriesButton")));
        EXPECT_FALSE(sheet->findShown(QStringLiteral("copySourceWallet_") + QString::number(wallet)));
        // One picture is enough, and a second under the same name would overwrite it.
        if (target == trip) shot("copy_sheet_archived_target");
        // Closes this sheet so that the next pass gets a state of its own for the other target.
        state->dismiss();
    }
}

TEST_F(CopyCategoriesSheetTest, FailuresShowTheirMessagesAndKeepWhatWasMade) {
    // Wallets that cannot be read.
    injectFault({{"path", "/rest/v1/wallet_with_members"}, {"status", 500}, {"times", 1}});
    CopyCategoriesSheetState* state = openSheet();
    EXPECT_EQ(state->body(), CopyCategoriesSheetState::Body::LoadFailed);
    EXPECT_EQ(shownMessage(), CategoryCopyStrings::loadFailed());
    state->dismiss();
    clearFaults();

    // The first insert refused: the message, and the sheet stays with its plan.
    state = openSheet();
    ASSERT_TRUE(choose(state, wallet));
    state->setInsertTimeLimitMs(3000);
    // Without a times limit the fault stays until clearFaults(), so each insert of this copy is
    // refused, whichever table it goes to.
    injectFault({{"path", "/rest/v1/"}, {"method", "POST"}, {"status", 500}});
    // runCopy() is run directly and not through the button, so the test goes on exactly when the
    // copy has ended.
    runTask(state->runCopy());
    EXPECT_FALSE(state->isClosed());
    EXPECT_FALSE(state->copying());
    EXPECT_EQ(AppPresenter::instance().toastMessage(), CategoryCopyStrings::copyFailed());
    // Nothing was made, so both lines stay selected and the same sheet can try again, which the
    // next step does.
    EXPECT_EQ(state->selectedCount(), 2);

    // Refused after the first insert: the message, and the sheet closes with what it made.
    clearFaults();
    // One POST is let through and the following ones fail, so exactly one entry is made before the
    // copy stops.
    injectFault({{"path", "/rest/v1/"}, {"method", "POST"}, {"status", 500}, {"skip", 1}});
    runTask(state->runCopy());
    clearFaults();
    ASSERT_TRUE(waitUntil([&] { return copied.has_value(); }));
    // A partial copy still reports its count, so the opener learns that the wallet has changed.
    // The sheet is closed by now, and state is not used again.
    EXPECT_EQ(*copied, 1);
    EXPECT_EQ(AppPresenter::instance().toastMessage(), CategoryCopyStrings::copyFailed());
}

// A plan that answers after the user went back and chose another wallet is dropped.
TEST_F(CopyCategoriesSheetTest, OnlyThePlanOfTheLatestChoiceShows) {
    const qint64 other = newWallet("Gifts", "USD", "$");
    newCategory(other, "Presents", "Expense");
    CopyCategoriesSheetState* state = openSheet();
    ASSERT_EQ(state->walletRows().size(), 2);
    // The one-time delay falls on the first subcategory read, which belongs to the plan for Main;
    // the later plan for Gifts is read without it.
    injectFault({{"path", "/rest/v1/subcategory"}, {"method", "GET"}, {"delay_ms", 1500}, {"times", 1}});
    state->selectWallet(wallet);
    ASSERT_EQ(state->body(), CopyCategoriesSheetState::Body::LoadingCategories);
    state->back();
    state->selectWallet(other);
    ASSERT_TRUE(waitUntil([&] { return state->body() == CopyCategoriesSheetState::Body::CategoryList; }));
    // Longer than the 1500 ms delay, so the late plan has had time to answer before the check;
    // looking sooner would prove nothing.
    sheet->settle(1800);
    // Main's plan would bring Food and Salary, so a single line titled "Presents" shows that the
    // late answer neither replaced nor extended the current plan.
    ASSERT_EQ(state->plan().size(), 1);
    EXPECT_EQ(state->plan()[0].source.title(), "Presents");
    state->dismiss();
}
