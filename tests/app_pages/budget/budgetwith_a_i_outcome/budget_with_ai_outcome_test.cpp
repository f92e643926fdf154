/*
 * Checks the outcome page of the AI budgets on its own, with a reply built in the test instead of
 * fetched. The fixture's open hands the page its proposals and savings in serialized form, as page
 * properties. Edits to a row wait out a pause before they reach the proposals and totals, while
 * runConfirm takes waiting edits in at once, refuses to write while a row is marked invalid, and
 * otherwise writes budgets and goals. The later tests cover a confirm repeated after a failure and
 * the start dates of weekly and monthly budgets.
 */
#include <QClipboard>
#include <QGuiApplication>
#include <QQuickItem>
#include <gtest/gtest.h>

#include "app_pages/budget/budgetwith_a_i_outcome/budgetwith_a_i_outcome_widget_state.h"
#include "budget_form_fixture.h"
#include "kivo/nav/serialization_util.h"
#include "l10n/auth_strings.h"

namespace {

const QString kOutcomeUrl =
    QStringLiteral("qrc:/qt/qml/Dovra/app_pages/budget/budgetwith_a_i_outcome/BudgetwithAIOutcomeWidget.qml");

using Section = BudgetwithAIOutcomeWidgetState::Section;

// A proposal over Main's Food (needs 300) and Salary-free wants, with two savings.
class BudgetWithAiOutcomeTest : public BudgetFormTest {
protected:
    void SetUp() override {
        BudgetFormTest::SetUp();
        if (IsSkipped()) return;
        fun = newCategory(wallet, "Fun", "Expense");
    }
    // The default proposals are Food with 300 as a need and Fun with 100 as a want, next to
    // savings of 200 and 50; the tests' expected numbers rest on these. The third proposal, Odd,
    // has a type that is neither Needs nor Wants and must turn up in no section.
    BudgetwithAIOutcomeWidgetState* open(const QString& recurrence = QStringLiteral("monthly")) {
        BudgetSummaryApiResponseStruct reply = BudgetSummaryApiResponseStruct::fromMap(QJsonObject{
            {"message", ""},
            {"savings", QJsonArray{QJsonObject{{"savings_title", "Emergency fund for the whole family"}, {"amount", 200},
                                               {"type", "Savings"}},
                                   QJsonObject{{"savings_title", "Trip"}, {"amount", 50}, {"type", "Savings"}}}}});
        QList<BudgetCategoryApiResponseStruct> proposals;
        for (const auto& [title, id, amount, type] :
             std::vector<std::tuple<QString, qint64, double, QString>>{{"Food", food, 300, "Needs"},
                                                                        {"Fun", fun, 100, "Wants"},
                                                                        {"Odd", fun, 5, "Other"}}) {
            BudgetCategoryApiResponseStruct p;
            p.categoryTitle = title;
            p.categoryId = id;
            p.amount = amount;
            p.type = type;
            proposals.append(p);
        }
        auto* s = openPage<BudgetwithAIOutcomeWidgetState>(
            kOutcomeUrl, {{"budgetSummaryApiResponse", reply.serialize()},
                          {"budgetCategory", serializeParamList(proposals, ParamType::DataStruct).value_or(QString())},
                          {"budgetRecurrence", recurrence},
                          {"isOnboarding", false}});
        if (s) {
            // The savings are filled in after loading, so a test that read the rows without this
            // wait could find them empty.
            EXPECT_TRUE(waitUntil([&] { return s->savings().size() == 2; }));
        }
        return s;
    }
    qint64 fun = 0;
};

TEST_F(BudgetWithAiOutcomeTest, EditsReachTheTotalsAfterTheirPauseAndConfirmTakesThemIn) {
    BudgetwithAIOutcomeWidgetState* s = open();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->message(), "Message") << "an empty message";
    EXPECT_EQ(s->needsTotal(), "$300");
    EXPECT_EQ(s->wants().size(), 1) << "a proposal of another type is in no section";
    EXPECT_EQ(s->needsRows().first().toMap().value("amountText").toString(), "300.0");
    // The title has 35 characters; the row shows the first 20 and an ellipsis.
    EXPECT_EQ(s->savingsRows().first().toMap().value("title").toString(), "Emergency fund for t…");

    s->editAmount(Section::Needs, 0, QStringLiteral("350"));
    // This must directly follow the edit: a wait in between could let the pause run out and the
    // new total show.
    EXPECT_EQ(s->needsTotal(), "$300") << "still in its pause";
    ASSERT_TRUE(waitUntil([&] { return s->needsTotal() == "$350"; }, 3000));

    // Digits and points alone can still be no number. The row is then marked, and its proposal
    // stays at 100.
    s->editAmount(Section::Wants, 0, QStringLiteral("1.2.3"));
    ASSERT_TRUE(waitUntil([&] { return !s->invalidRows().isEmpty(); }, 3000));
    EXPECT_EQ(s->wantsTotal(), "$100") << "text that is no number keeps the amount";
    EXPECT_FALSE(runTask(s->runConfirm())) << "nothing is written while a row is marked";
    EXPECT_EQ(rowCount("budget"), 0);

    // No wait stands between these three edits and the confirm, so the confirm itself has to take
    // them in. The 0 is also a valid number for the marked wants row, which lifts the mark that
    // blocked the confirm before.
    s->editAmount(Section::Wants, 0, QStringLiteral("0"));
    s->editAmount(Section::Savings, 1, QStringLiteral("0"));
    s->editAmount(Section::Savings, 0, QStringLiteral("250"));
    ASSERT_TRUE(runTask(s->runConfirm())) << "edits still in their pause are taken in";
    EXPECT_TRUE(s->invalidRows().isEmpty());
    const QJsonArray budgets = backendRows("budget?select=title,amount,category_id");
    ASSERT_EQ(budgets.size(), 1) << "a wants budget of 0 is skipped";
    // The title joins the category with its section's name in the current language.
    EXPECT_EQ(budgets.first().toObject().value("title").toString(), "Food (Needs)");
    EXPECT_DOUBLE_EQ(budgets.first().toObject().value("amount").toDouble(), 350);
    const QJsonArray goals = backendRows("savings?select=title,achieve_amount,type,recurrence,currency_code");
    ASSERT_EQ(goals.size(), 1) << "a goal of 0 is no goal";
    EXPECT_DOUBLE_EQ(goals.first().toObject().value("achieve_amount").toDouble(), 250);
    // The goal repeats monthly, like the recurrence that open passes by default.
    EXPECT_EQ(goals.first().toObject().value("type").toString(), "recurring");
    EXPECT_EQ(goals.first().toObject().value("recurrence").toString(), "monthly");
}

// The rows' amount fields on the page, typed or pasted into: a text of anything but digits
// and points empties the field; after the pause a number reaches the row's proposal, and an
// emptied field marks the row and keeps the proposal's amount.
TEST_F(BudgetWithAiOutcomeTest, RowFieldsKeepOnlyDigitsAndPointsAndHandOnTheirNumber) {
    // Pasted text replaces the whole field, typed text is added at its end. Shown is what the
    // field holds afterwards, and handed is the amount that reaches the proposal, or nothing (-1)
    // when none does.
    struct Case { QString row; QString pasted; QString typed; QString shown; double handed; };
    const double nothing = -1;
    // Worked from the starting texts: 300.0 with a 5 typed after it is 300.05, a comma empties the
    // field, and 100.0 with .5 added stays as 100.0.5 but is no number. A pasted 1,500 empties the
    // field because of its comma, while 1500.25 goes through.
    const QList<Case> cases{
        {"needsRow_0", "", "5", "300.05", 300.05},
        {"needsRow_0", "", ",", "", nothing},
        {"wantsRow_0", "", ".5", "100.0.5", nothing},
        {"savingsRow_1", "", ",", "", nothing},
        {"savingsRow_1", "1,500", "", "", nothing},
        {"savingsRow_1", "1500.25", "", "1500.25", 1500.25},
    };
    for (const Case& c : cases) {
        const std::string label = c.row.toStdString() + " + " + (c.pasted + c.typed).toStdString();
        // The page is opened anew for each case, so that every case starts from the same amounts
        // and without marks left by the one before.
        BudgetwithAIOutcomeWidgetState* s = open();
        ASSERT_TRUE(s);
        page->settle(100);
        QQuickItem* field = page->findShown(c.row + "Amount");
        ASSERT_NE(field, nullptr) << label;
        page->click(field);
        if (!c.pasted.isEmpty()) {
            QGuiApplication::clipboard()->setText(c.pasted);
            // Selecting all first makes the paste replace the proposed amount instead of landing
            // inside it.
            page->pressKey(Qt::Key_A, Qt::ControlModifier);
            page->pressKey(Qt::Key_V, Qt::ControlModifier);
        } else {
            page->pressKey(Qt::Key_End);
        }
        for (const QChar key : c.typed) page->typeText(QString(key));
        page->settle();
        EXPECT_EQ(field->property("text").toString(), c.shown) << label;
        const bool needs = c.row.startsWith(u"needs");
        // Reads the amount from the state each time it is called, so the waits below see a change.
        // The row names in the cases stand for the first need, the first want and the second
        // saving.
        const auto amount = [&] {
            return needs ? s->needs().first().amount() : c.row.startsWith(u"wants") ? s->wants().first().amount()
                                                                                  : s->savings()[1].amount();
        };
        // Read before the waits, so that an emptied field can be compared with the amount its row
        // had.
        const double proposed = amount();
        // A text that stays in the field but is no number, such as 100.0.5, takes neither branch;
        // for it the shown text is what counts.
        if (c.handed != nothing) {
            EXPECT_TRUE(waitUntil([&] { return amount() == c.handed; }, 3000)) << label;
            EXPECT_TRUE(s->invalidRows().isEmpty()) << label;
        } else if (c.shown.isEmpty()) {
            EXPECT_TRUE(waitUntil([&] { return !s->invalidRows().isEmpty(); }, 3000)) << label;
            EXPECT_EQ(amount(), proposed) << label;
        }
    }
}

TEST_F(BudgetWithAiOutcomeTest, ASecondConfirmAfterAFailureWritesOnlyWhatIsMissing) {
    BudgetwithAIOutcomeWidgetState* s = open(QStringLiteral("weekly"));
    ASSERT_TRUE(s);
    // The second budget (the needs one, after the wants) fails at its category link.
    injectFault({{"path", "/rest/v1/budget_category_links"}, {"method", "POST"}, {"status", 500}, {"skip", 1},
                 {"times", 1}});
    EXPECT_FALSE(runTask(s->runConfirm()));
    EXPECT_EQ(AppPresenter::instance().toastMessage(), AuthStrings::somethingWentWrong());
    // The budget left is the wants one, Fun, whose link passed as the skipped first request.
    EXPECT_EQ(rowCount("budget"), 1) << "the failed budget went with its links";
    EXPECT_EQ(rowCount("savings"), 2) << "the other writer ran to its end";
    // The fault applied once, so this confirm goes through. It adds the missing needs budget, for
    // two in all; a repeat of everything would give three budgets and four goals.
    ASSERT_TRUE(runTask(s->runConfirm()));
    EXPECT_EQ(rowCount("budget"), 2);
    EXPECT_EQ(rowCount("budget_category_links"), 2);
    EXPECT_EQ(rowCount("savings"), 2) << "goals already written are not written again";
    // The fixture's today is Tuesday 20 May 2025, so the week holding it began on the 19th.
    for (const QJsonValue& b : backendRows("budget?select=start_date"))
        EXPECT_EQ(b.toObject().value("start_date").toString().left(19), "2025-05-19T00:00:00") << "Monday of the week";
}

TEST_F(BudgetWithAiOutcomeTest, MonthlyBudgetsStartInTheMonthPeriodHoldingToday) {
    // The profile read from the backend.
    setLocalFirst(QStringLiteral("input,wallet,category,subcategory"));
    insert("profile", {{"id", userId}, {"name", "Ann"}, {"month_start", 25}});
    BudgetwithAIOutcomeWidgetState* s = open();
    ASSERT_TRUE(s);
    ASSERT_TRUE(runTask(s->runConfirm()));
    // With a month start of 25, today's 20 May is still before this month's start, so the period
    // is the one from 25 April to 24 May.
    for (const QJsonValue& b : backendRows("budget?select=start_date"))
        EXPECT_EQ(b.toObject().value("start_date").toString().left(19), "2025-04-25T00:00:00")
            << "on 20 May the period began on 25 April, not a day still ahead";
}

}  // namespace
