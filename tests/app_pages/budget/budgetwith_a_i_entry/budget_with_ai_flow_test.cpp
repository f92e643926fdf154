/*
 * Drives the AI budget flow from the entry page's inputs to the rows in the backend. The fixture
 * seeds categories, openEntry fills in the inputs, and runSubmit asks the service and puts the
 * outcome page on the router. openPushedOutcome then loads that page from the router's own url and
 * properties, so what one page hands to the next is tested too, and runConfirm writes the budgets
 * and goals. Failed requests are injected as faults and end in a dialog that must be answered
 * before the submit can finish. The last test calls proposalsFor directly and needs no page.
 */
#include <gtest/gtest.h>

#include "app_pages/budget/budgetwith_a_i_entry/budgetwith_a_i_entry_widget_state.h"
#include "app_pages/budget/budgetwith_a_i_outcome/budgetwith_a_i_outcome_widget_state.h"
#include "budget_form_fixture.h"
#include "kivo/presenter/dialog_request.h"

namespace {

const QString kEntryUrl =
    QStringLiteral("qrc:/qt/qml/Dovra/app_pages/budget/budgetwith_a_i_entry/BudgetwithAIEntryWidget.qml");

// Main's expense categories after its oldest (Food, never sent): two needs and three wants.
class BudgetWithAiFlowTest : public BudgetFormTest {
protected:
    void SetUp() override {
        BudgetFormTest::SetUp();
        // A skip in the base SetUp only returns from the base, so it has to be checked again here
        // before categories are created.
        if (IsSkipped()) return;
        for (const char* title : {"Rent", "Groceries", "Restaurants", "Fun", "Travel"})
            ids.insert(title, newCategory(wallet, title, "Expense"));
    }
    BudgetwithAIEntryWidgetState* openEntry() {
        auto* s = openPage<BudgetwithAIEntryWidgetState>(kEntryUrl, {});
        if (!s) return nullptr;
        // The load is run to its end before the inputs are set, as the first test reads the
        // category list in FFAppState as soon as this helper returns.
        runTask(s->_load());
        s->setIncomeText(QStringLiteral("5000"));
        s->setLifestyleText(QStringLiteral("I rent in the city and eat out on weekends."));
        return s;
    }
    // The page the router put on top, loaded as the app's window would show it.
    BudgetwithAIOutcomeWidgetState* openPushedOutcome() {
        EXPECT_EQ(router->top()->routeName(), "BudgetwithAIOutcome");
        const QString url = router->top()->componentUrl();
        const QVariantMap properties = router->top()->pageProperties();
        auto* s = openPage<BudgetwithAIOutcomeWidgetState>(url, properties);
        if (s) {
            // The wait is for exactly two savings, so this helper fits only a reply with two
            // goals.
            EXPECT_TRUE(waitUntil([&] { return s->savings().size() == 2; }));
        }
        return s;
    }
    QHash<QString, qint64> ids;
};

TEST_F(BudgetWithAiFlowTest, AReplyBecomesFiveBudgetsWithTheirLinksAndTwoGoals) {
    BudgetwithAIEntryWidgetState* entry = openEntry();
    ASSERT_TRUE(entry);
    // Main has six expense categories here, Food and the five from SetUp, and Food is the one left
    // out.
    EXPECT_EQ(FFAppState::instance().categoryListExpense().size(), 5) << "all but the oldest";
    screenshot("budget/ai_entry_en.png");
    LocalizationsScope::instance().setLocale(FFLocalizations::createLocale(QStringLiteral("hi")));
    QCoreApplication::processEvents();
    screenshot("budget/ai_entry_hi.png");
    LocalizationsScope::instance().setLocale(FFLocalizations::createLocale(QStringLiteral("en")));

    // The reply takes a while: the card steps on by its own timer meanwhile.
    injectFault({{"path", "/functions/v1/budget-with-ai"}, {"delay_ms", 7500}, {"times", 1}});
    // The submit is held in a variable so the test can look at the page while the request is under
    // way; runTask further down takes it to its end.
    auto submit = entry->runSubmit();
    ASSERT_TRUE(waitUntil([&] { return entry->settingUp(); }));
    QQuickItem* step = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (step = page->findShown(QStringLiteral("aiBudgetStepText"))) != nullptr; }));
    EXPECT_EQ(step->property("text").toString(), "Analyzing your data…");
    screenshot("budget/ai_progress_en.png");
    // The second text has to appear while the reply is still held back for 7500 ms. With a much
    // shorter delay the submit could end before the card has moved on. The wait compares English
    // text, so the language changes only after it.
    ASSERT_TRUE(waitUntil([&] { return step->property("text").toString() == "Applying smart budgeting rules…"; }, 6000));
    LocalizationsScope::instance().setLocale(FFLocalizations::createLocale(QStringLiteral("hi")));
    QCoreApplication::processEvents();
    screenshot("budget/ai_progress_hi.png");
    LocalizationsScope::instance().setLocale(FFLocalizations::createLocale(QStringLiteral("en")));
    runTask(std::move(submit));
    EXPECT_FALSE(entry->settingUp());

    BudgetwithAIOutcomeWidgetState* outcome = openPushedOutcome();
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->needs().size(), 2);
    EXPECT_EQ(outcome->wants().size(), 3);
    // Ids are compared instead of titles, which ties the proposal to the category created in
    // SetUp.
    EXPECT_EQ(outcome->needs().first().categoryId(), ids.value("Rent"));
    EXPECT_EQ(outcome->titleKey(), "m243ruoe");
    screenshot("budget/ai_outcome_en.png");
    LocalizationsScope::instance().setLocale(FFLocalizations::createLocale(QStringLiteral("hi")));
    QCoreApplication::processEvents();
    screenshot("budget/ai_outcome_hi.png");

    // Written in the language of the moment: French titles.
    LocalizationsScope::instance().setLocale(FFLocalizations::createLocale(QStringLiteral("fr")));
    ASSERT_TRUE(runTask(outcome->runConfirm()));
    // Two needs and three wants make five budgets, each with one wallet link and one category
    // link.
    EXPECT_EQ(rowCount("budget"), 5);
    EXPECT_EQ(rowCount("budget_wallet_links"), 5);
    EXPECT_EQ(rowCount("budget_category_links"), 5);
    EXPECT_EQ(rowCount("savings"), 2);
    // Events are not counted like rows: five budgets give three events, and two goals give one.
    EXPECT_EQ(featureEvents("budget", "ai"), 3) << "one per wants budget";
    EXPECT_EQ(featureEvents("savings_goal", "ai"), 1);
    QStringList titles;
    for (const QJsonValue& b : backendRows("budget?select=title,start_date,recurrence,category_id&order=id")) {
        titles << b.toObject().value("title").toString();
        // The first 19 characters are the date and time to the second; a fraction or zone after
        // them is not compared.
        EXPECT_EQ(b.toObject().value("start_date").toString().left(19), "2025-05-01T00:00:00");
    }
    EXPECT_TRUE(titles.contains("Restaurants (Désirs)")) << titles.join(", ").toStdString();
    EXPECT_TRUE(titles.contains("Rent (Besoins essentiels)"));
    // The column comes back as a set, so 5 means five different categories, not merely five links.
    EXPECT_EQ(column("budget_category_links", "category_id").size(), 5);
    EXPECT_EQ(router->top()->routeName(), "Budget");
}

TEST_F(BudgetWithAiFlowTest, AFailedRequestOffersTheManualForm) {
    struct Case {
        const char* what;
        QJsonObject fault;
    };
    // Both faults must end in the same dialog. The second is a success by status and valid JSON,
    // but an array where an object is needed, so checking the status alone would not catch it.
    // Each fault applies once and leaves the next round untouched.
    const std::vector<Case> cases{
        {"a server error", {{"path", "/functions/v1/budget-with-ai"}, {"status", 500}, {"times", 1}}},
        {"a reply that is no object", {{"path", "/functions/v1/budget-with-ai"}, {"status", 200}, {"body", "[1, 2]"},
                                       {"times", 1}}},
    };
    BudgetwithAIEntryWidgetState* entry = openEntry();
    ASSERT_TRUE(entry);
    const QString before = router->top()->routeName();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        injectFault(c.fault);
        // The submit waits for the dialog's answer, so it is held, the dialog is answered, and
        // only then is it run to its end.
        auto submit = entry->runSubmit();
        ASSERT_TRUE(waitUntil([] { return AppPresenter::instance().currentDialog() != nullptr; }));
        DialogRequest* dialog = AppPresenter::instance().currentDialog();
        EXPECT_EQ(dialog->title(), "Something went wrong");
        EXPECT_EQ(dialog->confirmText(), "Manual entry");
        EXPECT_EQ(dialog->cancelText(), "Dismiss");
        EXPECT_TRUE(dialog->message().contains("support@dovra.app"));
        dialog->answer(false);
        runTask(std::move(submit));
        EXPECT_EQ(entry->incomeText(), "5000") << "dismissed: the inputs stay";
        EXPECT_EQ(router->top()->routeName(), before);
    }

    // Same failure, but confirmed this time: the answer true leads to the manual form, which gets
    // the wallets it needs as a page property.
    injectFault({{"path", "/functions/v1/budget-with-ai"}, {"status", 500}, {"times", 1}});
    auto submit = entry->runSubmit();
    ASSERT_TRUE(waitUntil([] { return AppPresenter::instance().currentDialog() != nullptr; }));
    AppPresenter::instance().currentDialog()->answer(true);
    runTask(std::move(submit));
    ASSERT_EQ(router->top()->routeName(), "CreateBudget");
    EXPECT_EQ(router->top()->pageProperties().value("walletList").toList().size(), 3) << "the user's active wallets";
    EXPECT_EQ(rowCount("budget"), 0);
}

TEST(BudgetWithAiProposals, KeepOnlySentCategoriesWithTheirIcons) {
    CategoryDataStruct rent;
    rent.id = 7;
    rent.title = QStringLiteral("Rent");
    rent.iconImageUrl = QStringLiteral("icons/rent.png");
    // The entry with id 99 stands first in the reply, so first() below is Rent only if that entry
    // was really dropped.
    BudgetSummaryApiResponseStruct reply = BudgetSummaryApiResponseStruct::fromMap(QJsonObject{
        {"budget_category", QJsonArray{QJsonObject{{"category_title", "Other"}, {"category_id", 99}, {"amount", 5}},
                                       QJsonObject{{"category_title", "Rent"}, {"category_id", 7}, {"amount", 900},
                                                   {"type", "Needs"}, {"category_icon", "ignored"}}}}});
    const auto proposals = BudgetwithAIEntryWidgetState::proposalsFor(reply, {rent});
    ASSERT_EQ(proposals.size(), 1) << "an id that was not sent is dropped";
    EXPECT_EQ(proposals.first().categoryIcon(), "icons/rent.png") << "the icon comes by id, not from the reply";
    EXPECT_DOUBLE_EQ(proposals.first().amount(), 900);
}

}  // namespace
