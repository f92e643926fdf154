/*
 * Takes an owner and a member through the category pages and compares what the pages show with
 * what the backend and the local database hold. The owner's test is one chain: the category it
 * creates is the one it later renames, fills and deletes, so a step that fails with ASSERT ends
 * the rest. The list page stays loaded in one helper while the detail page runs in a second, which
 * lets the test see the list follow changes made on the detail page. Real clicks are mixed with
 * direct calls on the state objects, and a click needs a pause first so that sheets and cards have
 * come to rest.
 */
#include <QDate>

#include "category_pages_fixture.h"
#include "component/category/category_icon/category_icon_catalogue.h"
#include "component/category/create_category/create_category_widget_state.h"
#include "component/category/confirm_delete_category/confirm_delete_category_widget_state.h"
#include "component/category/confirm_delete_subcategory/confirm_delete_subcategory_widget_state.h"
#include "component/category/edit_category/edit_category_widget_state.h"
#include "l10n/category_strings.h"

namespace {

// Finds the address of icon 67, the number that the cell name iconCell_67 also carries, so a tap
// on that cell can be checked by address. An id missing from the catalogue gives an empty string.
QString appliancesUrl() {
    for (const CategoryIconEntry& e : CategoryIconCatalogue::entries())
        if (e.id == 67) return e.url;
    return {};
}

}  // namespace

// The owner's whole road through the pages, with the local database synced: create a
// category with a picked icon, rename it, add and delete a subcategory, delete the
// category with its two transactions.
TEST_F(CategoryPagesTest, OwnerCreatesRenamesAndDeletesThroughThePages) {
    // The local counts near the end wait for rows that come down through this sync, so it is
    // connected first.
    runTask(PowerSyncService::instance().connect());
    CategoryWidgetState* categories = openCategoryPage();
    // Ownership can become known later than the end of loading, which openCategoryPage waits for.
    // pressAdd depends on it: someone who is not the owner gets a notice instead of the sheet.
    ASSERT_TRUE(waitUntil([&] { return categories->isOwner(); }));
    EXPECT_FALSE(cardTitled(categories->expenseRows(), "Food").isEmpty());
    EXPECT_TRUE(page->findShown("copyFromWalletChip"));

    // Create, with blanks around the title and a picked icon.
    categories->pressAdd();
    auto* create = shownState<CreateCategoryWidgetState>(*page, "createCategory", "sheetState");
    ASSERT_TRUE(create);
    // The icon shown before any pick. The wait after the tap looks for the change from this one to
    // icon 67.
    EXPECT_TRUE(create->shownIconUrl().endsWith("/General%20Misc/tap.png"));
    create->setTitleText("   ");
    EXPECT_FALSE(runTask(create->runSubmit())) << "a blank title is refused";
    EXPECT_FALSE(create->titleError().isEmpty());
    create->setTitleText("  Travel  ");
    page->click(page->findShown("categoryFormIcon"));
    QQuickItem* cell = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (cell = page->findShown("iconCell_67")) != nullptr; }));
    // The click aims at the cell's place on screen, so the picker gets time to stop moving first.
    page->settle(300);
    page->click(cell);
    ASSERT_TRUE(waitUntil([&] { return create->shownIconUrl() == appliancesUrl(); }));
    ASSERT_TRUE(runTask(create->runSubmit())) << AppPresenter::instance().toastMessage().toStdString();
    // The eq. filter matches the whole title, so a row stored with its blanks would not be found
    // and the count would be 0.
    const QJsonArray created = backendRows("category?title=eq.Travel&wallet_id=eq." + QString::number(wallet));
    ASSERT_EQ(created.size(), 1) << "stored trimmed";
    const qint64 travel = created.first().toObject().value("id").toInteger();
    EXPECT_EQ(created.first().toObject().value("icon_image_url").toString(), appliancesUrl());
    EXPECT_EQ(FFAppState::instance().defaultCategoryExpense().last().title(), "Travel");
    ASSERT_TRUE(waitUntil([&] { return !cardTitled(categories->expenseRows(), "Travel").isEmpty(); }));

    // The detail page: add a subcategory.
    categories->tapCategory(cardTitled(categories->expenseRows(), "Travel"));
    ASSERT_EQ(router->top()->routeName(), "CategoryDetail");
    // tapCategory puts a new entry on the router, and openTop loads it in a helper of its own. The
    // list page stays alive in the other one and is checked again after the delete.
    auto* detail = openTop<CategoryDetailWidgetState>(detailPage);
    ASSERT_TRUE(waitUntil([&] { return !detail->loading(); }));
    EXPECT_TRUE(detail->showEmptyMessage());
    EXPECT_EQ(detail->headerTitle(), "Travel");
    // Opening the input field is enough to hide the empty message, although no subcategory is
    // stored yet.
    detail->pressAddSubcategory();
    EXPECT_TRUE(detail->showNewSubcategoryField());
    EXPECT_FALSE(detail->showEmptyMessage());
    // Two blanks count as an empty title and leave an error on the field; " Flights " passes and
    // is listed without its blanks.
    EXPECT_FALSE(runTask(detail->runSaveNewSubcategory("  ")));
    EXPECT_EQ(detail->newSubcategoryError(), FFLocalizations::of().getText("f67q5osu"));
    ASSERT_TRUE(runTask(detail->runSaveNewSubcategory(" Flights ")));
    ASSERT_TRUE(waitUntil([&] { return detail->subcategoryRows().size() == 1; }));
    EXPECT_EQ(detail->subcategoryRows().first().toMap().value("title"), "Flights");

    // Rename through the category's option card and the edit sheet.
    detailPage->click(detailPage->findShown("categoryMoreButton"));
    QQuickItem* edit = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (edit = detailPage->findShown("optionEdit")) != nullptr; }));
    detailPage->settle(300);
    detailPage->click(edit);
    auto* rename = shownState<EditCategoryWidgetState>(*detailPage, "editCategory", "sheetState");
    ASSERT_TRUE(rename);
    EXPECT_EQ(rename->titleText(), "Travel");
    EXPECT_EQ(rename->shownIconUrl(), appliancesUrl());
    // Escape closes the sheet and the page keeps answering taps.
    detailPage->settle(300);
    detailPage->pressKey(Qt::Key_Escape);
    // Waits until the sheet is gone from view, because one that is still closing could catch the
    // next click.
    ASSERT_TRUE(waitUntil([&] { return detailPage->findShown("editCategory") == nullptr; }));
    detailPage->settle(400);
    detailPage->click(detailPage->findShown("categoryMoreButton"));
    ASSERT_TRUE(waitUntil([&] { return (edit = detailPage->findShown("optionEdit")) != nullptr; })) << "taps reach the page after Escape";
    detailPage->settle(300);
    detailPage->click(edit);
    // Looked up again, since the reopened sheet may hold another state object than the closed one.
    rename = shownState<EditCategoryWidgetState>(*detailPage, "editCategory", "sheetState");
    ASSERT_TRUE(rename);
    // The icon picker opens over the sheet that holds it, so a tap reaches its icons.
    detailPage->settle(300);
    detailPage->click(detailPage->findShown("categoryFormIcon"));
    ASSERT_TRUE(waitUntil([&] { return detailPage->findShown("iconCell_67") != nullptr; }));
    detailPage->settle(400);
    // An icon other than the category's own, in the picker's visible part.
    QString otherIcon;
    // Icon 67 is passed over because the category already has it: a tap on it would not change the
    // address that the wait below looks at.
    for (const CategoryIconEntry& e : CategoryIconCatalogue::entries()) {
        QQuickItem* c = e.id == 67 ? nullptr : detailPage->findShown("iconCell_" + QString::number(e.id));
        const QRectF at = c ? c->mapRectToScene(QRectF(0, 0, c->width(), c->height())) : QRectF();
        // A cell can count as shown and still be scrolled out of reach, so it has to lie wholly
        // between 480 and 800 in the window. A cell from 470 to 530 is refused, one from 490 to
        // 550 is taken. The isEmpty check keeps the first match.
        if (c && otherIcon.isEmpty() && at.top() > 480 && at.bottom() < 800) otherIcon = c->objectName();
    }
    ASSERT_FALSE(otherIcon.isEmpty());
    QQuickItem* iconCell = detailPage->findShown(otherIcon);
    detailPage->settle(400);
    detailPage->click(iconCell);
    ASSERT_TRUE(waitUntil([&] { return rename->shownIconUrl() != appliancesUrl(); })) << "the tap reached the picker";
    ASSERT_TRUE(waitUntil([&] { return detailPage->findShown(otherIcon) == nullptr; }));
    detailPage->settle(300);
    rename->setTitleText(" Trips ");
    ASSERT_TRUE(runTask(rename->runSubmit()));
    // The header shows the trimmed title, so " Trips " was cleaned before it was stored and read
    // back.
    ASSERT_TRUE(waitUntil([&] { return detail->headerTitle() == "Trips"; })) << "the page read its list again";
    EXPECT_FALSE(detailPage->findShown("optionEdit")) << "the card closed with the sheet";

    // Delete the subcategory through its card.
    detailPage->click(detailPage->findShown("subcategoryMore_Flights"));
    QQuickItem* remove = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (remove = detailPage->findShown("optionDelete")) != nullptr; }));
    detailPage->settle(300);
    detailPage->click(remove);
    auto* dropSub = shownState<ConfirmDeleteSubcategoryWidgetState>(*detailPage, "confirmDeleteSubcategory", "dialogState");
    ASSERT_TRUE(dropSub);
    ASSERT_TRUE(runTask(dropSub->runConfirm()));
    // An empty list might also be seen in the middle of a reload, so loading has to be over as
    // well.
    ASSERT_TRUE(waitUntil([&] { return detail->subcategoryRows().isEmpty() && !detail->loading(); }));
    EXPECT_FALSE(detail->showEmptyMessage()) << "a subcategory was added during this visit";

    // Delete the category with its two transactions.
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    addEntry("Hotel", 120, today, travel);
    addEntry("Train", 40, today, travel);
    // Each query needs one placeholder, which gets the category's id. A count(*) without grouping
    // gives one row even when nothing matches, so the result is read without a check for a missing
    // row.
    auto localCount = [&](const char* sql) {
        return runTask(db().getOptional(sql, {QString::number(travel)}))->value("n").toInteger();
    };
    // Both entries must have reached the local database before the delete. Otherwise the count of
    // 0 expected at the end could hold simply because they had never arrived.
    ASSERT_TRUE(waitUntil([&] { return localCount("SELECT count(*) AS n FROM input WHERE category_id = ?") == 2; }, 15000));
    detailPage->click(detailPage->findShown("categoryMoreButton"));
    ASSERT_TRUE(waitUntil([&] { return (remove = detailPage->findShown("optionDelete")) != nullptr; }));
    detailPage->settle(300);
    detailPage->click(remove);
    auto* drop = shownState<ConfirmDeleteCategoryWidgetState>(*detailPage, "confirmDeleteCategory", "dialogState");
    ASSERT_TRUE(drop);
    ASSERT_TRUE(runTask(drop->runConfirm()));
    ASSERT_TRUE(waitUntil([&] { return router->top()->routeName() == "Category"; })) << "back to the category page";
    // The entry the router began with and the category page: the delete took off the detail page
    // and did not push the list a second time.
    EXPECT_EQ(router->stack().size(), 2);
    ASSERT_TRUE(waitUntil([&] { return cardTitled(categories->expenseRows(), "Trips").isEmpty(); }));

    EXPECT_TRUE(backendRows("category?id=eq." + QString::number(travel)).isEmpty());
    EXPECT_TRUE(backendRows("input?category_id=eq." + QString::number(travel)).isEmpty());
    EXPECT_TRUE(backendRows("subcategory?category_id=eq." + QString::number(travel)).isEmpty());
    // The removals reach the local database later than the backend, hence the wait. The category
    // is matched by server_id here, while entries and subcategories point to it by category_id.
    EXPECT_TRUE(waitUntil([&] {
        return localCount("SELECT count(*) AS n FROM input WHERE category_id = ?") == 0 &&
               localCount("SELECT count(*) AS n FROM category WHERE server_id = ?") == 0 &&
               localCount("SELECT count(*) AS n FROM subcategory WHERE category_id = ?") == 0;
    }, 15000)) << "the sync stream brought every removed row down";
}

// A member of someone else's wallet sees the categories and gets the not-owner notice
// from every editing action; the sheets check too.
TEST_F(CategoryPagesTest, AMemberGetsTheNotOwnerNotice) {
    // A second account creates the wallet, its category and an invite. The signed-in user then
    // reads the invite and adds the membership with their own token, and so becomes a member
    // without being the owner.
    const TestUser owner = http->signUp(email("bob"));
    const qint64 shared = http->insert("wallet", {{"name", "Shared"}, {"user_id", owner.id}}, owner).value("id").toInteger();
    http->insert("category", {{"title", "Rent"}, {"type", "Expense"}, {"user_id", owner.id}, {"wallet_id", shared}}, owner);
    const QString invite =
        http->insert("wallet_invites", {{"wallet_id", shared}, {"user_id", owner.id}}, owner).value("id").toString();
    const QString token = client->currentSession()->accessToken;
    http->get("/rest/v1/wallet_invites?id=eq." + invite, token);
    ASSERT_EQ(http->post("/rest/v1/wallet_members", {{"wallet_id", shared}, {"user_id", userId}, {"role", "Member"}}, token)
                  .status, 201);
    // Makes the shared wallet the current one before the page opens, so the page lists its
    // categories.
    selectMonth(2025, 5, {shared});

    CategoryWidgetState* categories = openCategoryPage();
    ASSERT_FALSE(cardTitled(categories->expenseRows(), "Rent").isEmpty());
    // There is nothing to wait for when the answer stays false, so the pause gives a wrong true
    // the time to appear.
    page->settle(500);
    EXPECT_FALSE(categories->isOwner());
    EXPECT_FALSE(page->findShown("copyFromWalletChip"));

    categories->pressAdd();
    ASSERT_TRUE(AppPresenter::instance().currentDialog());
    EXPECT_EQ(AppPresenter::instance().currentDialog()->title(), CategoryStrings::notOwnerNotice());
    screenshot("category/en/not_owner_notice.png");
    // The first notice is answered before the tap, so a dialog found after it comes from the tap.
    AppPresenter::instance().currentDialog()->answer(true);
    categories->tapCategory(cardTitled(categories->expenseRows(), "Rent"));
    ASSERT_TRUE(AppPresenter::instance().currentDialog());
    AppPresenter::instance().currentDialog()->answer(true);
    EXPECT_EQ(router->top()->routeName(), "Category");

    // A create sheet's state without any page or button in front of it: the refusal below has to
    // come from runSubmit itself.
    CreateCategoryWidgetState create;
    create.setTitleText("Mine");
    // saved starts as true, so a false at the end can only have been set by the result of
    // runSubmit.
    bool done = false, saved = true;
    auto run = [&]() -> QCoro::Task<void> {
        saved = co_await create.runSubmit();
        done = true;
    };
    // The submit waits for an answer to its notice, which waitAnswering gives while it polls. The
    // lambda and the task both stay in scope until then, because the suspended coroutine still
    // uses the lambda's captured references.
    auto task = run();
    ASSERT_TRUE(waitAnswering([&] { return done; }));
    EXPECT_FALSE(saved);
    // The one row is Rent; a stored "Mine" would make it 2.
    EXPECT_EQ(backendRows("category?wallet_id=eq." + QString::number(shared)).size(), 1);
}

TEST(CategoryStringsTest, TheFrenchNotOwnerNoticeEndsWithAFullStop) {
    // The notice can be asked for in a given language by passing the localizations, so the app's
    // own language stays as it is.
    const FFLocalizations french(FFLocalizations::createLocale("fr"));
    EXPECT_TRUE(CategoryStrings::notOwnerNotice(french).endsWith(QStringLiteral("propriétaire.")));
}

// Without its category the detail page says so and reads nothing: no unfiltered list.
TEST_F(CategoryPagesTest, TheDetailPageWithoutItsCategoryListsNothing) {
    newCategory(wallet, "Other", "Expense");
    // Pushed without page properties, so the page opens with no category to show.
    router->pushNamed(QStringLiteral("CategoryDetail"));
    auto* detail = openTop<CategoryDetailWidgetState>(detailPage);
    ASSERT_TRUE(detail);
    detailPage->settle(500);
    EXPECT_TRUE(detail->missingCategory());
    // loading is still true after the pause, where a finished read would have cleared it as in the
    // owner's test.
    EXPECT_TRUE(detail->loading()) << "never queried";
    EXPECT_TRUE(detail->subcategoryRows().isEmpty());
    EXPECT_TRUE(detailPage->findShown("categoryDetailMissing"));
    detailPage->click(detailPage->findShown("backButton"));
    EXPECT_TRUE(waitUntil([&] { return router->top()->routeName() != "CategoryDetail"; }));
}
