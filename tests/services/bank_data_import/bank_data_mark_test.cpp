#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

#include "services/bank_data_import/bank_data_mark.h"

namespace {

QJsonObject posting(const char* id, const char* posted) {
    return QJsonObject{{"transaction_id", id}, {"posted_date", posted}};
}

BankDataMark markOn(QDate day, QSet<QString> kept) { return BankDataMark{day, std::move(kept)}; }

}  // namespace

TEST(BankDataMark, TakesLaterPostingsOfTheMarksDayOnce) {
    const BankDataMark mark = markOn(QDate(2025, 3, 7), {"b1"});
    struct Case { QJsonObject posting; bool taken; };
    const Case cases[] = {{posting("b1", "2025-03-07"), false},   // already in
                          {posting("b2", "2025-03-07"), true},    // posted on the mark's day, came later
                          {posting("b3", "2025-03-06"), false},   // before the mark
                          {posting("b4", "2025-03-08"), true},
                          {posting("b5", "2025-03-07T23:30:00-02:00"), true},  // 8 March in UTC
                          {posting("b6", "2025-03-06T23:30:00Z"), false},
                          {posting("b7", "garbled"), true}};  // kept rather than lost
    for (const Case& c : cases)
        EXPECT_EQ(mark.takes(c.posting), c.taken) << c.posting.value("transaction_id").toString().toStdString();
    EXPECT_TRUE(BankDataMark{}.takes(posting("b3", "2020-01-01")));  // never imported: no lower bound
}

TEST(BankDataMark, MovesInUtcAndKeepsTheIdsOfItsDay) {
    const BankDataMark mark = markOn(QDate(2025, 3, 7), {"b1"});
    const QJsonArray taken{posting("b2", "2025-03-07"), posting("b4", "2025-03-06")};
    // Same UTC day (local evening east of UTC is still 7 March there): the ids add up.
    const BankDataMark sameDay = mark.after(QDateTime(QDate(2025, 3, 7), QTime(23, 0), Qt::UTC), taken);
    EXPECT_EQ(sameDay.day, QDate(2025, 3, 7));
    EXPECT_EQ(sameDay.keptIds, (QSet<QString>{"b1", "b2"}));
    // A later day keeps only postings of that day on.
    const BankDataMark nextDay =
        mark.after(QDateTime(QDate(2025, 3, 8), QTime(1, 0), Qt::UTC), QJsonArray{posting("b9", "2025-03-08")});
    EXPECT_EQ(nextDay.day, QDate(2025, 3, 8));
    EXPECT_EQ(nextDay.keptIds, (QSet<QString>{"b9"}));
}

TEST(BankDataMark, APageThatReachesBeforeTheMarkEndsTheReading) {
    const BankDataMark mark = markOn(QDate(2025, 3, 7), {});
    EXPECT_FALSE(mark.reachedBefore(QJsonArray{posting("a", "2025-03-09"), posting("b", "2025-03-07")}));
    EXPECT_TRUE(mark.reachedBefore(QJsonArray{posting("a", "2025-03-09"), posting("b", "2025-03-06")}));
    EXPECT_FALSE(BankDataMark{}.reachedBefore(QJsonArray{posting("b", "2000-01-01")}));
}
