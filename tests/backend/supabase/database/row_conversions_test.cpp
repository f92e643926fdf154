/*
 * Checks how rows turn stored JSON or SQLite values into typed getters and how values are written
 * back. A getter has three kinds of result: a converted value, nothing for a null or missing
 * column, or an exception for a wrong type; required columns also throw when the value is missing.
 * Rows are compared by relation and content. The last tests hold typed local rows against the same
 * rows in JSON form, including what happens once one is changed.
 */
#include "backend/supabase/database/database.h"
#include "backend/supabase/database/null_safe_postgrest_filters.h"
#include "kivo/util/clock.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <gtest/gtest.h>

namespace {

InputRow inputRow(QJsonObject data) { return InputRow(std::move(data)); }

}  // namespace

TEST(RowFields, WholeAndRealNumbers) {
    struct Case { QJsonValue stored; qint64 whole; };
    // Fractions are rounded to the nearest whole number, with halves going away from zero: 2.5
    // gives 3 and -2.5 gives -3.
    for (const Case& c : {Case{12.6, 13}, Case{2.5, 3}, Case{-2.5, -3}, Case{7, 7}, Case{-0.4, 0}}) {
        const InputRow row = inputRow({{"category_id", c.stored}});
        EXPECT_EQ(row.categoryId(), c.whole) << c.stored.toDouble();
    }
    const InputRow seven = inputRow({{"amount", 7}});
    EXPECT_EQ(seven.amount(), 7.0);
    // This is 2^53 + 1, the first whole number a double can't hold. Passing through a double would
    // give 9007199254740992, another row's id.
    EXPECT_EQ(inputRow({{"category_id", 9007199254740993LL}}).categoryId(), 9007199254740993LL) << "large ids keep every digit";
}

TEST(RowFields, NullAbsentAndWrongTypes) {
    const InputRow row = inputRow({{"amount", QJsonValue::Null}, {"item", 5}, {"category_id", "12"}});
    EXPECT_EQ(row.amount(), std::nullopt);
    EXPECT_EQ(row.type(), std::nullopt) << "absent column";
    // A number is not turned into a text, nor the text "12" into a number; only null and absent
    // columns read as nothing.
    EXPECT_THROW(row.item(), SupabaseTypeError);
    EXPECT_THROW(row.categoryId(), SupabaseTypeError);
    EXPECT_THROW(inputRow({{"date", 20240501}}).date(), SupabaseTypeError);
}

TEST(RowFields, RequiredGettersFailOnMissingValues) {
    const ProfileRow profile(QJsonObject{{"id", "u1"}});
    EXPECT_THROW(profile.initialSetup(), SupabaseNullError);
    // Both columns are missing, but only the required one throws; a nullable getter reports no
    // value.
    EXPECT_EQ(profile.walkthroughCompleted(), std::nullopt);
    EXPECT_EQ(profile.id(), "u1");
    EXPECT_EQ(InputViewRow(QJsonObject{}).id(), std::nullopt) << "view getters are all nullable";
}

TEST(RowFields, DateTimesReadAsLocalTime) {
    // Fixes the zone so that the expected clock times below hold on any machine.
    ScopedTimeZone zone("America/New_York");
    const auto utc = inputRow({{"date", "2024-05-01T10:00:00+00:00"}}).date();
    ASSERT_TRUE(utc);
    EXPECT_EQ(utc->timeSpec(), Qt::LocalTime);
    EXPECT_EQ(*utc, QDateTime(QDate(2024, 5, 1), QTime(10, 0), Qt::UTC));
    // New York is four hours behind UTC on this date, so 10:00 UTC shows as 6:00.
    EXPECT_EQ(utc->time(), QTime(6, 0));

    // Without an offset the text is taken as local time, and a bare date as local midnight.
    EXPECT_EQ(inputRow({{"date", "2024-05-01"}}).date(), QDateTime(QDate(2024, 5, 1), QTime(0, 0)));
    // A space may stand in place of the "T", and the microseconds are cut to 123 ms.
    EXPECT_EQ(inputRow({{"date", "2024-05-01 08:15:30.123456"}}).date(), QDateTime(QDate(2024, 5, 1), QTime(8, 15, 30, 123)));
    // An offset of hours alone is understood: 12:00 at +02 is 10:00 UTC.
    EXPECT_EQ(inputRow({{"date", "2024-05-01T12:00:00+02"}}).date()->toUTC().time(), QTime(10, 0));
    EXPECT_EQ(inputRow({{"date", "no date"}}).date(), std::nullopt);
    // An impossible day is not rolled over into March. A text that is no date gives no value,
    // while the number in the wrong-type test above throws.
    EXPECT_EQ(inputRow({{"date", "2024-02-30"}}).date(), std::nullopt);
}

TEST(RowFields, WritingDateTimes) {
    // Local times are written without an offset and UTC times with "Z", so the two forms stay
    // distinguishable in the stored text.
    EXPECT_EQ(supaSerialize<QDateTime>(QDateTime(QDate(2024, 5, 1), QTime(8, 30))), "2024-05-01T08:30:00.000");
    EXPECT_EQ(supaSerialize<QDateTime>(QDateTime(QDate(2024, 5, 1), QTime(8, 30, 1, 7), Qt::UTC)), "2024-05-01T08:30:01.007Z");
    // Years past 9999 get a sign and six digits.
    EXPECT_EQ(supaSerialize<QDateTime>(QDateTime(QDate(12345, 1, 2), QTime(0, 0), Qt::UTC)), "+012345-01-02T00:00:00.000Z");
    EXPECT_TRUE(supaSerialize<QDateTime>(std::nullopt).isNull());
}

TEST(RowFields, TimesOfDay) {
    const PostgresTime t = PostgresTime::tryParse("08:30:00");
    EXPECT_EQ(t.toIso8601String(), "08:30:00.000");
    EXPECT_EQ(supaSerialize<PostgresTime>(t), "08:30:00.000");
    const PostgresTime none = PostgresTime::tryParse("later");
    // A failed parse still returns an object, only without a time inside; its text is then empty.
    EXPECT_EQ(none.time, std::nullopt);
    EXPECT_EQ(none.toString(), "");
    ProfileRow profile(QJsonObject{{"notification_time", "21:05:00"}});
    EXPECT_EQ(profile.notificationTime()->toString(), "21:05:00.000");
}

TEST(RowFields, ListsAndCoordinates) {
    ChallengeMembersSavingsViewRow row(QJsonObject{{"challenge_member_names", QJsonArray{"Ann", QJsonValue::Null, "Bo"}}});
    // Null elements are dropped, so positions in the result may differ from those in the stored
    // list.
    EXPECT_EQ(row.challengeMemberNames(), (QList<QString>{"Ann", "Bo"}));
    // List getters don't throw on a wrong type as the single-value getters do; a plain text reads
    // as an empty list.
    EXPECT_TRUE(ChallengeMembersSavingsViewRow(QJsonObject{{"challenge_member_names", "Ann"}}).challengeMemberNames().isEmpty());
    EXPECT_TRUE(ChallengeMembersSavingsViewRow(QJsonObject{}).challengeMemberNames().isEmpty());

    // Short and long key names may be mixed, and the object may also arrive as JSON text.
    // Coordinates given as texts make the whole value absent.
    EXPECT_EQ(supaDeserialize<LatLng>(QJsonValue(QJsonObject{{"lat", 1.5}, {"longitude", 2}})), (LatLng{1.5, 2.0}));
    EXPECT_EQ(supaDeserialize<LatLng>(QJsonValue("{\"latitude\": 3, \"lng\": 4}")), (LatLng{3, 4}));
    EXPECT_EQ(supaDeserialize<LatLng>(QJsonValue(QJsonObject{{"lat", "1"}, {"lng", 2}})), std::nullopt);
}

TEST(RowFields, SettersChangeTheMapOnly) {
    ChatHistoryWithInputViewRow row(QJsonObject{{"message", "hi"}});
    row.setMessage(QString());
    row.setExcludedFromAiContext(true);
    // A null QString is stored as an empty text and not as JSON null.
    EXPECT_EQ(row.data().value("message"), "");
    EXPECT_EQ(row.excludedFromAiContext(), true);
}

TEST(RowIdentity, EqualityHashAndText) {
    const InputRow a = inputRow({{"id", 5}, {"tags", QJsonArray{1, 2}}});
    const InputRow b = inputRow({{"tags", QJsonArray{1, 2}}, {"id", 5}});
    EXPECT_EQ(a, b) << "lists compare by value";
    EXPECT_EQ(qHash(a), qHash(b));
    // The same columns read through another relation's class are not equal, and the hash below
    // takes the relation into account too.
    EXPECT_NE(a, InputViewRow(a.data())) << "rows of different relations differ";
    EXPECT_NE(a, inputRow({{"id", 6}, {"tags", QJsonArray{1, 2}}}));
    const QSet<size_t> hashes{qHash(a), qHash(InputViewRow(a.data()))};
    EXPECT_EQ(hashes.size(), 2);

    EXPECT_EQ(inputRow({{"id", 5}}).toString(), "Table: input\nRow Data: {\n  (int) \"id\": 5,\n}");
    EXPECT_EQ(inputRow({}).toString(), "Table: input\nRow Data: {}");
    EXPECT_EQ(inputRow({{"id", 5}}).table().tableName(), "input");
}

TEST(RowFamily, EveryRelationHasItsClasses) {
    EXPECT_EQ(WalletViewWithMembersTable().tableName(), "wallet_view_with_members");
    EXPECT_EQ(UncatogerisedInputTable().createRow(QJsonObject{{"id", 3}}).id(), 3);
    EXPECT_EQ(CacheSyncRow(QJsonObject{{"id", "k"}}).id(), "k");
    EXPECT_EQ(ProfileRow(QJsonObject{{"dovra_language", "fr"}}).dovraLanguage(), "fr");
    // The same map read through a sister view's class.
    const BudgetMultiWalletFlatViewRow multi(QJsonObject{{"budget_id", 4}, {"budget_title", "Food"}});
    const BudgetCategoryLinksFlatViewRow flat(multi.data());
    EXPECT_EQ(flat.budgetTitle(), "Food");
    EXPECT_EQ(flat.budgetId(), 4);
}

namespace {

// What a getter gives, or that it threw.
template <typename Getter>
QString readingOf(const InputRow& row, Getter get) {
    try {
        const auto value = get(row);
        return value ? QStringLiteral("value %1").arg(QVariant::fromValue(*value).toString()) : QStringLiteral("null");
    } catch (const SupabaseTypeError&) {
        return QStringLiteral("type error");
    }
}

}  // namespace

// A row of the local database keeps SQLite's typed values; each getter reads them as it
// reads the same row's JSON, conversions and failures alike.
TEST(RowFields, TypedRowsReadAsTheirJsonForm) {
    // Fitting values are mixed with ones of the wrong type, with null and with missing columns, so
    // that conversions, errors and absence are all compared.
    const QList<QJsonObject> stored{
        {{"category_id", 12.6}, {"amount", 7}, {"item", "Tea"}, {"date", "2024-05-01T10:00:00"}, {"is_recurring", true}},
        {{"category_id", 9007199254740993LL}, {"amount", -0.1}, {"item", 5}, {"date", 20240501}, {"is_recurring", 1}},
        {{"category_id", "12"}, {"amount", "7"}, {"item", QJsonValue::Null}, {"date", "not a date"}},
        {{"category_id", 2.5}, {"item", QJsonArray{"a"}}, {"date", "2024-05-01"}, {"is_recurring", false}},
    };
    for (const QJsonObject& object : stored) {
        const InputRow json(object);
        const InputRow typed(TypedRows::fromJson({object}).at(0));
        const std::string shown = QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
        // Guards the comparison: if the row had fallen back to JSON, both sides would be the same
        // form and would match trivially.
        ASSERT_FALSE(typed.typedRow().isNull());
        EXPECT_EQ(readingOf(typed, [](const InputRow& r) { return r.categoryId(); }),
                  readingOf(json, [](const InputRow& r) { return r.categoryId(); })) << shown;
        EXPECT_EQ(readingOf(typed, [](const InputRow& r) { return r.amount(); }),
                  readingOf(json, [](const InputRow& r) { return r.amount(); })) << shown;
        EXPECT_EQ(readingOf(typed, [](const InputRow& r) { return r.item(); }),
                  readingOf(json, [](const InputRow& r) { return r.item(); })) << shown;
        EXPECT_EQ(readingOf(typed, [](const InputRow& r) { return r.date(); }),
                  readingOf(json, [](const InputRow& r) { return r.date(); })) << shown;
        EXPECT_EQ(readingOf(typed, [](const InputRow& r) { return r.isRecurring(); }),
                  readingOf(json, [](const InputRow& r) { return r.isRecurring(); })) << shown;
        EXPECT_EQ(readingOf(typed, [](const InputRow& r) { return r.type(); }), QStringLiteral("null")) << "absent";
    }
}

// A typed row equals its JSON form; changed in memory, it is its JSON object from then on.
TEST(RowFields, TypedRowsChangeAsTheirJsonObject) {
    const QJsonObject object{{"item", "Tea"}, {"amount", 3}};
    InputRow typed(TypedRows::fromJson({object}).at(0));
    // Taken before the change, so that the last check can show whether copies share state.
    const InputRow copy = typed;
    EXPECT_EQ(typed, InputRow(object));
    EXPECT_EQ(qHash(typed), qHash(InputRow(object)));
    // Asking for the changeable map turns the row into its JSON object, which is why the typed row
    // is null afterwards.
    typed.data().insert("item", "Coffee");
    EXPECT_TRUE(typed.typedRow().isNull());
    EXPECT_EQ(typed.item(), QStringLiteral("Coffee"));
    // The untouched column must be carried over in that switch, not just the one that was written.
    EXPECT_EQ(typed.amount(), 3.0);
    EXPECT_EQ(copy.item(), QStringLiteral("Tea")) << "a copy keeps its own values";
}
