/*
 * Checks that InputRepository's date bounds cover whole days, both from the local copy and from
 * the backend. SetUp() stores four entries around the period of 15 May to 14 June 2024, and the
 * tests read them by wallet, category and subcategory. setLocalFirst() picks the road before each
 * group of reads, and both roads must give the same item names in the same order.
 */
#include <gtest/gtest.h>

#include "kivo/custom_functions/local_day_start.h"
#include "kivo/custom_functions/period_functions.h"
#include "repositories/input_repository.h"
#include "repositories/repository_registry.h"
#include "dated_lunch_entries.h"
#include "sync_backend_fixture.h"

namespace {

// The wallet, category and subcategory reads take their bounds as whole days, on the
// backend as well as locally: a row late on the last day is in, one early on the day
// after is out.
class InputWholeDaysTest : public SyncBackendTest {
protected:
    RepositoryRegistry& repos() { return RepositoryRegistry::instance(); }

    void SetUp() override {
        SyncBackendTest::SetUp();
        // A skip or fatal failure in the base SetUp() only returns from that function, so it is
        // checked here before entries are added for a user who may not exist.
        if (IsSkipped() || HasFatalFailure()) return;
        const DatedLunchEntries made = addDatedLunchEntries(userId, {
            {"before", "2024-05-14T23:30:00"},
            {"first", "2024-05-15T00:00:00"},
            {"last evening", "2024-06-14T18:00:00"},
            {"after", "2024-06-15T00:00:00"}});
        wallet = made.wallet;
        category = made.category;
        subcategory = made.subcategory;
    }

    QStringList items(const QList<InputViewRow>& rows) {
        QStringList out;
        // The reader's order is kept, so the expected lists also fix the order, newest first. A
        // missing item becomes an empty string.
        for (const InputViewRow& row : rows) out << row.item().value_or(QString());
        return out;
    }

    qint64 wallet = 0;
    qint64 category = 0;
    qint64 subcategory = 0;
};

TEST_F(InputWholeDaysTest, MonthFromTheProfilesStartDayIncludesItsLastDayLocallyAndOnTheBackend) {
    // Month start 15 and May 2024: 15 May to 14 June inclusive.
    const QDateTime start = selectedMonthStartDate(15, localDayStart(QDate(2024, 5, 1)));
    const QDateTime end = selectedMonthEnd(start);
    ASSERT_EQ(start.date(), QDate(2024, 5, 15));
    ASSERT_EQ(end.date(), QDate(2024, 6, 14));
    // "before" lies half an hour ahead of 15 May and "after" exactly at midnight following 14
    // June, so a bound off by one day at either end changes the list.
    const QStringList expected{"last evening", "first"};
    for (const bool localFirst : {true, false}) {
        setLocalFirst(localFirst ? QStringLiteral("input") : QString());
        // Makes sure the switch took effect; otherwise both rounds could read the same road and
        // still agree.
        ASSERT_EQ(RepositoryRegistry::useLocalFirst("input"), localFirst);
        EXPECT_EQ(items(runTask(repos().input().queryInputViewByCategories({category}, start, end))), expected)
            << "local first: " << localFirst;
        EXPECT_EQ(items(runTask(repos().input().queryInputViewBySubcategories(start, end, {subcategory}))), expected)
            << "local first: " << localFirst;
        EXPECT_EQ(items(runTask(repos().input().queryInputView(start, end, QList<qint64>{wallet}))), expected)
            << "local first: " << localFirst;
    }
}

TEST_F(InputWholeDaysTest, OneDayTakesTheWholeDayWhateverTheBoundsTimeOfDay) {
    // A day period's bounds are the same moment; a bound past midnight still covers the day.
    for (const QDateTime& bound : {localDayStart(QDate(2024, 6, 14)), QDateTime(QDate(2024, 6, 14), QTime(12, 0))}) {
        for (const bool localFirst : {true, false}) {
            setLocalFirst(localFirst ? QStringLiteral("input") : QString());
            EXPECT_EQ(items(runTask(repos().input().queryInputViewByCategories({category}, bound, bound))),
                      QStringList{"last evening"})
                << "local first: " << localFirst << " at " << bound.toString().toStdString();
            EXPECT_EQ(items(runTask(repos().input().queryInputView(bound, bound, QList<qint64>{wallet}))),
                      QStringList{"last evening"})
                << "local first: " << localFirst << " at " << bound.toString().toStdString();
        }
    }
    // An empty subcategory list selects no rows; it does not mean that the filter is off. The loop
    // ended with local first switched off, so this reads from the backend.
    EXPECT_TRUE(runTask(repos().input().queryInputViewBySubcategories(localDayStart(QDate(2024, 6, 14)),
                                                                      localDayStart(QDate(2024, 6, 14)), {}))
                    .isEmpty());
}

}  // namespace
