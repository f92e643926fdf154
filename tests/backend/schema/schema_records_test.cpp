/*
 * Exercises the records that travel as maps of texts: each is filled, serialized, read back and
 * compared. A field knows whether it was set, and its getter supplies a default when it was not;
 * writing looks at the set state, while equality and hashing look at the getters. The reading
 * tests sort bad input into three outcomes: ignored silently, logged and left unset, or thrown as
 * a type error. Enum names are checked separately, since they must match exactly.
 */
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include "backend/schema/enums/enums.h"
#include "backend/schema/structs/amount_format_struct.h"
#include "backend/schema/structs/budget_multi_cat_input_struct.h"
#include "backend/schema/structs/calendar_day_struct.h"
#include "backend/schema/structs/category_data_struct.h"
#include "backend/schema/structs/current_wallet_struct.h"
#include "backend/schema/structs/line_chart_date_sum_struct.h"
#include "backend/schema/structs/preference_struct.h"
#include "backend/schema/structs/subcategory_data_struct.h"
#include "backend/schema/structs/sum_of_category_struct.h"
#include "kivo/util/clock.h"
#include "log_capture.h"
#include "record_printer.h"

namespace {

QJsonObject objectOf(const QString& json) { return QJsonDocument::fromJson(json.toUtf8()).object(); }

// Goes through the JSON text and not just the map, so escaping and parsing are part of each round
// trip.
template <class R>
R readBack(const R& record) {
    return R::fromSerializableMap(objectOf(record.serialize()));
}

// Shared start of the log line for a field that could not be read; tests look for it to tell a
// logged failure from a silent one.
const QString kDeserializeError = QStringLiteral("Error deserializing parameter: ");

}  // namespace

TEST(SchemaRecords, CurrentWalletWritesSetFieldsAsTextsInFieldOrderAndReadsBackEqual) {
    CurrentWalletStruct wallet;
    // Set before the id on purpose of the check below: the output follows the order of the
    // record's fields, not the order of assignment. The whole number 250 is written as "250.0"
    // because the field holds a real number.
    wallet.creditLimit = 250;
    wallet.id = 12;
    EXPECT_EQ(wallet.serialize(), QStringLiteral(R"({"id":"12","creditLimit":"250.0"})"));
    EXPECT_EQ(readBack(wallet), wallet);

    CurrencyDataStruct euro;
    euro.code = QStringLiteral("EUR");
    euro.symbol = QStringLiteral("€");
    wallet.currency = euro;
    // The nested record is a text inside the outer JSON, hence the escaped quotes, and it lands
    // between id and creditLimit.
    EXPECT_EQ(wallet.serialize(),
              QStringLiteral(R"({"id":"12","currency":"{\"code\":\"EUR\",\"symbol\":\"€\"}","creditLimit":"250.0"})"));
    const CurrentWalletStruct back = readBack(wallet);
    EXPECT_EQ(back, wallet);
    EXPECT_EQ(back.currency().code(), QStringLiteral("EUR"));
}

TEST(SchemaRecords, UnsetFieldsReadAsDefaultsWithoutBecomingPartOfTheRecord) {
    CurrentWalletStruct wallet;
    // Nothing was set, so nothing is written, even though the getters below return values such as
    // "USD" and "cash".
    EXPECT_EQ(wallet.serialize(), QStringLiteral("{}"));
    EXPECT_EQ(wallet.currency().code(), QStringLiteral("USD"));
    EXPECT_EQ(wallet.currency().symbol(), QStringLiteral("$"));
    EXPECT_EQ(wallet.type(), QStringLiteral("cash"));
    EXPECT_EQ(wallet.id(), 0);

    // This is a copy of the default. Changing it must alter neither the wallet nor the default
    // that later calls return.
    CurrencyDataStruct shown = wallet.currency();
    shown.code = QStringLiteral("EUR");
    EXPECT_FALSE(wallet.currency.isSet());
    EXPECT_EQ(wallet.currency().code(), QStringLiteral("USD"));

    // Reading an empty map must not store defaults as set fields, or the next write would include
    // them.
    const CurrentWalletStruct empty = CurrentWalletStruct::fromSerializableMap(objectOf(QStringLiteral("{}")));
    EXPECT_EQ(empty.serialize(), QStringLiteral("{}"));
    EXPECT_EQ(empty, wallet);

    CategoryDataStruct category;
    EXPECT_TRUE(category.iconImageUrl().endsWith(
        QStringLiteral("/storage/v1/object/public/category-icon-current/General%20Misc/unknown.png")));
}

TEST(SchemaRecords, EqualityAndHashGoThroughTheGetters) {
    PreferenceStruct unset;
    PreferenceStruct explicitDefaults;
    explicitDefaults.dovraResponse = true;
    explicitDefaults.itemizeImage = false;
    explicitDefaults.showBudget = true;
    explicitDefaults.showStreak = true;
    explicitDefaults.simpleTransactionMode = false;
    // Both sides give the same values through their getters, so whether a field was set does not
    // matter for equality.
    EXPECT_EQ(unset, explicitDefaults);
    EXPECT_EQ(unset.hashCode(), explicitDefaults.hashCode());
    // A set needs equal records to have equal hashes; hashing the set state would leave two
    // entries here.
    EXPECT_EQ(QSet<PreferenceStruct>({unset, explicitDefaults}).size(), 1);
    // Equal records can still have different texts: the first writes {}, the second all five
    // flags. The text is no substitute for comparing records.
    EXPECT_NE(unset.serialize(), explicitDefaults.serialize());

    PreferenceStruct quiet;
    quiet.showStreak = false;
    EXPECT_NE(unset, quiet);

    AmountFormatStruct format;
    format.shortForm = false;
    EXPECT_EQ(format.serialize(), QStringLiteral(R"({"shortForm":"false"})"));

    // One local and one UTC cell of the same instant differ.
    CalendarDayStruct local;
    local.calendarDate = QDateTime::fromMSecsSinceEpoch(1'700'000'000'000, Qt::LocalTime);
    CalendarDayStruct utc;
    utc.calendarDate = QDateTime::fromMSecsSinceEpoch(1'700'000'000'000, Qt::UTC);
    // QDateTime's own == compares instants and would call these equal, so the record's comparison
    // has to take the time form into account as well.
    EXPECT_NE(local, utc);
    EXPECT_NE(local, CalendarDayStruct());
}

TEST(SchemaRecords, TextsReadAsTheQueryCodecReadsThem) {
    struct Case {
        const char* json;
        bool showBudget;
        bool itemizeImage;
    };
    // Only the exact text "true" reads as true; "True", "1" and "yes" read as false and not as
    // errors. A null leaves the field unset, so showBudget falls back to its default, true.
    const Case flags[] = {
        {R"({"itemizeImage":"True"})", true, false},
        {R"({"itemizeImage":"1"})", true, false},
        {R"({"itemizeImage":"yes"})", true, false},
        {R"({"itemizeImage":"true","showBudget":"false"})", false, true},
        {R"({"showBudget":null})", true, false},
    };
    for (const Case& c : flags) {
        const PreferenceStruct p = PreferenceStruct::fromSerializableMap(objectOf(QString::fromUtf8(c.json)));
        EXPECT_EQ(p.showBudget(), c.showBudget) << c.json;
        EXPECT_EQ(p.itemizeImage(), c.itemizeImage) << c.json;
    }

    LogCapture log;
    const CurrentWalletStruct fraction =
        CurrentWalletStruct::fromSerializableMap(objectOf(QStringLiteral(R"({"id":"12.5","creditLimit":"5"})")));
    // "12.5" is a number but not a whole one: the field stays unset and nothing is logged.
    EXPECT_FALSE(fraction.id.isSet());
    EXPECT_EQ(fraction.creditLimit.held(), 5.0);
    // Has to run before the next read, which does log an error into the same capture.
    EXPECT_FALSE(log.contains(kDeserializeError));

    const CurrentWalletStruct letters = CurrentWalletStruct::fromSerializableMap(
        objectOf(QStringLiteral(R"({"creditLimit":"abc","name":"Cash"})")));
    // Unlike the fraction above, letters in a real-number field are logged. The failure stays
    // within that field, so the name is still read.
    EXPECT_FALSE(letters.creditLimit.isSet());
    EXPECT_EQ(letters.name(), QStringLiteral("Cash"));
    EXPECT_TRUE(log.contains(kDeserializeError));

    // A number where a text belongs fails the whole read.
    for (const char* json : {R"({"id":12})", R"({"name":true})", R"({"name":["a"]})"}) {
        EXPECT_THROW(CurrentWalletStruct::fromSerializableMap(objectOf(QString::fromUtf8(json))), RecordTypeError)
            << json;
    }
}

TEST(SchemaRecords, NestedRecordsAndListsReadFromTheirTexts) {
    LogCapture log;
    const SubcategoryDataStruct nullParent = SubcategoryDataStruct::fromSerializableMap(
        objectOf(QStringLiteral(R"({"parentCategory":"null","title":"Coffee"})")));
    // The text "null" gives a parent that is set but has no fields, which differs from having no
    // parent at all.
    ASSERT_TRUE(nullParent.parentCategory.isSet());
    EXPECT_EQ(nullParent.parentCategory().serialize(), QStringLiteral("{}"));

    const SubcategoryDataStruct badParent = SubcategoryDataStruct::fromSerializableMap(
        objectOf(QStringLiteral(R"({"parentCategory":"{oops","title":"Coffee","sum":"3"})")));
    // Broken JSON in a nested record costs only that field; title and sum after it are still read.
    EXPECT_FALSE(badParent.parentCategory.isSet());
    EXPECT_EQ(badParent.title(), QStringLiteral("Coffee"));
    EXPECT_EQ(badParent.sum(), 3.0);
    EXPECT_TRUE(log.contains(kDeserializeError));

    struct Case {
        const char* idList;
        bool set;
        QList<qint64> ids;
    };
    // An empty list reads as unset. Elements must be texts: "x" is skipped between 1 and 2, while
    // plain numbers leave a list that is set but empty. An object in place of a list leaves the
    // field unset. The raw string keeps its backslashes because the value is placed inside another
    // JSON text.
    const Case lists[] = {
        {"[]", false, {}},
        {R"([\"1\",\"x\",\"2\"])", true, {1, 2}},
        {"[1,2]", true, {}},
        {"{}", false, {}},
    };
    for (const Case& c : lists) {
        const QString json = QStringLiteral(R"({"idList":"%1"})").arg(QString::fromUtf8(c.idList));
        const SubcategoryDataStruct s = SubcategoryDataStruct::fromSerializableMap(objectOf(json));
        EXPECT_EQ(s.idList.isSet(), c.set) << c.idList;
        EXPECT_EQ(s.idList(), c.ids) << c.idList;
    }
}

TEST(SchemaRecords, BudgetProgressSurvivesTheRouteForm) {
    // Must be in place before the local times below are made, as their instants depend on the
    // zone.
    ScopedTimeZone berlin("Europe/Berlin");
    CategoryDataStruct food;
    food.title = QStringLiteral("Food");
    food.id = 3;
    CategoryDataStruct rent;
    rent.title = QStringLiteral("Rent \"flat\"");
    rent.id = 4;

    BudgetMultiCatInputStruct budget;
    // Clocks in Berlin jumped from 2:00 to 3:00 that morning, so 3:30 is 01:30 UTC. The 250 ms
    // show that the written form keeps milliseconds.
    budget.createdAt = QDateTime(QDate(2024, 3, 31), QTime(3, 30, 0, 250), Qt::LocalTime);
    budget.budgetId = 7;
    budget.budgetAmount = 400;
    budget.categoriesData = QList<CategoryDataStruct>{food, rent};
    budget.allCategoryIds = QList<qint64>{3, 4};
    // A negative id has to pass through the text form with its sign.
    budget.walletIds = QList<qint64>{-1};

    const BudgetMultiCatInputStruct back = readBack(budget);
    EXPECT_EQ(back, budget);
    ASSERT_EQ(back.categoriesData().size(), 2);
    EXPECT_EQ(back.categoriesData()[1].title(), QStringLiteral("Rent \"flat\""));
    // A date that was never set comes back as no value, not as an invalid or zero date.
    EXPECT_FALSE(back.startDate().has_value());
    EXPECT_EQ(back.createdAt()->toMSecsSinceEpoch(), budget.createdAt()->toMSecsSinceEpoch());
    // Whole-number lists are written with each id as a text, the form the list reader needs.
    EXPECT_TRUE(budget.serialize().contains(QStringLiteral(R"("allCategoryIds":"[\"3\",\"4\"]")")));

    // A UTC date-time comes back as the same instant in local form: no longer equal.
    BudgetMultiCatInputStruct utc;
    utc.startDate = QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
    const BudgetMultiCatInputStruct utcBack = readBack(utc);
    EXPECT_EQ(utcBack.startDate()->toMSecsSinceEpoch(), 0);
    EXPECT_NE(utcBack, utc);

    // A list element that is no record fails the whole read.
    EXPECT_THROW(BudgetMultiCatInputStruct::fromSerializableMap(
                     objectOf(QStringLiteral(R"({"categoriesData":"[\"{}\",\"oops\"]"})"))),
                 RecordTypeError);
}

TEST(SchemaRecords, SummaryRecordsWriteOnlyWhatIsSet) {
    LineChartDateSumStruct point;
    // Zero equals what an unset sum would read as, yet it is written because it was assigned.
    point.sum = 0;
    EXPECT_EQ(point.serialize(), QStringLiteral(R"({"sum":"0.0"})"));

    SumOfCategoryStruct slice;
    slice.categoryTitle = QStringLiteral("Food");
    slice.categoryIdList = QList<qint64>{1, 2};
    EXPECT_EQ(slice.serialize(), QStringLiteral(R"({"categoryTitle":"Food","categoryIdList":"[\"1\",\"2\"]"})"));
    EXPECT_EQ(slice.categoryId(), 0);
    EXPECT_TRUE(slice.toString().startsWith(QStringLiteral("SumOfCategoryStruct({categoryTitle: Food")));

    LogCapture log;
    CalendarDayStruct noInstant;
    noInstant.calendarDate = QDateTime();
    // The field is set, but an invalid date-time has no text form; it is logged and left out, and
    // the rest of the record can still be written.
    EXPECT_EQ(noInstant.serialize(), QStringLiteral("{}"));
    EXPECT_TRUE(log.contains(QStringLiteral("Error serializing parameter: ")));
}

TEST(SchemaEnums, NamesAreExactAndBelongToOneEnumeration) {
    EXPECT_EQ(enumName(Type::Expense), QStringLiteral("Expense"));
    EXPECT_EQ(enumLogText(IntervalUnit::Month), QStringLiteral("IntervalUnit.Month"));
    EXPECT_EQ(deserializeEnum<Type>(QStringLiteral("Income")), Type::Income);
    // Matching is case-sensitive, and a name from another enumeration, such as "Month" here, gives
    // no value instead of a wrong one.
    EXPECT_EQ(deserializeEnum<Type>(QStringLiteral("expense")), std::nullopt);
    EXPECT_EQ(deserializeEnum<Type>(QStringLiteral("Month")), std::nullopt);
    EXPECT_EQ(deserializeEnum<IntervalUnit>(QStringLiteral("Month")), IntervalUnit::Month);
    EXPECT_EQ(deserializeEnum<Type>(std::nullopt), std::nullopt);
}

TEST(SchemaRecords, AnyTextSurvivesTheStoredForm) {
    // The samples cover JSON escapes, a NUL character, a character that needs a surrogate pair,
    // and surrogates standing alone.
    const QString texts[] = {
        QStringLiteral("quote \" backslash \\ slash / tab \t newline \n nul ") + QChar(0),
        QStringLiteral("emoji \U0001F600 and accents é"),
        QStringLiteral("lone ") + QChar(0xD800) + QStringLiteral(" high, lone ") + QChar(0xDC00) + u'.',
    };
    for (const QString& name : texts) {
        CurrentWalletStruct wallet;
        wallet.name = name;
        // Stored texts go through UTF-8 (preferences, links), so read back from that.
        const QJsonDocument stored = QJsonDocument::fromJson(wallet.serialize().toUtf8());
        ASSERT_TRUE(stored.isObject()) << wallet.serialize().toStdString();
        // Converting a lone surrogate to UTF-8 would replace it, so the name can only match if the
        // serialized text already carries it as an escape.
        EXPECT_EQ(CurrentWalletStruct::fromSerializableMap(stored.object()).name(), name);
    }
}
