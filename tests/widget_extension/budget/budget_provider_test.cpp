/*
 * Covers the budget widget from stored JSON to the figures it shows. The entry tests write budgets
 * to a store of their own, build an entry for a chosen budget and a fixed moment, and compare the
 * titles picked. The figure tests call the formatting, bar and staleness functions with plain
 * values, so they need no stored budgets. Fixed moments keep the time checks independent of the
 * real clock.
 */
#include <gtest/gtest.h>

#include "widget_extension_fixture.h"
#include "widget_extension/budget/budget_figures.h"
#include "widget_extension/budget/budget_provider.h"

namespace {

// The ratio is derived, 100 / 500 = 0.2 by default, and is 1 when the amount is not positive,
// which avoids a division by zero. The end is written in fixed notation so that a large
// millisecond value gets no exponent. Titles go in unescaped and before later arg calls, so they
// must hold no quote and no percent sign followed by a digit.
QString budgetJson(int id, const char* title, double amount = 500, double spent = 100, double end = 0) {
    return QStringLiteral(R"({"id":%1,"title":"%2","amount":%3,"spent":%4,"ratio":%5,"symbol":"$",)"
                          R"("recurrence":"monthly","wallet":"Cash","start":0,"end":%6})")
        .arg(id)
        .arg(QString::fromLatin1(title))
        .arg(amount)
        .arg(spent)
        .arg(amount > 0 ? spent / amount : 1)
        .arg(end, 0, 'f', 0);
}

QStringList titlesOf(const QList<DovraBudget>& budgets) {
    QStringList titles;
    for (const DovraBudget& b : budgets) titles.append(b.title);
    return titles;
}

// Only the id is filled in, so a match cannot come from the title or subtitle.
SelectBudgetIntent chosen(qint64 id) { return {BudgetEntity{id, {}, {}}}; }

TEST(WidgetAmount, WholeNumbersInUsGroupingHalvesAwayFromZero) {
    // The sign comes from the value before rounding: -0.4 rounds to zero but still reads -$0.
    // Halves move away from zero on both sides, so -0.5 gives -$1 and 2.5 gives $3.
    const std::pair<double, const char*> cases[] = {
        {1234.5, "$1,235"}, {-20, "-$20"}, {0.4, "$0"}, {-0.5, "-$1"}, {0.5, "$1"},
        {2.5, "$3"},        {-0.4, "-$0"}, {1234567, "$1,234,567"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(formatWidgetAmount(QStringLiteral("$"), value), QString::fromUtf8(text)) << value;
    EXPECT_EQ(formatWidgetAmount(QStringLiteral("€"), 1850), QStringLiteral("€1,850"));
}

TEST(BudgetBar, StateAndLengthFollowTheStoredRatio) {
    struct Case {
        double ratio;
        BudgetBarState state;
        double fraction;
    };
    // The limits are pinned at their edges: 0.8 already counts as near the limit, while exactly
    // 1.0 is not yet over. The length is held between 0 and 1, so 1.04 fills the bar and -0.2
    // leaves it empty.
    const Case cases[] = {
        {0.68, BudgetBarState::OnTrack, 0.68}, {0.8, BudgetBarState::NearLimit, 0.8},
        {1.0, BudgetBarState::NearLimit, 1.0}, {1.04, BudgetBarState::Over, 1.0},
        {0, BudgetBarState::OnTrack, 0},       {-0.2, BudgetBarState::OnTrack, 0},
    };
    for (const Case& c : cases) {
        const BudgetBarFill fill = budgetBarFill(c.ratio);
        EXPECT_EQ(fill.state, c.state) << c.ratio;
        EXPECT_DOUBLE_EQ(fill.fraction, c.fraction) << c.ratio;
    }
}

TEST(BudgetEntry, ChosenBudgetComesFirstAndAGoneChoiceFallsBack) {
    WidgetStoreFolder store;
    store.signIn();
    store.write(WidgetKeys::budgets, QStringLiteral("[%1,%2,%3,%4]")
                                         .arg(budgetJson(1, "A"), budgetJson(2, "B"), budgetJson(3, "C"),
                                              budgetJson(4, "D")));
    const QDateTime now = at("2024-05-02T10:00:00Z");
    // The others list starts with the primary budget itself, goes on in stored order and stops at
    // three. Choosing 3 gives C, then A and B, and D no longer fits.
    const struct {
        SelectBudgetIntent configuration;
        const char* primary;
        QStringList others;
    } cases[] = {
        {chosen(3), "C", {"C", "A", "B"}},
        {chosen(99), "A", {"A", "B", "C"}},  // no longer stored
        {chosen(BudgetEntity::kAutomaticId), "A", {"A", "B", "C"}},
        {{}, "A", {"A", "B", "C"}},
    };
    for (const auto& c : cases) {
        const DovraBudgetEntry entry = makeBudgetEntry(store.source(), c.configuration, now);
        ASSERT_TRUE(entry.primary);
        EXPECT_EQ(entry.primary->title, QString::fromLatin1(c.primary));
        EXPECT_EQ(titlesOf(entry.others), c.others);
        EXPECT_TRUE(entry.isLoggedIn);
        EXPECT_FALSE(entry.hasNoBudgets);
    }
    // Corrupt data with an id twice: the first match, one row for it.
    store.write(WidgetKeys::budgets, QStringLiteral("[%1,%2,%3]").arg(budgetJson(1, "A"), budgetJson(2, "B1"), budgetJson(2, "B2")));
    // B1 wins as the first match for id 2, and B2 is left out of the rest because it has the same
    // id, which leaves only A.
    EXPECT_EQ(titlesOf(makeBudgetEntry(store.source(), chosen(2), now).others), (QStringList{"B1", "A"}));
}

TEST(BudgetEntry, SignedOutAndEmptyStatesAndTheTimeline) {
    const QDateTime now = at("2024-05-02T10:00:00Z");
    WidgetStoreFolder signedOut;
    // A budget is stored on purpose: without a sign-in it must not show, and the entry must not
    // claim that there are no budgets either.
    signedOut.write(WidgetKeys::budgets, QStringLiteral("[%1]").arg(budgetJson(1, "A")));
    const DovraBudgetEntry out = makeBudgetEntry(signedOut.source(), {}, now);
    EXPECT_FALSE(out.isLoggedIn);
    EXPECT_FALSE(out.hasNoBudgets);
    EXPECT_FALSE(out.primary);

    WidgetStoreFolder empty;
    empty.signIn();
    empty.write(WidgetKeys::budgets, QStringLiteral("[]"));
    const auto timeline = DovraBudgetProvider::timeline(empty.source(), {}, now);
    ASSERT_EQ(timeline.entries.size(), 1);
    EXPECT_TRUE(timeline.entries[0].isLoggedIn);
    EXPECT_TRUE(timeline.entries[0].hasNoBudgets);
    EXPECT_EQ(timeline.reload.kind, ReloadPolicy::Kind::After);
    // Three hours are 10800 seconds, so an entry made at 10:00 asks for a reload after 13:00.
    EXPECT_EQ(timeline.reload.after, now.addSecs(3 * 3600));

    const DovraBudgetEntry& sample = budgetPlaceholderSample();
    EXPECT_EQ(sample.primary->title, QStringLiteral("Groceries"));
    // Unlike a built entry, the sample does not repeat its primary budget among the others.
    EXPECT_EQ(titlesOf(sample.others), (QStringList{"Eating out", "Transport"}));
}

TEST(BudgetFigures, OverOrLeftAndStaleness) {
    WidgetStoreFolder store;
    // Nothing is stored, so the texts follow the fixture's default device locale, US English,
    // which the captions below rely on.
    const WidgetTexts texts = store.read().texts;
    // The remaining amount is the distance to the limit, shown without a sign: 500 - 340 = $160
    // left, and 520 - 500 = $20 over.
    const DovraBudget onTrack{1, "A", 500, 340, 0.68, "$", "monthly", "", 0, 0};
    const DovraBudget over{2, "B", 500, 520, 1.04, "$", "monthly", "", 0, 0};
    const BudgetRemaining left = budgetRemaining(onTrack, texts);
    EXPECT_FALSE(left.over);
    EXPECT_EQ(left.caption, QStringLiteral("left"));
    EXPECT_EQ(left.amount, QStringLiteral("$160"));
    const BudgetRemaining beyond = budgetRemaining(over, texts);
    EXPECT_TRUE(beyond.over);
    EXPECT_EQ(beyond.caption, QStringLiteral("over"));
    EXPECT_EQ(beyond.amount, QStringLiteral("$20"));

    const QDateTime now = at("2024-05-02T10:00:00Z");
    const double dayMs = 86400.0 * 1000;
    DovraBudget ended = onTrack;
    EXPECT_FALSE(isBudgetStale(ended, now));  // no end
    // An ended budget has one day of grace. A day and one second past the end is stale; exactly
    // one day, checked below, is not. An end of 0 means no end at all.
    ended.end = double(now.toMSecsSinceEpoch()) - dayMs - 1000;
    EXPECT_TRUE(isBudgetStale(ended, now));
    ended.end = double(now.toMSecsSinceEpoch()) - dayMs;
    EXPECT_FALSE(isBudgetStale(ended, now));
}

}  // namespace
