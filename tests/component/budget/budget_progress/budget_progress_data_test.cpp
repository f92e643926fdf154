/*
 * Checks getBudgetMultiCatInputData, which gathers flat rows of budget, wallet and category into
 * one record per budget, finds the period that contains the given moment and sums the matching
 * transactions. The moment is passed in, so no test depends on today's date. Periods are made of
 * local days, which is why the suite is run for a zone with clock changes as well as for UTC. The
 * sums are also checked with the same transactions in the local database's form.
 */
#include <gtest/gtest.h>

#include <QJsonObject>

#include "component/budget/budget_progress/budget_progress_data.h"
#include "local_delivery.h"
#include "zoned_clock_fixture.h"

namespace {

// Built in local time, like the period bounds it is compared with, so the expected values hold in
// either zone.
QDateTime at(int y, int m, int d, int h = 0) { return QDateTime(QDate(y, m, d), QTime(h, 0), Qt::LocalTime); }

// One budget, wallet and category combination. A walletId of 0 stands for a budget that is linked
// to no wallet.
struct BudgetLink {
    qint64 budgetId;
    const char* recurrence;
    const char* start;  // stored as the backend sends it
    qint64 walletId;
    const char* walletName;
    qint64 categoryId;
    const char* categoryTitle;
};

BudgetCategoryLinksFlatViewRow budgetRow(const BudgetLink& link) {
    QJsonObject data;
    data.insert("budget_id", link.budgetId);
    data.insert("budget_title", QStringLiteral("Budget %1").arg(link.budgetId));
    data.insert("budget_amount", 500.0);
    data.insert("budget_recurrence", link.recurrence);
    data.insert("budget_start_date", link.start);
    data.insert("currency_code", "USD");
    data.insert("currency_symbol", "$");
    // For 0 the key is left out altogether, so the row has no wallet instead of a wallet numbered
    // 0.
    if (link.walletId) data.insert("wallet_id", link.walletId);
    data.insert("wallet_name", link.walletName);
    data.insert("category_id", link.categoryId);
    data.insert("category_title", link.categoryTitle);
    data.insert("category_type", "Expense");
    return BudgetCategoryLinksFlatViewRow(data);
}

// The date is passed on as text, either a plain day or a day with a time; the cases below use both
// forms.
InputViewRow transaction(const char* date, double amount, qint64 categoryId, qint64 walletId,
                         const char* currency = "USD") {
    QJsonObject data;
    data.insert("date", date);
    data.insert("amount", amount);
    data.insert("category_id", categoryId);
    data.insert("wallet_id", walletId);
    data.insert("wallet_currency_code", currency);
    return InputViewRow(data);
}

}  // namespace

using BudgetProgressDataTest = ZonedClockTest;
INSTANTIATE_TEST_SUITE_P(Zones, BudgetProgressDataTest, ::testing::Values("UTC", "Europe/Berlin"));

// Absent rows and an empty list give the same answer, no value at all, and not a list without
// records.
TEST_P(BudgetProgressDataTest, NoBudgetRowsGiveNoRecords) {
    EXPECT_FALSE(getBudgetMultiCatInputData(std::nullopt, std::nullopt, at(2025, 3, 20)).has_value());
    EXPECT_FALSE(getBudgetMultiCatInputData(QList<BudgetCategoryLinksFlatViewRow>{}, QList<InputViewRow>{},
                                            at(2025, 3, 20))
                     .has_value());
}

TEST_P(BudgetProgressDataTest, OneRecordPerBudgetWithItsWalletsAndCategories) {
    // Budget 3 stands between the rows of budget 7, so grouping has to collect rows that are not
    // neighbours. Wallet 1 appears twice in budget 7 but is listed once.
    const QList<BudgetCategoryLinksFlatViewRow> rows{
        budgetRow({7, "monthly", "2025-01-01T00:00:00", 1, "Cash", 10, "Food"}),
        budgetRow({3, "daily", "2025-01-01T00:00:00", 1, "Cash", 12, "Fun"}),
        budgetRow({7, "monthly", "2025-01-01T00:00:00", 2, "Card", 20, "Food"}),
        budgetRow({7, "monthly", "2025-01-01T00:00:00", 1, "Cash", 11, "Transport"}),
    };
    const auto records = getBudgetMultiCatInputData(rows, std::nullopt, at(2025, 3, 20, 9));
    ASSERT_TRUE(records);
    ASSERT_EQ(records->size(), 2);
    const BudgetMultiCatInputStruct& first = records->at(0);
    EXPECT_EQ(first.budgetId(), 7) << "budgets keep the order they first appear in";
    EXPECT_EQ(first.walletName(), "Cash, Card");
    EXPECT_EQ(first.walletIds(), (QList<qint64>{1, 2}));
    // Ids are kept in row order, including both Food ids. The category data below has one entry
    // per title, so three ids come with only two entries.
    EXPECT_EQ(first.allCategoryIds(), (QList<qint64>{10, 20, 11}));
    ASSERT_EQ(first.categoriesData().size(), 2);
    EXPECT_EQ(first.categoriesData()[0].id(), 10) << "a title is taken from the row that used it first";
    EXPECT_EQ(first.categoriesData()[0].type(), "Expense");
    EXPECT_EQ(first.categoriesData()[1].title(), "Transport");
    // The stored start stays available beside the current period: a monthly budget begun on 1
    // January and looked at on 20 March runs from 1 to 31 March.
    EXPECT_EQ(first.systemStartDate(), at(2025, 1, 1));
    EXPECT_EQ(first.startDate(), at(2025, 3, 1));
    EXPECT_EQ(first.endDate(), at(2025, 3, 31));
    EXPECT_EQ(records->at(1).walletName(), "Cash") << "one wallet keeps its own name";
    // The daily period starts at midnight, although the moment passed in is nine o'clock.
    EXPECT_EQ(records->at(1).startDate(), at(2025, 3, 20));
}

TEST_P(BudgetProgressDataTest, CountsWhatFallsInThePeriodCategoriesAndWallets) {
    struct Case {
        const char* name;
        BudgetLink link;
        QDateTime now;
        QList<InputViewRow> transactions;
        double expected;
    };
    // The weekly case counts in sevens from 4 October: three weeks on is the 25th, so 28 October
    // falls in the 25th to the 31st. Of its amounts 5 and 7 count, giving 12, while the 50 from
    // the day before and the 70 from the day after stay out. Amounts differ within a case, so a
    // wrong sum hints at which one slipped in.
    const Case cases[] = {
        {"daily counts today only",
         {1, "daily", "2025-01-01T00:00:00", 1, "Cash", 10, "Food"},
         at(2025, 3, 20, 18),
         {transaction("2025-03-20T00:00:00", 12, 10, 1), transaction("2025-03-19T00:00:00", 100, 10, 1)},
         12},
        // Berlin leaves summer time on 26 October; the week still starts at midnight of the 25th.
        {"weekly first day across the clock change",
         {1, "weekly", "2025-10-04T00:00:00", 1, "Cash", 10, "Food"},
         at(2025, 10, 28, 12),
         {transaction("2025-10-25", 5, 10, 1), transaction("2025-10-24", 50, 10, 1),
          transaction("2025-10-31T00:00:00", 7, 10, 1), transaction("2025-11-01T00:00:00", 70, 10, 1)},
         12},
        {"the last day counts to its end, the next day's midnight does not",
         {1, "monthly", "2025-03-01T00:00:00", 1, "Cash", 10, "Food"},
         at(2025, 3, 31, 21),
         {transaction("2025-03-31T18:30:00", 3, 10, 1), transaction("2025-03-31T23:59:59", 4, 10, 1),
          transaction("2025-04-01T00:00:00", 50, 10, 1)},
         7},
        {"refunds keep their sign",
         {1, "monthly", "2025-03-01T00:00:00", 1, "Cash", 10, "Food"},
         at(2025, 3, 20),
         {transaction("2025-03-02", 40, 10, 1), transaction("2025-03-03", -60, 10, 1)},
         -20},
        {"other categories and wallets do not count",
         {1, "monthly", "2025-03-01T00:00:00", 1, "Cash", 10, "Food"},
         at(2025, 3, 20),
         {transaction("2025-03-02", 40, 10, 1), transaction("2025-03-02", 1, 11, 1), transaction("2025-03-02", 2, 10, 9)},
         40},
        {"no wallet link counts every wallet",
         {1, "monthly", "2025-03-01T00:00:00", 0, "Cash", 10, "Food"},
         at(2025, 3, 20),
         {transaction("2025-03-02", 40, 10, 1), transaction("2025-03-02", 2, 10, 9)},
         42},
        {"another currency is converted, never added as it is",
         {1, "monthly", "2025-03-01T00:00:00", 1, "Cash", 10, "Food"},
         at(2025, 3, 20),
         {transaction("2025-03-02", 40, 10, 1), transaction("2025-03-02", 100, 10, 1, "EUR"),
          transaction("2025-03-02", 100, 10, 1, "XXX")},
         150},
    };
    // Knows only EUR to USD. In the currency case 100 EUR becomes 110 and joins the 40 to make
    // 150, while the XXX amount has no rate and is left out. It has no answer for USD to USD
    // either, so the other cases show that amounts already in the budget's currency count without
    // a rate.
    const BudgetAmountConversion convert = [](const QString& from, const QString& to,
                                              double amount) -> std::optional<double> {
        if (from == "EUR" && to == "USD") return amount * 1.1;
        return std::nullopt;
    };
    // As the backend's rows and as the local database's typed ones.
    for (const Case& c : cases) {
        for (const QList<InputViewRow>& transactions : {c.transactions, asLocalDelivery(c.transactions)}) {
            const auto records = getBudgetMultiCatInputData(QList{budgetRow(c.link)}, transactions, c.now, convert);
            ASSERT_TRUE(records) << c.name;
            // Compared with a small tolerance, since 1.1 has no exact binary form and the
            // converted sum may be off in its last digits.
            EXPECT_DOUBLE_EQ(records->at(0).inputSum(), c.expected) << c.name;
        }
    }
}
