#include <QFont>
#include <QQuickItem>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "kivo/theme/kivo_text_style.h"
#include "kivo/widgets/text_fit.h"
#include "qml_test_helper.h"

// A strip of totals in one size group, as the transactions tab shows it: the texts
// shrink together to the size at which the longest fits, in one pass, with no binding
// loop (the helper fails the test on one), and grow back when there is room.
class AutoSizeTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(qml.load(QStringLiteral("qrc:/tests/support/qml/AutoSizeStripHarness.qml"), {}, {390, 60}))
            << qml.errors().toStdString();
        findTexts();
    }
    // The strip's texts; a new list of totals makes new ones.
    void findTexts() {
        texts.clear();
        for (int i = 0; i < 3; ++i) {
            texts << qml.findShown(QStringLiteral("stripText_%1").arg(i));
            ASSERT_NE(texts.last(), nullptr) << i;
        }
    }
    int pixelSize(QQuickItem* text) const { return text->property("font").value<QFont>().pixelSize(); }
    // The size every member shows; -1 when they differ.
    int sharedSize() const {
        const int size = pixelSize(texts.first());
        for (QQuickItem* t : texts)
            if (pixelSize(t) != size) return -1;
        return size;
    }
    QmlTestHelper qml;
    QList<QQuickItem*> texts;
};

TEST_F(AutoSizeTextTest, GroupShrinksToTheLongestTextAndGrowsBackWithRoom) {
    const QFont full = texts.first()->property("textStyle").value<KivoTextStyle>().font;
    const int shrunk = sharedSize();
    ASSERT_GT(shrunk, 0) << "every member shows at one size";
    EXPECT_LT(shrunk, full.pixelSize());
    int expected = full.pixelSize();
    for (QQuickItem* t : texts) {
        EXPECT_FALSE(t->property("truncated").toBool());
        expected = std::min(expected, TextFit::fittingPixelSize(t->property("text").toString(), full, t->width(), 8));
    }
    EXPECT_EQ(shrunk, expected);
    for (QQuickItem* t : texts) EXPECT_EQ(t->property("implicitWidth").toReal(), std::ceil(TextFit::textWidth(t->property("text").toString(), full)))
        << "the size it asks for is the full-size text's";

    // A narrower strip: one change of size for each text, then nothing more.
    QList<std::shared_ptr<QSignalSpy>> spies;
    for (QQuickItem* t : texts) spies << std::make_shared<QSignalSpy>(t, SIGNAL(fittingSizeChanged()));
    qml.root()->setWidth(330);
    qml.settle(100);
    EXPECT_LT(sharedSize(), shrunk);
    EXPECT_GT(sharedSize(), 0);
    for (const auto& spy : spies) EXPECT_LE(spy->count(), 1);

    qml.root()->setProperty("texts", QStringList{"-$1", "+$2", "=$1"});
    qml.settle(100);
    findTexts();
    EXPECT_EQ(sharedSize(), full.pixelSize());
}

// The fitting size is the largest one, stepping down from the font's own, at which the
// text fits: the same answer as trying every size, for widths that need no shrink, a
// little, a lot, or more than the smallest size gives.
TEST(TextFit, TheFittingSizeIsTheLargestThatFits) {
    QFont font;
    font.setPixelSize(22);
    const auto steppedDown = [&](const QString& text, qreal maxWidth, int minPixelSize) {
        QFont probe = font;
        for (int size = 22; size > minPixelSize; --size) {
            probe.setPixelSize(size);
            if (TextFit::textWidth(text, probe) <= maxWidth) return size;
        }
        return minPixelSize;
    };
    for (const QString text : {QStringLiteral("$1,979.5"), QStringLiteral("-$12,345,678.90"), QStringLiteral("W")}) {
        const qreal full = TextFit::textWidth(text, font);
        for (const qreal share : {1.5, 1.0, 0.97, 0.8, 0.61, 0.4, 0.1}) {
            SCOPED_TRACE(QStringLiteral("%1 at %2").arg(text).arg(share).toStdString());
            EXPECT_EQ(TextFit::fittingPixelSize(text, font, full * share, 8), steppedDown(text, full * share, 8));
        }
    }
    EXPECT_EQ(TextFit::fittingPixelSize(QStringLiteral("$1"), font, 0, 8), 22) << "no width yet: the full size";
}
