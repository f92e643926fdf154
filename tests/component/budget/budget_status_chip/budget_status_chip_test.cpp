/*
 * Checks the two texts of the budget chip, the sentence on what is left or exceeded and the line
 * with the period. The wording is tested first on the widget's static builders. The QML chip is
 * then loaded, given a serialized record and read back through its properties. Its sentence is
 * markup, so a QTextDocument reduces it to plain text before comparing. The current language is
 * shared state that some tests change, and TearDown returns it to English.
 */
#include <gtest/gtest.h>

#include <QTextDocument>

#include "component/budget/budget_status_chip/budget_status_chip_widget.h"
#include "data_root_fixture.h"
#include "event_loop.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/theme/kivo_theme.h"
#include "qml_test_helper.h"
#include "screenshot_path.h"

namespace {

// Gives the texts of one language without touching the current one, so an expected sentence can be
// built apart from what the chip uses.
FFLocalizations in(const char* code) { return FFLocalizations(FFLocalizations::createLocale(QString::fromLatin1(code))); }

// A record for 5 January to 4 February whatever the recurrence says; amount and spent may be
// absent to test the fallbacks.
BudgetMultiCatInputStruct food(std::optional<double> amount, std::optional<double> spent, const char* recurrence) {
    BudgetMultiCatInputStruct budget;
    budget.budgetTitle = QStringLiteral("Food");
    budget.budgetAmount = amount;
    budget.inputSum = spent;
    budget.currencySymbol = QStringLiteral("$");
    budget.budgetRecurrence = QString::fromLatin1(recurrence);
    budget.startDate = QDateTime(QDate(2025, 1, 5), QTime(0, 0));
    budget.endDate = QDateTime(QDate(2025, 2, 4), QTime(0, 0));
    return budget;
}

// A goal of 3,000 over one category of that type, with `counted` counted so far.
BudgetMultiCatInputStruct salaryGoal(const char* type, double counted) {
    BudgetMultiCatInputStruct budget = food(3000, counted, "monthly");
    budget.budgetTitle = QStringLiteral("Salary goal");
    CategoryDataStruct category;
    category.id = 20;
    category.title = QStringLiteral("Salary");
    category.type = QString::fromLatin1(type);
    // The type of this category is the only thing that differs between an income goal and an
    // expense budget with the same numbers.
    budget.categoriesData = QList<CategoryDataStruct>{category};
    return budget;
}

class BudgetStatusChipTest : public DataRootTest {
protected:
    void SetUp() override {
        DataRootTest::SetUp();
        runTask(FFLocalizations::initialize());
    }
    void TearDown() override {
        // The locale scope is a single instance, so a language left set here would carry over into
        // the next test.
        LocalizationsScope::instance().setLocale(FFLocalizations::createLocale(QStringLiteral("en")));
        DataRootTest::TearDown();
    }
};

}  // namespace

TEST_F(BudgetStatusChipTest, SentenceTellsWhatIsLeftOrExceeded) {
    struct Case {
        BudgetMultiCatInputStruct budget;
        std::optional<QString> symbol;
        const char* expected;
        bool over;
    };
    // Spending exactly the budget is not over: 500 of 500 leaves $0. An absent spent sum counts as
    // 0, leaving the full 500, and an absent budget counts as 0 too, so 30 is already over.
    // Without a symbol argument the record's own sign is used; one that is passed replaces it.
    const Case cases[] = {
        {food(500, 120, "monthly"), std::nullopt, "$380 remaining from the budget of $500 for Food.", false},
        {food(500, 620, "monthly"), std::nullopt, "$120 exceeded the budget of $500 for Food.", true},
        {food(500, 500, "monthly"), std::nullopt, "$0 remaining from the budget of $500 for Food.", false},
        {food(500, std::nullopt, "monthly"), std::nullopt, "$500 remaining from the budget of $500 for Food.", false},
        {food(std::nullopt, 30, "monthly"), std::nullopt, "$30 exceeded the budget of $0 for Food.", true},
        {food(500, 120, "monthly"), QString(), "380 remaining from the budget of 500 for Food.", false},
        {food(500, 120, "monthly"), QStringLiteral("€"), "€380 remaining from the budget of €500 for Food.", false},
    };
    for (const Case& c : cases) {
        const auto message = BudgetStatusChipWidget::_buildBudgetMessage(c.budget, c.symbol, in("en"));
        EXPECT_EQ(message.plainText(), QString::fromUtf8(c.expected));
        EXPECT_EQ(message.over, c.over) << c.expected;
    }
}

TEST_F(BudgetStatusChipTest, PeriodLineFollowsTheRecurrence) {
    using Icon = BudgetStatusChipWidget::PeriodIcon;
    const auto line = [](const BudgetMultiCatInputStruct& b) {
        return BudgetStatusChipWidget::_buildRecurrenceIndicator(b, in("en"));
    };
    EXPECT_EQ(line(food(1, 0, "daily")).text, "(Jan 5, 2025)");
    EXPECT_EQ(line(food(1, 0, "daily")).icon, Icon::Today);
    // The recurrence is matched whatever its case and only picks the format. The dates come from
    // the record, which is why this weekly line spans a month. It shows weekdays and drops the
    // year, while the biweekly one keeps the year.
    EXPECT_EQ(line(food(1, 0, "WEEKLY")).text, "(Sun, Jan 5 - Tue, Feb 4)");
    EXPECT_EQ(line(food(1, 0, "Weekly")).icon, Icon::DateRange);
    EXPECT_EQ(line(food(1, 0, "biweekly")).text, "(Jan 5, 2025 - Feb 4, 2025)");
    EXPECT_EQ(line(food(1, 0, "")).icon, Icon::Month);
    // Missing dates leave their places blank while the brackets and the dash stay. The daily form
    // shows one date, so it has no dash.
    BudgetMultiCatInputStruct undated = food(1, 0, "monthly");
    undated.startDate = std::nullopt;
    undated.endDate = std::nullopt;
    EXPECT_EQ(line(undated).text, "( - )");
    undated.budgetRecurrence = QStringLiteral("daily");
    EXPECT_EQ(line(undated).text, "()");
}

TEST_F(BudgetStatusChipTest, ChipShowsTheSentenceInTheCurrentLanguage) {
    // The language is set before the chip is created, and each round makes a new one, so nothing
    // is carried over from the round before.
    for (const char* code : {"en", "fr"}) {
        LocalizationsScope::instance().setLocale(FFLocalizations::createLocale(QString::fromLatin1(code)));
        QmlTestHelper qml;
        const QVariantMap properties{{"budgetProgress", food(500, 120, "monthly").serialize()}};
        ASSERT_TRUE(qml.load("qrc:/qt/qml/Dovra/component/budget/budget_status_chip/BudgetStatusChipWidget.qml", properties,
                             {320, 120}))
            << qml.errors().toStdString();
        qml.settle();
        QTextDocument shown;
        shown.setHtml(qml.root()->property("sentence").toString());
        // Compared with the builder's result in the same language, so the translated wording isn't
        // repeated here.
        EXPECT_EQ(shown.toPlainText(),
                  BudgetStatusChipWidget::_buildBudgetMessage(food(500, 120, "monthly"), std::nullopt, in(code))
                      .plainText());
        EXPECT_TRUE(qml.saveScreenshot(testScreenshotPath(QStringLiteral("budget/status_chip_%1.png").arg(code))));
    }
}

// The chat's rows hand the chip its record after it is made, and again when the
// budgets are recomputed: the sentence and the period follow each record.
TEST_F(BudgetStatusChipTest, ChipFollowsARecordHandedInAfterItIsMade) {
    QmlTestHelper qml;
    // Loaded with no properties at all, so the chip first exists without a record.
    ASSERT_TRUE(qml.load("qrc:/qt/qml/Dovra/component/budget/budget_status_chip/BudgetStatusChipWidget.qml", {}, {320, 120}))
        << qml.errors().toStdString();
    // Leaves 300 of 500 where the first record leaves 380, and moves the period on by a month, so
    // a sentence or period kept from the first record would be noticed.
    BudgetMultiCatInputStruct later = food(500, 200, "monthly");
    later.startDate = QDateTime(QDate(2025, 2, 5), QTime(0, 0));
    later.endDate = QDateTime(QDate(2025, 3, 4), QTime(0, 0));
    struct Step {
        BudgetMultiCatInputStruct record;
        const char* period;
    };
    const Step steps[] = {{food(500, 120, "monthly"), "(Jan 5, 2025 - Feb 4, 2025)"}, {later, "(Feb 5, 2025 - Mar 4, 2025)"}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.period);
        // Both steps write to the same chip, so the second replaces a record that is already
        // shown.
        qml.root()->setProperty("budgetProgress", step.record.serialize());
        qml.settle();
        EXPECT_EQ(qml.root()->property("period").toString().toStdString(), step.period);
        QTextDocument shown;
        shown.setHtml(qml.root()->property("sentence").toString());
        EXPECT_EQ(shown.toPlainText(), BudgetStatusChipWidget::_buildBudgetMessage(step.record, std::nullopt, in("en")).plainText());
    }
}

// An income goal reads as the budget list reads it: passing it is good news, told in the
// list's neutral colour; an expense budget that is passed is over, in the error colour.
TEST_F(BudgetStatusChipTest, AnIncomeGoalPassedIsAGoalMetAndAnExpenseBudgetPassedIsOver) {
    const KivoTheme& theme = KivoTheme::instance();
    struct Case {
        const char* type;
        double counted;
        const char* language;
        const char* sentence;
        QColor colour;
    };
    // With a goal of 3,000, a count of 3,500 is 500 past it and 2,000 is 1,000 short. Income keeps
    // the primary colour on both sides of the goal, while an expense changes from the success to
    // the error colour.
    const Case cases[] = {
        {"Income", 3500, "en", "$500 exceeded goal of $3,000 for Salary goal.", theme.primary()},
        {"Income", 3500, "es", "$500 superó la meta de $3,000 para Salary goal.", theme.primary()},
        {"Income", 2000, "en", "$1,000 more to reach goal of $3,000 for Salary goal.", theme.primary()},
        {"Expense", 3500, "en", "$500 exceeded the budget of $3,000 for Salary goal.", theme.error()},
        {"Expense", 3500, "es", "$500 por encima del presupuesto de $3,000 para Salary goal.", theme.error()},
        {"Expense", 2000, "en", "$1,000 remaining from the budget of $3,000 for Salary goal.", theme.success()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sentence);
        LocalizationsScope::instance().setLocale(FFLocalizations::createLocale(QString::fromLatin1(c.language)));
        QmlTestHelper qml;
        ASSERT_TRUE(qml.load("qrc:/qt/qml/Dovra/component/budget/budget_status_chip/BudgetStatusChipWidget.qml",
                             {{"budgetProgress", salaryGoal(c.type, c.counted).serialize()}}, {320, 120}))
            << qml.errors().toStdString();
        qml.settle();
        // The raw markup is kept because the colour is found only there; the plain text used for
        // the wording has lost it.
        const QString markup = qml.root()->property("sentence").toString();
        QTextDocument shown;
        shown.setHtml(markup);
        EXPECT_EQ(shown.toPlainText(), QString::fromUtf8(c.sentence));
        EXPECT_TRUE(markup.contains(QStringLiteral("color:") + c.colour.name())) << markup.toStdString();
        // The file name holds only type and language, so a picture of the 2,000 cases would
        // overwrite the one of the passed case.
        if (c.counted > 3000)
            EXPECT_TRUE(qml.saveScreenshot(testScreenshotPath(
                QStringLiteral("budget/status_chip_passed_%1_%2.png").arg(QString::fromLatin1(c.type).toLower(), QLatin1String(c.language)))));
    }
}
