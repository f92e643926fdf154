/*
 * Checks how numbers and instants are written as parameter texts and read back. Each real goes
 * out, is compared with its exact text and must return as the same value, while text that does not
 * read as a whole gives nullopt instead of a partial number.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "kivo/nav/param_text_forms.h"

TEST(ParamTextForms, RealsUseTheShortestTextThatReadsBack) {
    struct Case {
        double value;
        const char* text;
    };
    // The rows stand on both sides of the switch to exponent form: 1e20 and 0.000001 are written
    // out in digits, 1e21 and 1e-7 are not. Whole values keep a ".0", so 250 becomes "250.0".
    const Case cases[] = {
        {3, "3.0"},          {250, "250.0"},     {0.1, "0.1"},     {-2.5, "-2.5"},
        {0, "0.0"},          {1e20, "100000000000000000000.0"}, {1e21, "1e+21"},
        {1.5e300, "1.5e+300"}, {0.000001, "0.000001"}, {1e-7, "1e-7"}, {1.25e-8, "1.25e-8"},
        {123.456, "123.456"}, {std::numeric_limits<double>::infinity(), "Infinity"},
    };
    for (const Case& c : cases) {
        const QString text = doubleToParamText(c.value);
        EXPECT_EQ(text, QString::fromLatin1(c.text)) << c.text;
        EXPECT_EQ(doubleFromParamText(text), c.value) << c.text;
    }
    EXPECT_EQ(doubleFromParamText(QStringLiteral("5")), 5.0);
    EXPECT_EQ(doubleFromParamText(QStringLiteral("1e400")), std::numeric_limits<double>::infinity());
    // NaN is unequal to itself, so an equality check could not pass here.
    EXPECT_TRUE(std::isnan(*doubleFromParamText(QStringLiteral("NaN"))));
    for (const char* bad : {"", "abc", "1,5", "0x10", "inf", "1e", "--1"}) {
        EXPECT_EQ(doubleFromParamText(QString::fromLatin1(bad)), std::nullopt) << bad;
    }
}

TEST(ParamTextForms, WholeNumbersAndInstants) {
    EXPECT_EQ(intToParamText(-42), QStringLiteral("-42"));
    EXPECT_EQ(intFromParamText(QStringLiteral("+7")), 7);
    // The twenty nines do not fit in 64 bits and are refused, not clamped.
    for (const char* bad : {"", "12.5", "1e3", "x1", "99999999999999999999", "-"}) {
        EXPECT_EQ(intFromParamText(QString::fromLatin1(bad)), std::nullopt) << bad;
    }

    // This lies 1.5 seconds before the epoch, so the sign has to survive.
    const QDateTime before1970 = QDateTime::fromMSecsSinceEpoch(-1500, Qt::LocalTime);
    EXPECT_EQ(dateTimeToParamText(before1970), QStringLiteral("-1500"));
    const std::optional<QDateTime> back = dateTimeFromParamText(QStringLiteral("-1500"));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->toMSecsSinceEpoch(), -1500);
    EXPECT_EQ(back->timeSpec(), Qt::LocalTime);
    EXPECT_EQ(dateTimeFromParamText(QStringLiteral("abc")), std::nullopt);
    // The text is the largest signed 64-bit number, so it reads as an integer and is still refused
    // as an instant.
    EXPECT_EQ(dateTimeFromParamText(QStringLiteral("9223372036854775807")), std::nullopt);
}
