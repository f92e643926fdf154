/*
 * Reads the same periods in several time zones and expects the same entries from the local copy
 * and the backend. SetUp() sets the zone before the backend fixture starts and stores entries
 * close to week borders and clock changes. Each test turns a PeriodSelection into a PeriodRange
 * and gives it to expectOnBothRoads(), which tries the readers with local and with UTC bounds.
 */
#include <gtest/gtest.h>

#include <optional>

#include "component/period/period_selection/selected_period.h"
#include "kivo/custom_functions/local_day_start.h"
#include "kivo/custom_functions/period_functions.h"
#include "kivo/util/clock.h"
#include "repositories/budget_repository.h"
#include "repositories/input_repository.h"
#include "repositories/repository_registry.h"
#include "dated_lunch_entries.h"
#include "sync_backend_fixture.h"
#include "zoned_clock_fixture.h"

namespace {

// Every period reader gives the same rows from the local copy and from the backend, in
// zones whose clocks move by half an hour (Lord Howe: back at 02:00 on 6 April 2025,
// on at 02:00 on 5 October), skip or double midnight, or sit at a half-hour offset.
class PeriodRoadsTest : public SyncBackendTest, public ::testing::WithParamInterface<const char*> {
protected:
    RepositoryRegistry& repos() { return RepositoryRegistry::instance(); }

    void SetUp() override {
        // The zone must be in force before the base SetUp() and the entries, so that local times
        // are read in it from the start. TearDown() goes the other way and ends the zone last.
        zone_.emplace(GetParam());
        SyncBackendTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // 31 March 2025 is a Monday, so 23:59 the evening before and 00:00 on 7 April are the
        // nearest misses of that week. At Lord Howe the clock goes from 02:00 back to 01:30 on 6
        // April, so 01:45 happens twice that night.
        const DatedLunchEntries made = addDatedLunchEntries(userId, {
            {"oldest", "2009-02-13T08:00:00"},
            {"before week", "2025-03-30T23:59:00"},
            {"week monday", "2025-03-31T00:00:00"},
            {"week sunday doubled", "2025-04-06T01:45:00"},
            {"week sunday late", "2025-04-06T23:45:00"},
            {"next monday", "2025-04-07T00:00:00"},
            {"spring sunday late", "2025-10-05T23:40:00"},
            {"newest", "2029-12-31T23:30:00"}});
        wallet = made.wallet;
        category = made.category;
        subcategory = made.subcategory;
    }
    void TearDown() override {
        SyncBackendTest::TearDown();
        Clock::install(nullptr);
        zone_.reset();
    }

    static QStringList items(const QList<InputViewRow>& rows) {
        QStringList out;
        for (const InputViewRow& row : rows) out << row.item().value_or(QString());
        // Sorting leaves the order of the readers out of the comparison; expected lists must
        // therefore be written alphabetically.
        out.sort();
        return out;
    }

    // The rows of each period reader on one road.
    std::vector<std::pair<const char*, QStringList>> readAll(const PeriodRange& range) {
        const QDateTime start = range.queryStart(), end = range.queryEnd();
        InputRepository& input = repos().input();
        // Each result carries its reader's name, so a failed comparison says which reader differs.
        return {
            {"view", items(runTask(input.queryInputView(start, end, QList<qint64>{wallet})))},
            {"categories", items(runTask(input.queryInputViewByCategories({category}, start, end)))},
            {"subcategories", items(runTask(input.queryInputViewBySubcategories(start, end, {subcategory})))},
        };
    }

    // The bounds as the period gives them, and the same moments in UTC.
    void expectOnBothRoads(const PeriodRange& local, const QStringList& expected, const char* period) {
        // The same moment can fall on another date in UTC: midnight of 31 March at Lord Howe, then
        // at UTC+11, is 13:00 on 30 March. A reader that takes the day from the bound without
        // going back to local time would shift the period.
        const PeriodRange utc{local.queryStart().toUTC(), local.queryEnd().toUTC()};
        const std::pair<const char*, PeriodRange> forms[] = {{" local bounds", local}, {" UTC bounds", utc}};
        for (const auto& [form, range] : forms) {
            for (const bool localFirst : {true, false}) {
                setLocalFirst(localFirst ? QStringLiteral("input") : QString());
                for (const auto& [reader, rows] : readAll(range))
                    EXPECT_EQ(rows, expected) << GetParam() << " " << period << " " << reader
                                              << (localFirst ? " local" : " backend") << form;
            }
            // The backend-only readers.
            const QDateTime start = range.queryStart(), end = range.queryEnd();
            // These two reads stand outside the local-first loop, so they run once for each form
            // of the bounds.
            EXPECT_EQ(items(runTask(
                          repos().budget().queryPeriodTransactions(start, end, {category}, QList<qint64>{wallet}))),
                      expected)
                << GetParam() << " " << period << " budget" << form;
            EXPECT_EQ(items(runTask(repos().input().queryInputViewOfType(start, end, QList<qint64>{wallet},
                                                                               QStringLiteral("Expense")))),
                      expected)
                << GetParam() << " " << period << " of type" << form;
        }
    }

    qint64 wallet = 0;
    qint64 category = 0;
    qint64 subcategory = 0;

private:
    // Optional, so that SetUp() can start the zone from the test parameter and TearDown() can end
    // it at a chosen point.
    std::optional<ScopedTimeZone> zone_;
};

TEST_P(PeriodRoadsTest, WeeksAndAllTimeGiveTheSameRowsOnBothRoads) {
    // Now is fixed to Wednesday 2 April 2025 at noon in the zone under test, so startOfWeek() has
    // to go back to Monday 31 March whatever the real date is.
    Clock::install(std::make_unique<FixedClock>(QDateTime(QDate(2025, 4, 2), QTime(12, 0))));
    PeriodSelection week;
    week.kind = 2;
    week.week = startOfWeek(Clock::instance().now());
    ASSERT_EQ(week.week->date(), QDate(2025, 3, 31));
    expectOnBothRoads(selectedPeriodRange(week), {"week monday", "week sunday doubled", "week sunday late"}, "week");

    PeriodSelection spring;
    spring.kind = 2;
    // 1 October 2025 is a Wednesday, so the week runs from 29 September to Sunday 5 October, the
    // day Lord Howe's clock goes forward. The entry at 23:40 that evening must still be in.
    spring.week = startOfWeek(localDayStart(QDate(2025, 10, 1)));
    expectOnBothRoads(selectedPeriodRange(spring), {"spring sunday late"}, "spring week");

    PeriodSelection allTime;
    allTime.kind = 5;
    // All eight entries are expected, from 2009 to the end of 2029, so the range must not stop at
    // the fixed now in April 2025.
    expectOnBothRoads(selectedPeriodRange(allTime),
                      {"before week", "newest", "next monday", "oldest", "spring sunday late", "week monday",
                       "week sunday doubled", "week sunday late"},
                      "all time");
}

// The test runs once for each zone. Test names may not contain the slash these zones have, so
// ZoneTestName() supplies the names.
INSTANTIATE_TEST_SUITE_P(Zones, PeriodRoadsTest,
                         ::testing::Values("UTC", "Europe/Berlin", "Australia/Lord_Howe", "Asia/Kolkata",
                                           "America/St_Johns", "America/Havana", "America/Santiago",
                                           "Pacific/Chatham", "Pacific/Kiritimati"),
                         ZoneTestName());

}  // namespace
