/*
 * Checks the typing effect from the bottom up: splitting text into the characters a reader sees,
 * the duration and easing computed from their number, the state object that joins both, and the
 * QML item that shows the result. The reveal counts clusters, not UTF-16 units, so no step can cut
 * an emoji or an accented letter in half. The state tests stop the controller and set its value by
 * hand, which makes them independent of real time; the view test at the end runs the animation.
 */
#include <QQuickItem>
#include <gtest/gtest.h>

#include "auth/welcome/typewriter_text_state.h"
#include "data_root_fixture.h"
#include "platform/reduce_motion/reduce_motion.h"
#include "platform/text_segmentation/grapheme_clusters.h"
#include "qml_test_helper.h"

TEST(GraphemeClusters, UserPerceivedCharactersStayWhole) {
    struct Case {
        QString text;
        qsizetype clusters;
    };
    const QList<Case> cases{
        {QString(), 0},
        {QStringLiteral("Hi!"), 3},
        {QStringLiteral("👍🏽"), 1},                     // skin-tone modifier
        {QStringLiteral("🇯🇵🇻🇳"), 2},                   // two flags
        {QStringLiteral("👨‍👩‍👧"), 1},                    // joined family
        {QString::fromUtf16(u"e\u0301a\u0308"), 2},     // combining marks
        {QString::fromUtf16(u"Vi\u1EC7t"), 4},          // precomposed Vietnamese
        {QStringLiteral("日本語です"), 5},
        {QStringLiteral("Hi 👋🏻!"), 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const QStringList clusters = graphemeClusters(c.text);
        EXPECT_EQ(clusters.size(), c.clusters);
        // Joining the clusters must give back the exact input, so a split that dropped or changed
        // a mark would fail even with the right count.
        EXPECT_EQ(clusters.join(QString()), c.text);
    }
}

TEST(TypewriterText, DurationGrowsWithTheTextWithinItsBounds) {
    // The pairs fit 45 ms per cluster held between 900 and 2400: 21 gives 945, 53 gives 2385, and
    // 54 would give 2430 but is cut to 2400. The bounds are met at 20 clusters and just under 54.
    for (auto [clusters, ms] : {std::pair{0, 900}, {10, 900}, {20, 900}, {21, 945}, {40, 1800}, {53, 2385}, {54, 2400},
                                {67, 2400}}) {
        EXPECT_EQ(TypewriterTextState::durationForClusters(clusters), ms) << clusters;
    }
}

TEST(TypewriterText, RevealEasesOutAndShowsTheLastClusterOnlyAtTheEnd) {
    EXPECT_EQ(TypewriterTextState::visibleClustersAt(67, 0), 0);
    EXPECT_EQ(TypewriterTextState::visibleClustersAt(67, 1), 67);
    // Just before the end the last cluster must still be held back. Plain rounding of an eased
    // value would show it too early.
    EXPECT_LT(TypewriterTextState::visibleClustersAt(67, 0.995), 67);
    // Ease-out: far more than a third of the text is out by a third of the time.
    EXPECT_GT(TypewriterTextState::visibleClustersAt(100, 1.0 / 3), 45);
    // Steps through the whole range to prove that the count never goes down, since a falling count
    // would make typed text vanish again.
    int previous = 0;
    for (int step = 0; step <= 100; ++step) {
        const int shown = TypewriterTextState::visibleClustersAt(67, step / 100.0);
        EXPECT_GE(shown, previous);
        previous = shown;
    }
}

TEST(TypewriterText, EveryStepShowsWholeClustersOfEmojiMarksAndCjk) {
    TypewriterTextState state;
    const QString text = QString::fromUtf16(u"👍🏽 Cafe\u0301 🇯🇵 日本語 👨‍👩‍👧");
    state.setText(text);
    // There is no QML engine here to announce that the component is complete, so the call is made
    // by hand, and the controller is then stopped to keep the values set below.
    state.componentComplete();
    state.controller()->stop();
    const QStringList clusters = graphemeClusters(text);
    ASSERT_EQ(state.graphemeCount(), clusters.size());
    for (int step = 0; step <= 200; ++step) {
        state.controller()->setValue(step / 200.0);
        const int n = state.visibleCount();
        EXPECT_EQ(state.visibleText(), clusters.mid(0, n).join(QString()));
        // Shown and hidden parts must always add up to the full text, which is what lets a view
        // lay out the whole of it from the start.
        EXPECT_EQ(state.visibleText() + state.hiddenText(), text);
    }
}

TEST(TypewriterText, OnlyADifferentTextRestartsTheReveal) {
    TypewriterTextState state;
    state.setText(QStringLiteral("Hello there, this is a test"));
    state.componentComplete();
    state.controller()->stop();
    state.controller()->setValue(0.6);
    const int shown = state.visibleCount();
    ASSERT_GT(shown, 0);

    // Setting an equal text, as a rebuild of the page may do, must not start the typing over.
    state.setText(QStringLiteral("Hello there, this is a test"));
    EXPECT_EQ(state.visibleCount(), shown);

    state.setText(QStringLiteral("こんにちは"));
    EXPECT_EQ(state.visibleCount(), 0);
    // Five clusters would need only 225 ms, so the lower bound applies.
    EXPECT_EQ(state.durationMs(), 900);
    EXPECT_TRUE(state.controller()->running());
}

class TypewriterTextViewTest : public DataRootTest {};

TEST_F(TypewriterTextViewTest, LaysOutTheWholeTextFromTheFirstFrameAndEndsFullyShown) {
    // With reduced motion on, the text would appear at once and there would be no partial state to
    // look at.
    ReduceMotion::instance().setEnabled(false);
    QmlTestHelper ui;
    const QString text = QStringLiteral("Hello! My name is Dovra and I will be your money tracker assistant.");
    ASSERT_TRUE(ui.load(QStringLiteral("qrc:/qt/qml/Dovra/auth/welcome/TypewriterText.qml"),
                        {{QStringLiteral("fullText"), text}, {QStringLiteral("width"), 300},
                         {QStringLiteral("wrapMode"), 1 /* Text.WordWrap */}}))
        << ui.errors().toStdString();
    QQuickItem* item = ui.root();
    auto* reveal = item->findChild<TypewriterTextState*>();
    ASSERT_NE(reveal, nullptr);
    // The greeting has 67 clusters, which would take 3015 ms, so the upper bound applies.
    EXPECT_EQ(reveal->durationMs(), 2400);
    const qreal firstHeight = item->height();
    EXPECT_GT(firstHeight, item->property("font").value<QFont>().pixelSize() * 1.5);  // already wrapped
    // 600 of 2400 ms leaves the text partly typed. The later wait brings the total to 2800 ms,
    // past the end. The height is the same at all three points, so the page below does not move
    // during typing.
    ui.settle(600);
    EXPECT_GT(reveal->visibleCount(), 0);
    EXPECT_LT(reveal->visibleCount(), reveal->graphemeCount());
    EXPECT_EQ(item->height(), firstHeight);
    ui.settle(2200);
    EXPECT_EQ(reveal->visibleCount(), reveal->graphemeCount());
    EXPECT_EQ(item->height(), firstHeight);
}
