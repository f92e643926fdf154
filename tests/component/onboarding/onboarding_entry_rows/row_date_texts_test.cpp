#include <QJsonArray>
#include <gtest/gtest.h>

#include "backend/supabase/database/supa_serialize.h"
#include "component/onboarding/onboarding_entry_rows/onboarding_entry_rows.h"
#include "kivo/custom_functions/local_day_start.h"
#include "services/csv_transfer/csv_import_rows.h"
#include "services/transaction_action/transaction_action_service.h"
#include "zoned_clock_fixture.h"

namespace {

// A day written into a row is written in the one date form of every row (the day's
// first local moment, with milliseconds), whichever writer makes the row: the first
// entry and receipt rows of onboarding, the assistant's rows, and imported rows. On a
// day whose midnight the zone skips, that is its first moment after the jump.
class RowDateTextsTest : public ZonedClockTest {};

TEST_P(RowDateTextsTest, EveryWriterOfADayWritesTheOneForm) {
    for (const QDate day : {QDate(2024, 5, 2), QDate(2024, 3, 10), QDate(2024, 3, 31)}) {
        const QString dayText = day.toString(Qt::ISODate);
        const QString expected = supaDateTimeText(localDayStart(day));
        ASSERT_EQ(expected.size(), 23) << expected.toStdString();

        const auto reply = TransactionDataMultipleApiResponseStruct::maybeFromMap(QJsonObject{
            {"message", "noted"},
            {"transactions", QJsonArray{QJsonObject{{"item", "tea"}, {"amount", 3}, {"type", "Expense"}, {"date", dayText}}}}});
        ASSERT_TRUE(reply.has_value());
        const auto rows = OnboardingEntryRows::fromReply(*reply, OnboardingEntryRows::Sender{}, {},
                                                         FFLocalizations(FFLocalizations::createLocale("en")));
        ASSERT_TRUE(rows && rows->size() == 1);
        EXPECT_EQ(rows->first().values.value("date").toString(), expected) << GetParam() << " onboarding " << dayText.toStdString();

        EXPECT_EQ(TransactionActionService::parsedDate(dayText).toString(), expected)
            << GetParam() << " assistant " << dayText.toStdString();

        TransactionDataStruct imported;
        imported.item = QStringLiteral("tea");
        imported.date = dayText;
        EXPECT_EQ(importedInputRow(imported, 1, {}, {}).value("date").toString(), expected)
            << GetParam() << " import " << dayText.toStdString();
    }
    if (QByteArray(GetParam()) == "Europe/Berlin")
        EXPECT_EQ(TransactionActionService::parsedDate("2024-05-02").toString(), "2024-05-02T00:00:00.000");
    if (QByteArray(GetParam()) == "America/Havana")
        EXPECT_EQ(TransactionActionService::parsedDate("2024-03-10").toString(), "2024-03-10T01:00:00.000");
}

INSTANTIATE_TEST_SUITE_P(Zones, RowDateTextsTest, ::testing::Values("Europe/Berlin", "America/Havana", "Asia/Beirut"),
                         ZoneTestName());

}  // namespace
