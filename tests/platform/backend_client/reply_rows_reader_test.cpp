// The typed reading of a reply's rows against the JSON reading of the same text: equal
// rows where it reads them, and no reading at all where the JSON reading would take the
// text otherwise or refuse it.
#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

#include "platform/backend_client/reply_rows_reader.h"

namespace {

QList<QJsonObject> jsonReading(const QByteArray& text) {
    QList<QJsonObject> rows;
    for (const QJsonValue& row : QJsonDocument::fromJson(text).array()) rows.append(row.toObject());
    return rows;
}

}  // namespace

TEST(ReplyRowsReaderTest, ReadsRowsAsTheJsonReadingDoes) {
    const QByteArray replies[] = {
        "[]",
        " \n[ {} , {} ]\n",
        R"([{"id":1,"item":"Coffee","amount":12.5,"note":null,"done":true,"gone":false}])",
        // Numbers: whole ones stay whole (also past a double's digits), others are reals.
        R"([{"a":0,"b":-0,"c":9007199254740993,"d":-12,"e":5.0,"f":1e3,"g":-2.5E-3,"h":18446744073709551616}])",
        // Escapes, surrogate pairs and raw UTF-8; an empty text.
        R"([{"t":"a\"b\\c\/d\b\f\n\r\t","u":"\u00e9\u4e2d\ud83d\ude00","v":"日本 ✓","w":""}])",
        // Lists and maps are kept as they came, brackets inside texts and all.
        R"([{"tags":["x","]",{"k":[1,2]}],"meta":{"a":{"b":"}"}},"n":1}])",
        // Later rows may order their keys otherwise.
        R"([{"a":1,"b":"x"},{"b":"y","a":2},{"a":3,"b":"x"}])",
    };
    for (const QByteArray& reply : replies) {
        SCOPED_TRACE(reply.toStdString());
        const std::optional<TypedRows> rows = readReplyRows(reply);
        ASSERT_TRUE(rows.has_value());
        const QList<QJsonObject> expected = jsonReading(reply);
        ASSERT_EQ(rows->size(), expected.size());
        for (qsizetype i = 0; i < rows->size(); ++i) {
            EXPECT_EQ(rows->at(i).json(), expected[i]) << "row " << i;
            // The same value types: a whole number is not made a real, nor the other way.
            for (auto it = expected[i].begin(); it != expected[i].end(); ++it) {
                const SqlValue* value = rows->at(i).find(it.key());
                ASSERT_NE(value, nullptr);
                EXPECT_EQ(toJsonValue(*value).toVariant().typeId(), it.value().toVariant().typeId()) << it.key().toStdString();
            }
        }
    }
}

TEST(ReplyRowsReaderTest, TextsThatRepeatTheRowBeforeShareOneString) {
    const std::optional<TypedRows> rows = readReplyRows(R"([{"w":"Main"},{"w":"Main"},{"w":"Other"}])");
    ASSERT_TRUE(rows.has_value());
    const QString& first = std::get<QString>(rows->at(0).value(0));
    EXPECT_EQ(std::get<QString>(rows->at(1).value(0)).constData(), first.constData());
    EXPECT_EQ(std::get<QString>(rows->at(2).value(0)), "Other");
}

TEST(ReplyRowsReaderTest, LeavesEveryOtherTextToTheJsonReading) {
    const QByteArray replies[] = {
        "",
        R"({"id":1})",                     // one object, not a list
        "[1,2]",                           // not objects
        R"([{"a":1},{"b":2}])",            // other keys
        R"([{"a":1},{"a":1,"b":2}])",      // a key more
        R"([{"a":1,"b":2},{"a":1}])",      // a key less
        R"([{"a":1,"a":2}])",              // a key twice
        R"([{"a":1},{"a":2,"a":3}])",
        R"([{"a":1}] x)",                  // text after the list
        R"([{"a":1},])",
        R"([{"a":01}])",
        R"([{"a":1.}])",
        R"([{"a":+1}])",
        R"([{"a":1e999}])",
        R"([{"a":tru}])",
        R"([{"a":"\x"}])",
        R"([{"a":"\ud83d"}])",             // a lone surrogate
        "[{\"a\":\"tab\there\"}]",         // a control character unescaped
        "[{\"a\":\"\xff\xfe\"}]",          // not UTF-8
        R"([{"a":[1,}])",
        R"([{"a":"open)",
    };
    for (const QByteArray& reply : replies) {
        SCOPED_TRACE(reply.toStdString());
        EXPECT_FALSE(readReplyRows(reply).has_value());
    }
}
