/*
 * Follows an entry from the chat message through the category sheet and the consent question to
 * the stored rule, and also tests the sheet's state object alone and its QML. The presenter's
 * current() gives access to the sheet that is open; chooseCategory() starts a choice that the test
 * must wait for, while runChooseCategory() is awaited through runTask(). Where a choice is made on
 * a stored entry, the consent question is either answered through its presenter or marked as
 * decided beforehand, and the entry is then read back from the backend.
 */
#include <QQuickItem>

#include "chat_page_fixture.h"
#include "component/category/categorisation_rules/consent_dialog_presenter.h"
#include "component/category/uncategorised_category_selection/uncategorised_sheet_presenter.h"
#include "kivo/internationalization/localizations_scope.h"
#include "qml_test_helper.h"
#include "screenshot_path.h"

class UncategorisedSheetTest : public ChatPageTest {
protected:
    // Returns null when no sheet comes within 20 seconds, so the caller has to check it before
    // use.
    UncategorisedCategorySelectionWidgetState* waitForSheet() {
        waitUntil([] { return UncategorisedSheetPresenter::instance().current() != nullptr; }, 20000);
        return UncategorisedSheetPresenter::instance().current();
    }
    // Gives the position in offered(), which is what chooseCategory() takes and what the cells'
    // object names end in; -1 when the title is not offered.
    static int indexOf(const UncategorisedCategorySelectionWidgetState& sheet, const QString& title) {
        for (int i = 0; i < sheet.offered().size(); ++i)
            if (sheet.offered()[i].title() == title) return i;
        return -1;
    }
    // Answers the consent dialog when it comes.
    void answerConsent(bool allow) {
        ASSERT_TRUE(waitUntil([] { return ConsentDialogPresenter::instance().current() != nullptr; }));
        ConsentDialogPresenter::instance().current()->close(allow);
    }
    QStringList rules() {
        QStringList texts;
        // The query passes unchanged, so every rule the backend returns is listed; a rule without
        // text counts as an empty string.
        for (const CategorisationRuleRow& r : runTask(CategorisationRuleTable().queryRows([](PostgrestQuery q) { return q; })))
            texts << r.rules().value_or(QString());
        return texts;
    }
    InputRow row(qint64 id) {
        return runTask(InputTable().queryRows([id](PostgrestQuery q) { return q.eq("id", id); })).first();
    }
};

TEST_F(UncategorisedSheetTest, ChoosingACategoryMovesTheEntryAndTheAssistantLearnsIt) {
    openPage();
    // Taken before sending, so that inputsCreatedSince() returns just the entry this message
    // creates.
    const qint64 before = lastInputId();
    page->setMessageText("haircut 15");
    page->send();
    UncategorisedCategorySelectionWidgetState* sheet = waitForSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->item(), "Haircut");
    const qint64 saved = inputsCreatedSince(before).first().id();
    const QString uncategorisedTitle = FFAppState::instance().categoryListExpense().isEmpty() ? QString() : "Uncategorised";
    EXPECT_EQ(runTask(CategoryTable().queryRows([&](PostgrestQuery q) { return q.eq("id", row(saved).data().value("category_id").toInteger()); }))
                  .first().title(), uncategorisedTitle);

    sheet->chooseCategory(indexOf(*sheet, "Personal care"));
    answerConsent(true);
    ASSERT_TRUE(waitUntil([&] { return !page->isSending(); }, 20000));
    EXPECT_EQ(row(saved).data().value("category_id").toInteger(), categoryIds.value("Personal care"));
    EXPECT_EQ(rules(), QStringList{"Haircut should be Personal care"});
    EXPECT_EQ(shown(page->sender()->assistantRow()->id()).value("category_title").toString(), "Personal care");

    // The next visit parses with the rule.
    page.reset();
    openPage();
    // A new baseline: counting from the first one would return the earlier haircut entry as well,
    // and first() might pick it.
    const qint64 second = lastInputId();
    send("haircut 20");
    EXPECT_EQ(inputsCreatedSince(second).first().data().value("category_id").toInteger(), categoryIds.value("Personal care"));
    EXPECT_EQ(UncategorisedSheetPresenter::instance().current(), nullptr) << "no question this time";
}

TEST_F(UncategorisedSheetTest, TheSheetWritesOnlyItsFirstChoiceAndOnlyForARow) {
    openPage();
    FFAppState::instance().setDovraMemoryDecided(true);  // learning off, no consent asked
    const qint64 entry = runTask(InputTable().insert(QJsonObject{
        {"item", "Plant"}, {"amount", 9}, {"type", "Expense"}, {"date", "2026-01-02"}, {"user_id", userId},
        {"wallet_id", walletId}, {"category_id", categoryIds.value("Food")}, {"client_uuid", "00000000-0000-4000-8000-00000000000a"}})).id();

    auto first = std::make_unique<UncategorisedCategorySelectionWidgetState>(row(entry), "Expense");
    first->chooseCategory(indexOf(*first, "Transport"));
    // Comes before the first choice has been waited for. The result and the stored row must both
    // stay with Transport.
    first->chooseCategory(indexOf(*first, "Personal care"));
    ASSERT_TRUE(waitUntil([&] { return first->isClosed(); }));
    EXPECT_EQ(first->result()->id(), categoryIds.value("Transport"));
    EXPECT_EQ(row(entry).data().value("category_id").toInteger(), categoryIds.value("Transport"));
    EXPECT_TRUE(rules().isEmpty());

    UncategorisedCategorySelectionWidgetState without(std::nullopt, "Income");
    EXPECT_EQ(without.item(), "item");
    // With no entry there is nothing to update: the choice only closes the sheet and hands back a
    // category, and the Plant entry checked below keeps Transport.
    without.chooseCategory(0);
    ASSERT_TRUE(waitUntil([&] { return without.isClosed(); }));
    EXPECT_EQ(without.result()->type(), "Income");
    EXPECT_EQ(row(entry).data().value("category_id").toInteger(), categoryIds.value("Transport"));

    UncategorisedCategorySelectionWidgetState otherType(row(entry), "Transfer");
    EXPECT_TRUE(otherType.categories().isEmpty());
}

TEST_F(UncategorisedSheetTest, AFailedUpdateShowsTheErrorAndAllowsAnotherChoice) {
    openPage();
    FFAppState::instance().setDovraMemoryDecided(true);
    const qint64 entry = runTask(InputTable().insert(QJsonObject{
        {"item", "Plant"}, {"amount", 9}, {"type", "Expense"}, {"date", "2026-01-02"}, {"user_id", userId},
        {"wallet_id", walletId}, {"category_id", categoryIds.value("Food")}, {"client_uuid", "00000000-0000-4000-8000-00000000000b"}})).id();
    UncategorisedCategorySelectionWidgetState sheet(row(entry), "Expense");
    BackendHttp http(backend);
    // Set only now because the insert and row() above use the same path and would use up the
    // single fault. The update then takes it, which leaves the later row() reads working.
    ASSERT_EQ(http.admin("POST", "/admin/v1/faults", QJsonObject{{"path", "/rest/v1/input"}, {"status", 500}, {"times", 1}}, kAdminToken).status, 204);
    runTask(sheet.runChooseCategory(indexOf(sheet, "Transport")));
    EXPECT_FALSE(sheet.isClosed());
    // The choice is open again after a failure; otherwise the second runChooseCategory() below
    // would be ignored like the second choice in the test before.
    EXPECT_FALSE(sheet.selectionMade());
    EXPECT_FALSE(sheet.errorText().isEmpty());
    EXPECT_EQ(row(entry).data().value("category_id").toInteger(), categoryIds.value("Food"));

    // A category made on the spot is offered last and can be chosen at once.
    runTask(sheet.runCreateCategory("Garden", {}));
    ASSERT_EQ(sheet.offered().last().title(), "Garden");
    const qint64 garden = sheet.offered().last().id();
    // Both lists in the app state get the new category too, at their end.
    EXPECT_EQ(FFAppState::instance().categoryListExpense().last().id(), garden);
    EXPECT_EQ(FFAppState::instance().defaultCategoryExpense().last().title(), "Garden");
    runTask(sheet.runChooseCategory(int(sheet.offered().size()) - 1));
    EXPECT_TRUE(sheet.isClosed());
    EXPECT_EQ(row(entry).data().value("category_id").toInteger(), garden);
}

TEST_F(UncategorisedSheetTest, ScreenshotsInEnglishAndSpanish) {
    openPage();
    const InputRow entry(QJsonObject{{"id", 1}, {"item", "Haircut"}});
    for (const char* language : {"en", "es"}) {
        SCOPED_TRACE(language);
        LocalizationsScope::instance().setLocale(FFLocalizations::createLocale(QString::fromLatin1(language)));
        // Declared before the view, so it is destroyed after it and the QML never holds a dead
        // state object.
        UncategorisedCategorySelectionWidgetState sheet(entry, "Expense");
        QmlTestHelper view;
        ASSERT_TRUE(view.load("qrc:/qt/qml/Dovra/component/category/uncategorised_category_selection/UncategorisedCategorySelectionWidget.qml",
                              {{"sheetState", QVariant::fromValue(&sheet)}}, {460, 640}))
            << view.errors().toStdString();
        view.settle(1200);
        view.window()->resize(int(view.root()->width()), int(view.root()->height()));  // the card grew as it laid out
        view.settle(100);
        QQuickItem* message = view.find("uncategorisedMessage");
        ASSERT_NE(message, nullptr);
        EXPECT_TRUE(message->property("text").toString().contains("Haircut"));
        view.saveScreenshot(testScreenshotPath(QStringLiteral("chat-uncategorised-sheet-%1.png").arg(language)));
    }
    // The locale is shared by the whole process, so English goes back for the tests that follow.
    LocalizationsScope::instance().setLocale(FFLocalizations::createLocale(QStringLiteral("en")));
}

namespace {
// result and done are references to the caller's variables, which must live until the sheet
// closes; row is a copy because the argument is a temporary. done is needed besides result, as an
// empty result alone could not tell an open sheet from one closed without a choice.
QCoro::Task<void> openSheet(std::optional<CategoryDataStruct>& result, bool& done, InputRow row) {
    result = co_await UncategorisedSheetPresenter::instance().open(row, QStringLiteral("Expense"));
    done = true;
}
}  // namespace

TEST_F(UncategorisedSheetTest, TheWindowShowsTheSheetAndATapOnACellChoosesIt) {
    openPage();
    FFAppState::instance().setDovraMemoryDecided(true);
    QmlTestHelper window;
    ASSERT_TRUE(window.load("qrc:/tests/support/qml/UncategorisedSheetHarness.qml")) << window.errors().toStdString();
    std::optional<CategoryDataStruct> result;
    bool done = false;
    // The coroutine starts at once and suspends in open(), so the test can go on and tap. Running
    // it with runTask() would wait for a choice that only the lines below make.
    auto running = openSheet(result, done, InputRow(QJsonObject{{"id", 0}, {"item", "Haircut"}}));
    ASSERT_TRUE(waitUntil([&] { return window.findShown("uncategorisedCell0") != nullptr; }));
    window.settle(1200);
    window.saveScreenshot(testScreenshotPath(QStringLiteral("chat-uncategorised-sheet-window-en.png")));
    const int transport = indexOf(*UncategorisedSheetPresenter::instance().current(), "Transport");
    window.click(window.findShown(QStringLiteral("uncategorisedCell%1").arg(transport)));
    ASSERT_TRUE(waitUntil([&] { return done; }));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->title(), "Transport");
    window.settle(300);
    EXPECT_EQ(window.findShown("uncategorisedSheet"), nullptr) << "the dialog closed";
}
