/*
 * Checks the data behind the introduction slides without loading a page: the sample amounts of
 * each language, the outlines drawn on the slides, and the texts and dates a slides state hands
 * out. Amounts are parsed from their displayed text into whole hundredths, so totals compare as
 * integers. The date test sets the time zone and the clock before it builds its state.
 */
#include <QLineF>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "l10n/introduction_strings.h"
#include "auth/introduction/intro_slide_geometry.h"
#include "auth/introduction/intro_slides_state.h"
#include "data_root_fixture.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/util/clock.h"

namespace {

// The amount of a money text in hundredths, read with the set's own separators.
qint64 cents(QString text, QChar decimalSeparator) {
    // Digits and both separators stay, while currency signs, letters and spaces drop out:
    // "Rp150.000" becomes "150.000".
    text.remove(QRegularExpression(QStringLiteral("[^0-9,.]")));
    const qsizetype decimal = text.lastIndexOf(decimalSeparator);
    // Exactly two digits after the last decimal separator make a fraction; otherwise the
    // separators only group thousands. "250.000" read with ',' has no decimal separator, so it is
    // 250000 units or 25000000 hundredths.
    const bool hasCents = decimal >= 0 && text.size() - decimal - 1 == 2;
    QString whole = hasCents ? text.left(decimal) : text;
    const QString fraction = hasCents ? text.mid(decimal + 1) : QStringLiteral("00");
    whole.remove(QRegularExpression(QStringLiteral("[,.]")));
    // Text without digits counts as 0, since toLongLong() returns 0 for what it cannot parse.
    return whole.toLongLong() * 100 + fraction.toLongLong();
}

}  // namespace

TEST(IntroMoney, EachLanguageGetsItsSetAndTheTotalsAddUp) {
    struct Case {
        QString language;
        QString recorded;
        QChar decimal;
    };
    // German and the empty code expect the same recorded amount as English.
    const QList<Case> cases{
        {"en", "$50", '.'},          {"vi", "250.000₫", ','},   {"ja", "¥3,500", '.'}, {"ko", "₩35,000", '.'},
        {"zh_Hans", "¥180", '.'},    {"zh_Hant", "¥180", '.'},  {"hi", "₹800", '.'},   {"id", "Rp150.000", ','},
        {"es", "30 €", ','},         {"fr", "30 €", ','},       {"de", "$50", '.'},    {"", "$50", '.'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language.toStdString());
        const IntroMoney& m = IntroMoney::of(c.language);
        EXPECT_EQ(m.recordedAmount, c.recorded);
        // Every part is read with the same separator as its total, so a wrong separator in one
        // text shows up as a sum that does not match.
        EXPECT_EQ(cents(m.monthTotal, c.decimal), cents(m.rent, c.decimal) + cents(m.utilities, c.decimal) +
                                                     cents(m.diningOut, c.decimal) + cents(m.groceries, c.decimal));
        EXPECT_EQ(cents(m.receiptTotal, c.decimal), cents(m.tissues, c.decimal) + cents(m.milk, c.decimal));
    }
}

TEST(IntroSlideGeometry, TornOutlineClampsTheLastToothAtBothEdges) {
    // 20 is not a multiple of the tooth size 6: the top ends with a short tooth at the
    // right edge, and the bottom counts back from the same last x to the left edge.
    const QList<QPointF> expected{{0, 6},  {6, 0},   {12, 6},  {18, 0}, {20, 6},
                                  {20, 44}, {18, 50}, {12, 44}, {6, 50}, {0, 44}};
    EXPECT_EQ(receiptOutline(20, 50), expected);
    const QList<QPointF> even = receiptOutline(12, 30);
    // 12 is a multiple of 6, so no short tooth is needed: three points along the top, then three
    // back along the bottom, between 24 and the full height of 30.
    EXPECT_EQ(even, (QList<QPointF>{{0, 6}, {6, 0}, {12, 6}, {12, 24}, {6, 30}, {0, 24}}));
    EXPECT_EQ(svgPolygon(even), QStringLiteral("M 0.00 6.00 L 6.00 0.00 L 12.00 6.00 L 12.00 24.00 L 6.00 30.00 "
                                                "L 0.00 24.00 Z"));
}

TEST(IntroSlideGeometry, ArrowHeadOpensUpwardsFromATipBelowTheCurve) {
    const CurvyArrowGeometry a = curvyArrow(34, 30);
    // At 34 by 30 the curve starts at the top, three quarters across (25.5), and ends at 25.8,
    // which leaves the tip at 30 below it.
    EXPECT_EQ(a.start, QPointF(25.5, 0));
    EXPECT_NEAR(a.end.y(), 25.8, 1e-9);
    EXPECT_EQ(a.tip, QPointF(0.42 * 34, 30));
    for (QPointF arm : {a.arm1, a.arm2}) {
        EXPECT_LT(arm.y(), a.tip.y());
        EXPECT_NEAR(QLineF(a.tip, arm).length(), 8, 1e-9);
    }
    EXPECT_LT(a.arm1.x(), a.tip.x());  // one arm either side
    EXPECT_GT(a.arm2.x(), a.tip.x());
    // Dashes start every 5 units while still within the length: after 10 the next would start at
    // 15, past 12.
    EXPECT_EQ(dashStarts(12), (QList<qreal>{0, 5, 10}));
}

class IntroSlidesStateTest : public DataRootTest {};

TEST_F(IntroSlidesStateTest, EveryLanguageHasEveryTextWithItsAmountsInPlace) {
    for (const QString& language : FFLocalizations::languages()) {
        SCOPED_TRACE(language.toStdString());
        IntroSlidesState slides;
        slides.setLanguageCode(language);
        const QVariantMap texts = slides.texts();
        for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
            EXPECT_FALSE(it.value().toString().isEmpty()) << it.key().toStdString();
            // A "%1" still in the text would mean that its amount was not filled in.
            EXPECT_FALSE(it.value().toString().contains(QStringLiteral("%1"))) << it.key().toStdString();
        }
        const IntroMoney& money = IntroMoney::of(language);
        EXPECT_TRUE(texts.value("chatMessage").toString().contains(money.chatAmount));
        EXPECT_TRUE(texts.value("monthSpent").toString().contains(money.monthTotal));
        if (language != QStringLiteral("en")) {
            // A state whose language was not set serves as the English reference, so an
            // untranslated reply is caught here.
            EXPECT_NE(texts.value("chatReply"), IntroSlidesState().texts().value("chatReply"));
        }
    }
}

TEST_F(IntroSlidesStateTest, TheChatCardIsDatedTwentyFourHoursBackNotTheCalendarDayBefore) {
    // The zone comes first because the QDateTime below is in local time and takes its offset from
    // the zone in force.
    ScopedTimeZone berlin("Europe/Berlin");
    // Half an hour after midnight on the day after the spring change: 24 hours back is
    // the evening two calendar days before.
    Clock::install(std::make_unique<FixedClock>(QDateTime(QDate(2026, 3, 30), QTime(0, 30))));
    IntroSlidesState slides;
    EXPECT_EQ(slides.todayDate(), QStringLiteral("Mon, Mar 30"));
    // 00:30 on March 30 is 22:30 UTC on the 29th; 24 hours earlier is 22:30 UTC on the 28th, which
    // is 23:30 in Berlin, still on winter time.
    EXPECT_EQ(slides.yesterdayDate(), QStringLiteral("Sat, Mar 28"));
    slides.setLanguageCode(QStringLiteral("ja"));
    EXPECT_EQ(slides.todayDate(), QStringLiteral("3月30日(月)"));
}
