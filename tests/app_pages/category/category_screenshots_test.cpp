/*
 * Walks through the category pages in one long test, run once for each language, and saves a
 * picture at each stop. Rows are stored first so that the pages have something to show, then come
 * the owner's views, and the member's notice is last because it changes the current wallet. Pages
 * are loaded inside a harness that also draws the presenter's dialogs, which a page loaded alone
 * would leave out of the picture. Popups lie on top of one another, so what was opened has to be
 * closed again before the page beneath can take a click.
 */
#include <QDate>
#include <QTest>

#include "category_pages_fixture.h"
#include "repositories/subcategory_repository.h"

// Every page, sheet, card and dialog of the categories, as the owner and as a member
// sees them, in English and in Japanese (written under screenshots/category/<lang>/).
class CategoryScreenshotsTest : public CategoryPagesTest, public ::testing::WithParamInterface<const char*> {
protected:
    // The page on top of the router, shown with the presenter's dialogs over it.
    template <typename State>
    State* showTop(QmlTestHelper& helper, const QString& pageName) {
        // The harness is the root here, so the page is looked up by its object name and pageState
        // is read from that item, not from the root as openTop does. A page that does not appear
        // gives null.
        RoutePageEntry* top = router->top();
        EXPECT_TRUE(helper.load(QStringLiteral("qrc:/tests/support/qml/CategoryPageHarness.qml"),
                                {{"pageUrl", top->componentUrl()}, {"pageProperties", top->pageProperties()}}))
            << helper.errors().toStdString();
        QQuickItem* shown = nullptr;
        EXPECT_TRUE(waitUntil([&] { return (shown = helper.findShown(pageName)) != nullptr; }));
        return shown ? shown->property("pageState").template value<State*>() : nullptr;
    }
    void openAndShoot(QmlTestHelper& helper, const QString& opener, const QString& shown, const QString& name) {
        QQuickItem* item = helper.findShown(opener);
        // ASSERT leaves only this helper: the test is marked failed, but the calling code goes on
        // with its next line.
        ASSERT_TRUE(item) << opener.toStdString();
        helper.click(item);
        ASSERT_TRUE(waitUntil([&] { return helper.findShown(shown) != nullptr; })) << shown.toStdString();
        shot(helper, name);
    }
    // Opens an option card again by its own call (the more button's).
    void reopenAndShoot(QmlTestHelper& helper, const QString& options, const QString& name) {
        QQuickItem* card = helper.findShown(options);
        ASSERT_TRUE(card) << options.toStdString();
        // Reaches the card's QML function by its name. The wait for optionDelete, one of the
        // card's rows, then shows that it has opened.
        QMetaObject::invokeMethod(card, "open");
        ASSERT_TRUE(waitUntil([&] { return helper.findShown("optionDelete") != nullptr; }));
        shot(helper, name);
    }
    void closeTop(QmlTestHelper& helper) {
        // A tap outside the top popup, above a sheet and beside a card or dialog.
        QTest::mouseClick(helper.window(), Qt::LeftButton, {}, QPoint(4, 200));
        // Lets the closing popup finish, so that it does not catch the next click.
        helper.settle(500);
    }
};

TEST_P(CategoryScreenshotsTest, PagesSheetsCardsAndDialogs) {
    // Set before any page loads. The language code is also the folder name, so the Japanese run
    // writes category/ja/category_page.png; the base TearDown sets English again.
    LocalizationsScope::instance().setAppLanguage(GetParam());
    const qint64 rent = newCategory(wallet, "Rent", "Expense");
    // Gives Food an icon served by the test backend. The address is percent-encoded:
    // Food%20%26%20Drinks is the folder "Food & Drinks".
    runTask(repos().category().update(
        food, {{"icon_image_url", appBackendUrl() + "/storage/v1/object/public/category-icon-current/Food%20%26%20Drinks/burger.png"}}));
    // Inserted without an icon address, next to Food that has one.
    runTask(repos().category().insert({{"title", "Uncategorised"}, {"type", "Expense"}, {"user_id", userId},
                                                     {"wallet_id", wallet}}));
    // The one subcategory that the detail page waits for further down; its title is also part of
    // the name of its more button.
    runTask(repos().subcategory().insert(
        {{"title", "Groceries"}, {"category_id", food}, {"wallet_id", wallet}, {"user_id", userId}}));
    Q_UNUSED(rent);

    QmlTestHelper list;
    router->pushNamed(QStringLiteral("Category"));
    auto* categories = showTop<CategoryWidgetState>(list, "categoryPage");
    ASSERT_TRUE(categories);
    // Ownership is waited for too, because the page offers an owner more than it offers a member.
    ASSERT_TRUE(waitUntil([&] { return categories->isOwner() && !categories->loading(); }));
    shot(list, "category_page");
    categories->setTabBarCurrentIndex(1);
    ASSERT_TRUE(waitUntil([&] { return !cardTitled(categories->incomeRows(), "Salary").isEmpty(); }));
    shot(list, "category_page_income");
    categories->setTabBarCurrentIndex(0);
    openAndShoot(list, "addCategoryButton", "createCategory", "create_category_sheet");
    openAndShoot(list, "categoryFormIcon", "iconCell_67", "icon_picker");
    // Two layers are open, the icon picker over the create sheet, so it takes two taps outside.
    closeTop(list);
    closeTop(list);

    categories->tapCategory(cardTitled(categories->expenseRows(), "Food"));
    ASSERT_EQ(router->top()->routeName(), "CategoryDetail");
    // A helper of its own for the detail page; the list stays loaded in the first one.
    QmlTestHelper detailShown;
    auto* detail = showTop<CategoryDetailWidgetState>(detailShown, "categoryDetailPage");
    ASSERT_TRUE(detail);
    ASSERT_TRUE(waitUntil([&] { return detail->subcategoryRows().size() == 1; }));
    shot(detailShown, "category_detail");
    openAndShoot(detailShown, "categoryMoreButton", "optionEdit", "category_options");
    openAndShoot(detailShown, "optionEdit", "editCategory", "edit_category_sheet");
    closeTop(detailShown);
    reopenAndShoot(detailShown, "editCategoryOption", "category_options_again");
    openAndShoot(detailShown, "optionDelete", "confirmDeleteCategory", "delete_category_dialog");
    // Clears what still lies over the page, so that the click on the Groceries button reaches it.
    closeTop(detailShown);
    closeTop(detailShown);
    openAndShoot(detailShown, "subcategoryMore_Groceries", "optionEdit", "subcategory_options");
    openAndShoot(detailShown, "optionEdit", "editSubcategory", "edit_subcategory_sheet");
    closeTop(detailShown);
    reopenAndShoot(detailShown, "editSubcategoryOption", "subcategory_options_again");
    openAndShoot(detailShown, "optionDelete", "confirmDeleteSubcategory", "delete_subcategory_dialog");
    closeTop(detailShown);
    detail->pressAddSubcategory();
    shot(detailShown, "category_detail_new_subcategory");

    // The sheet the pickers open, on its own.
    QmlTestHelper selection;
    ASSERT_TRUE(selection.load(QStringLiteral("qrc:/tests/support/qml/CreateDuringSelectionHarness.qml")))
        << selection.errors().toStdString();
    ASSERT_TRUE(waitUntil([&] { return selection.findShown("createCategoryDuringSelection") != nullptr; }));
    shot(selection, "create_category_during_selection");

    // The member's notice.
    const TestUser owner = http->signUp(email("bob"));
    // From here on the wallet belongs to a second account and the signed-in user joins it as a
    // member. This comes after the owner's pictures, since selectMonth makes the shared wallet the
    // current one.
    const qint64 shared = http->insert("wallet", {{"name", "Shared"}, {"user_id", owner.id}}, owner).value("id").toInteger();
    const QString invite =
        http->insert("wallet_invites", {{"wallet_id", shared}, {"user_id", owner.id}}, owner).value("id").toString();
    const QString token = client->currentSession()->accessToken;
    http->get("/rest/v1/wallet_invites?id=eq." + invite, token);
    http->post("/rest/v1/wallet_members", {{"wallet_id", shared}, {"user_id", userId}, {"role", "Member"}}, token);
    selectMonth(2025, 5, {shared});
    // Takes off the detail page and the category page pushed above, so the member's page is not
    // stacked on the owner's.
    router->safePop();
    router->safePop();
    QmlTestHelper member;
    router->pushNamed(QStringLiteral("Category"));
    auto* memberPage = showTop<CategoryWidgetState>(member, "categoryPage");
    ASSERT_TRUE(waitUntil([&] { return !memberPage->loading(); }));
    member.settle(300);
    memberPage->pressAdd();
    ASSERT_TRUE(waitUntil([&] { return AppPresenter::instance().currentDialog() != nullptr; }));
    shot(member, "not_owner_notice");
    // The presenter is shared by the whole process, so the notice is answered and not left open
    // for the next language's run.
    AppPresenter::instance().currentDialog()->answer(true);
}

// The language becomes the end of the test's name, as in PagesSheetsCardsAndDialogs/ja. Such names
// have to be unique and made of letters, digits and underscores, so a code like "pt-BR" could not
// be used unchanged.
INSTANTIATE_TEST_SUITE_P(Languages, CategoryScreenshotsTest, ::testing::Values("en", "ja"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });
