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
