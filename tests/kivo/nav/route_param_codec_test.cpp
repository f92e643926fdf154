/*
 * Checks the codec that turns typed values into route parameter texts and back, with the kind
 * named on each call. Many cases serialize a value, feed the text to the reader and compare the
 * result with the start; others fix the exact text or hand in a malformed one. A failure gives
 * nullopt, and a captured log tells the failures that are reported from those that stay quiet.
 * Because the log keeps its lines, loops clear it before each bad input so that a match belongs to
 * that input.
 */
#include <gtest/gtest.h>

#include <QJsonArray>

#include "backend/schema/structs/current_wallet_struct.h"
#include "kivo/nav/serialization_util.h"
#include "kivo/util/clock.h"
#include "log_capture.h"
#include "record_printer.h"

namespace {

// These prefixes are searched for in the captured log: reading and writing report under different
// texts, so a test can tell which side failed.
const QString kReadError = QStringLiteral("Error deserializing parameter: ");
const QString kWriteError = QStringLiteral("Error serializing parameter: ");

// Stands in for a generated row class: a JSON object of column values.
class SampleRow {
public:
    explicit SampleRow(QJsonObject data) : data_(std::move(data)) {}
    QJsonObject data() const { return data_; }

private:
    // The codec reaches the columns through the constructor and data(), so a row needs nothing
    // else to travel here.
    QJsonObject data_;
};

// Returns an optional because the reader also takes nullopt for a parameter that was not given.
// UTF-8 keeps non-ASCII literals whole.
std::optional<QString> text(const char* t) { return QString::fromUtf8(t); }

}  // namespace

TEST(RouteParamCodec, ScalarsRoundTripAndBadTextsGiveNone) {
    ScopedTimeZone zone("Europe/Berlin");
    // An empty optional stays absent instead of becoming an empty text.
    EXPECT_EQ(serializeParam(std::optional<int>(), ParamType::Int), std::nullopt);
    EXPECT_EQ(serializeParam(-7, ParamType::Int), QStringLiteral("-7"));
    EXPECT_EQ(serializeParam(100.0, ParamType::Double), QStringLiteral("100.0"));
    // 99999999999 is beyond a 32-bit int (at most 2147483647), so it gives none and is not cut
    // down to fit.
    EXPECT_EQ(deserializeParam<int>(text("99999999999"), ParamType::Int), std::nullopt);
    EXPECT_EQ(deserializeParam<double>(text("2.5e3"), ParamType::Double), 2500.0);

    EXPECT_EQ(deserializeParam<bool>(text("true"), ParamType::Bool), true);
    // Only the exact text "true" is true. Other texts read as false, not as none; none is kept for
    // a missing parameter.
    EXPECT_EQ(deserializeParam<bool>(text("True"), ParamType::Bool), false);
    EXPECT_EQ(deserializeParam<bool>(text("1"), ParamType::Bool), false);
    EXPECT_EQ(deserializeParam<bool>(std::nullopt, ParamType::Bool), std::nullopt);

    LogCapture log;
    // In Berlin the clocks go back on this night, so 02:30 happens twice and a wall-clock text
    // would be ambiguous. Comparing epoch milliseconds shows that the very instant survives, with
    // its 999 ms.
    const QDateTime moment(QDate(2024, 10, 27), QTime(2, 30, 0, 999), Qt::LocalTime);
    const std::optional<QDateTime> back =
        deserializeParam<QDateTime>(serializeParam(moment, ParamType::DateTime), ParamType::DateTime);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->toMSecsSinceEpoch(), moment.toMSecsSinceEpoch());
    EXPECT_EQ(back->timeSpec(), Qt::LocalTime);
    EXPECT_EQ(deserializeParam<QDateTime>(text("abc"), ParamType::DateTime), std::nullopt);
    // Text that is simply not a number or an instant gives none without a log line, unlike the
    // malformed JSON further down.
    EXPECT_FALSE(log.contains(kReadError));

    // A value under a kind it cannot be read back as does not travel.
    EXPECT_EQ(serializeParam(5, ParamType::String), std::nullopt);
    EXPECT_TRUE(log.contains(kWriteError));
}

TEST(RouteParamCodec, ListsAreJsonArraysOfTexts) {
    LogCapture log;
    EXPECT_EQ(serializeParamList(QList<int>{3, 12}, ParamType::Int), QStringLiteral(R"(["3","12"])"));
    // An invalid QDateTime has no text, so the element is dropped and reported while the list
    // itself is still written.
    EXPECT_EQ(serializeParamList(QList<QDateTime>{QDateTime()}, ParamType::DateTime), QStringLiteral("[]"));
    EXPECT_TRUE(log.contains(kWriteError));

    // An empty array reads as none, so an empty list does not come back as an empty list.
    EXPECT_EQ(deserializeParamList<int>(text("[]"), ParamType::Int), std::nullopt);
    EXPECT_EQ(deserializeParamList<int>(text(R"({"a":"1"})"), ParamType::Int), std::nullopt);
    // An element that does not read is skipped, and its neighbours keep their order.
    EXPECT_EQ(deserializeParamList<int>(text(R"(["1","x","2"])"), ParamType::Int), (QList<int>{1, 2}));
    // The elements must be JSON strings. Bare numbers are all skipped, which leaves an empty list,
    // not none, because the array itself had content.
    EXPECT_EQ(deserializeParamList<int>(text("[1,2]"), ParamType::Int), QList<int>());
    log.lines().clear();
    EXPECT_EQ(deserializeParamList<int>(text("[1,"), ParamType::Int), std::nullopt);
    EXPECT_TRUE(log.contains(kReadError));
}

TEST(RouteParamCodec, RecordsAndRowsTravelAsJsonText) {
    CurrentWalletStruct wallet;
    wallet.id = 12;
    // The ampersand and the quotes check that JSON escaping is undone on the way back.
    wallet.name = QStringLiteral("Cash & \"more\"");
    EXPECT_EQ(deserializeParam<CurrentWalletStruct>(serializeParam(wallet, ParamType::DataStruct),
                                                    ParamType::DataStruct),
              wallet);
    // JSON null is accepted for a record and yields one with nothing set, which is why it writes
    // itself as "{}".
    const std::optional<CurrentWalletStruct> fromNull =
        deserializeParam<CurrentWalletStruct>(text("null"), ParamType::DataStruct);
    ASSERT_TRUE(fromNull);
    EXPECT_EQ(fromNull->serialize(), QStringLiteral("{}"));

    LogCapture log;
    // The first text is valid JSON but carries the id as a number, and that is refused just like a
    // wrong outer type or a cut-off object.
    for (const char* bad : {R"({"id":12})", "[]", "{", "\"text\""}) {
        log.lines().clear();
        EXPECT_EQ(deserializeParam<CurrentWalletStruct>(text(bad), ParamType::DataStruct), std::nullopt) << bad;
        EXPECT_TRUE(log.contains(kReadError)) << bad;
    }

    const SampleRow row(QJsonObject{{"id", 5}, {"name", "Food"}});
    const std::optional<QString> rowText = serializeParam(row, ParamType::SupabaseRow);
    EXPECT_EQ(rowText, QStringLiteral(R"({"id":5,"name":"Food"})"));
    EXPECT_EQ(deserializeParam<SampleRow>(rowText, ParamType::SupabaseRow)->data(), row.data());
    // A row is stricter than a record here: "null" is an error, not an empty row.
    for (const char* bad : {"null", "[1]", "oops"}) {
        log.lines().clear();
        EXPECT_FALSE(deserializeParam<SampleRow>(text(bad), ParamType::SupabaseRow).has_value()) << bad;
        EXPECT_TRUE(log.contains(kReadError)) << bad;
    }
}

TEST(RouteParamCodec, FurtherKinds) {
    EXPECT_EQ(serializeParam(Type::Income, ParamType::Enum), QStringLiteral("Income"));
    EXPECT_EQ(deserializeParam<Type>(text("Income"), ParamType::Enum), Type::Income);
    // Names are matched with their case.
    EXPECT_EQ(deserializeParam<Type>(text("income"), ParamType::Enum), std::nullopt);
    // The number 7 has no name to write, so the value does not travel.
    EXPECT_EQ(serializeParam(Type(7), ParamType::Enum), std::nullopt);

    const QJsonValue json(QJsonObject{{"a", QJsonArray{1, "x"}}});
    EXPECT_EQ(serializeParam(json, ParamType::JSON), QStringLiteral(R"({"a":[1,"x"]})"));
    // A bare JSON number is accepted at the top level, not just an object or array.
    EXPECT_EQ(deserializeParam<QJsonValue>(text("3.5"), ParamType::JSON), QJsonValue(3.5));
    EXPECT_EQ(deserializeParam<QJsonValue>(serializeParam(json, ParamType::JSON), ParamType::JSON), json);

    // The end is 1000 + 86,400,000 ms, one day after the start. The text is the two epoch values
    // joined by a bar.
    const DateTimeRange range{QDateTime::fromMSecsSinceEpoch(1000), QDateTime::fromMSecsSinceEpoch(86'401'000)};
    EXPECT_EQ(serializeParam(range, ParamType::DateTimeRange), QStringLiteral("1000|86401000"));
    EXPECT_EQ(deserializeParam<DateTimeRange>(text("1000|86401000"), ParamType::DateTimeRange), range);

    LogCapture log;
    // A wrong number of parts gives none quietly, whereas two parts with one unreadable are
    // reported.
    EXPECT_EQ(deserializeParam<DateTimeRange>(text("1|2|3"), ParamType::DateTimeRange), std::nullopt);
    EXPECT_FALSE(log.contains(kReadError));
    EXPECT_EQ(deserializeParam<DateTimeRange>(text("1|x"), ParamType::DateTimeRange), std::nullopt);
    EXPECT_TRUE(log.contains(kReadError));
}

TEST(RouteParamCodec, ColoursWriteShortHexAndReadAnyCssForm) {
    struct Write {
        QColor color;
        const char* text;
    };
    // The short form needs every channel to be a doubled hex digit: 11 22 33 44 shrinks to #1234,
    // but alpha 80 does not double, so red stays long as #ff000080. A fully opaque colour leaves
    // its alpha out.
    const Write writes[] = {
        {QColor(255, 0, 0), "#f00"},
        {QColor(255, 0, 0, 0x80), "#ff000080"},
        {QColor(0x11, 0x22, 0x33, 0x44), "#1234"},
        {QColor(0x12, 0x34, 0x56), "#123456"},
    };
    for (const Write& w : writes) EXPECT_EQ(serializeParam(w.color, ParamType::Color), text(w.text)) << w.text;

    struct Read {
        const char* text;
        QColor color;
    };
    // Short digits are doubled, so #f008 has alpha 0x88. Channels out of range are clamped, 300 to
    // 255 and -5 to 0, and halves round up: 50% of 255 is 127.5 and gives 128.
    const Read reads[] = {
        {"#F00", QColor(255, 0, 0)},
        {"#f008", QColor(255, 0, 0, 0x88)},
        {"#11223344", QColor(0x11, 0x22, 0x33, 0x44)},
        {"rgb(255, 0, 0)", QColor(255, 0, 0)},
        {"rgba(0,0,255,0.5)", QColor(0, 0, 255, 128)},
        {"rgb(300, -5, 50%)", QColor(255, 0, 128)},
        {"hsl(120, 100%, 50%)", QColor(0, 255, 0)},
        {"hsla(240deg, 100%, 50%, 0)", QColor(0, 0, 255, 0)},
        {"rebeccapurple", QColor(0x66, 0x33, 0x99)},
        {"transparent", QColor(0, 0, 0, 0)},
    };
    for (const Read& r : reads) {
        const std::optional<QColor> c = deserializeParam<QColor>(text(r.text), ParamType::Color);
        ASSERT_TRUE(c) << r.text;
        // Compares the packed 8-bit channels, since QColor equality also looks at the colour model
        // and would tell an HSL colour from its RGB twin.
        EXPECT_EQ(c->rgba(), r.color.rgba()) << r.text;
    }

    LogCapture log;
    // Among these, hsl(1, 2, 3) fails for want of percent signs, and the two rgb forms for their
    // number of arguments.
    for (const char* bad : {"nope", "#12345", "rgb(1,2)", "hsl(1, 2, 3)", "#ggg", "", "rgb(1,2,3,4,5)"}) {
        log.lines().clear();
        EXPECT_EQ(deserializeParam<QColor>(text(bad), ParamType::Color), std::nullopt) << bad;
        EXPECT_TRUE(log.contains(kReadError)) << bad;
    }
}

TEST(RouteParamCodec, WithoutNullsKeepsTheOrderOfWhatIsLeft) {
    EXPECT_TRUE(withoutNulls({{"a", std::nullopt}, {"b", std::nullopt}}).isEmpty());
    // A null QString is still a value and stays as an empty text; only nullopt is dropped. The
    // order is the one given, not sorted by key.
    const TextEntries left = withoutNulls({{"z", QStringLiteral("1")}, {"y", std::nullopt}, {"a", QString()}});
    EXPECT_EQ(left, (TextEntries{{"z", "1"}, {"a", ""}}));
}

TEST(RouteParamCodec, CoordinatesPlacesAndFiles) {
    // Each coordinate uses the text form of reals, hence "106.0". Reading is looser: spaces around
    // the parts and a whole number such as 13 are accepted.
    EXPECT_EQ(serializeParam(LatLng{10.5, 106}, ParamType::LatLng), QStringLiteral("10.5,106.0"));
    EXPECT_EQ(deserializeParam<LatLng>(text(" 52.52 , 13 "), ParamType::LatLng), (LatLng{52.52, 13}));

    FFPlace place;
    place.latLng = LatLng{1.5, -2};
    place.name = QStringLiteral("Café \"Ost\"");
    place.zipCode = QStringLiteral("10115");
    const std::optional<QString> placeText = serializeParam(place, ParamType::FFPlace);
    // The exact text fixes the order of the keys and shows that empty fields are written too. The
    // coordinates travel as one string inside the JSON.
    EXPECT_EQ(placeText, QStringLiteral(R"({"latLng":"1.5,-2.0","name":"Café \"Ost\"","address":"","city":"",)"
                                        R"("state":"","country":"","zipCode":"10115"})"));
    EXPECT_EQ(deserializeParam<FFPlace>(placeText, ParamType::FFPlace), place);
    // Missing keys are no error: they keep their defaults, here coordinates 0,0.
    const std::optional<FFPlace> bare = deserializeParam<FFPlace>(text(R"({"city":"Oslo"})"), ParamType::FFPlace);
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->latLng, (LatLng{0, 0}));
    EXPECT_EQ(bare->city, QStringLiteral("Oslo"));

    FFUploadedFile file;
    file.name = QStringLiteral("voice.m4a");
    // The length is passed because the first byte is zero and would otherwise end the data at
    // once.
    file.bytes = QByteArray("\x00\xff\x10", 3);
    file.height = 2.0;
    const std::optional<FFUploadedFile> fileBack =
        deserializeParam<FFUploadedFile>(serializeParam(file, ParamType::FFUploadedFile), ParamType::FFUploadedFile);
    ASSERT_TRUE(fileBack);
    EXPECT_EQ(fileBack->bytes, file.bytes);
    EXPECT_EQ(fileBack->height, 2.0);

    LogCapture log;
    EXPECT_EQ(deserializeParam<LatLng>(text("1,2,3"), ParamType::LatLng), std::nullopt);
    EXPECT_FALSE(log.contains(kReadError));
    // In turn: coordinates that do not read, coordinates and a name of the wrong JSON type, and an
    // array in place of an object.
    const char* badPlaces[] = {R"({"latLng":"x,1"})", R"({"latLng":5})", R"({"name":7})", "[]"};
    for (const char* bad : badPlaces) {
        log.lines().clear();
        EXPECT_EQ(deserializeParam<FFPlace>(text(bad), ParamType::FFPlace), std::nullopt) << bad;
        EXPECT_TRUE(log.contains(kReadError)) << bad;
    }
    log.lines().clear();
    EXPECT_FALSE(deserializeParam<FFUploadedFile>(text(R"({"bytes":"abc"})"), ParamType::FFUploadedFile));
    EXPECT_TRUE(log.contains(kReadError));
    EXPECT_EQ(deserializeParam<LatLng>(text("a,1"), ParamType::LatLng), std::nullopt);
    EXPECT_TRUE(log.contains(kReadError));
}
