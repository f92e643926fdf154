/*
 * Checks how stored budget text becomes budgets, subtitles and the sections of the budget picker.
 * Each case writes raw text to a store of its own and reads it back through the widget's code, so
 * decoding is tested together with storage. The picker test then follows one list through
 * sections, lookup by id and the default choice.
 */
#include <gtest/gtest.h>

#include "widget_extension_fixture.h"
#include "widget_extension/budget/budget_entities.h"

namespace {

// The wallet is the third parameter but the last placeholder, so the arg call passes recurrence
// before wallet. The three texts are filled in by one call, so a percent sign in one cannot be
// taken for a placeholder by the next.
QString budgetJson(int id, const char* title, const char* wallet, const char* recurrence = "monthly") {
    return QStringLiteral(R"({"id":%1,"title":"%2","amount":500,"spent":340.5,"ratio":0.681,"symbol":"$",)"
                          R"("recurrence":"%3","wallet":"%4","start":0,"end":1.0e12})")
        .arg(id)
        .arg(QString::fromLatin1(title), QString::fromLatin1(recurrence), QString::fromLatin1(wallet));
}

// All or nothing: one element that does not decode empties the list.
TEST(WidgetBudgets, LoadIsAllOrNothing) {
    // The cases below edit copies of this text, because replace changes a string in place.
    const QString good = budgetJson(1, "Food", "Cash");
    // A missing end, a null title, a quoted amount or an id of 1.5 fails to decode, while 1.0
    // counts as a whole number. In the row without an end the good first element is lost too.
    // Unknown keys are ignored. The type may be absent, but when present it must be text.
    const std::pair<QString, int> cases[] = {
        {QStringLiteral("[%1,%2]").arg(good, budgetJson(2, "Rent", "")), 2},
        {QStringLiteral("[]"), 0},
        {QString(), 0},
        {QStringLiteral("not json"), 0},
        {QStringLiteral("{\"id\":1}"), 0},
        {QStringLiteral("[%1,%2]").arg(good, QString(good).replace(QStringLiteral(",\"end\":1.0e12"), QString())), 0},
        {QStringLiteral("[%1]").arg(QString(good).replace(QStringLiteral("\"title\":\"Food\""), QStringLiteral("\"title\":null"))), 0},
        {QStringLiteral("[%1]").arg(QString(good).replace(QStringLiteral("\"id\":1"), QStringLiteral("\"id\":1.5"))), 0},
        {QStringLiteral("[%1]").arg(QString(good).replace(QStringLiteral("\"id\":1"), QStringLiteral("\"id\":1.0"))), 1},
        {QStringLiteral("[%1]").arg(QString(good).replace(QStringLiteral("\"amount\":500"), QStringLiteral("\"amount\":\"500\""))), 0},
        {QStringLiteral("[%1]").arg(QString(good).replace(QStringLiteral("{"), QStringLiteral("{\"extra\":true,"))), 1},
        {QStringLiteral("[%1]").arg(QString(good).replace(QStringLiteral("{"), QStringLiteral("{\"type\":\"Income\","))), 1},
        {QStringLiteral("[%1]").arg(QString(good).replace(QStringLiteral("{"), QStringLiteral("{\"type\":1,"))), 0},
    };
    for (const auto& [stored, count] : cases) {
        WidgetStoreFolder store;
        store.write(WidgetKeys::budgets, stored);
        EXPECT_EQ(loadWidgetBudgets(store.read().store).size(), count) << stored.toStdString();
    }
}

TEST(WidgetBudgets, UpdateTimeIsAPositiveWholeNumberText) {
    // In this table -1 stands for no moment. A fraction of a millisecond is dropped, so .5 at the
    // end changes nothing, while zero, negative numbers and text with a space at either end are
    // refused.
    const std::pair<const char*, qint64> cases[] = {
        {"1714636800000", 1714636800000}, {"1714636800000.5", 1714636800000}, {"0", -1}, {"-5", -1},
        {" 1714636800000", -1},           {"1714636800000 ", -1},             {"abc", -1}, {"", -1},
    };
    for (const auto& [text, ms] : cases) {
        WidgetStoreFolder store;
        store.write(WidgetKeys::budgetsUpdated, QString::fromLatin1(text));
        const auto moment = readBudgetsUpdatedAt(store.read().store);
        EXPECT_EQ(moment ? moment->toMSecsSinceEpoch() : -1, ms) << text;
    }
}

TEST(WidgetBudgets, RecurrenceLabelsAndSubtitles) {
    WidgetStoreFolder store;
    const WidgetTexts texts = store.read().texts;
    // Recurrence names match by exact case: Weekly is not weekly and falls back to Monthly, as
    // does the unknown yearly. With an empty wallet the label stands alone, without the separating
    // dot.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"daily", "", "Daily"},
        {"weekly", "Cash", "Cash · Weekly"},
        {"biweekly", "", "Every 2 weeks"},
        {"monthly", "Card", "Card · Monthly"},
        {"Monthly", "", "Monthly"},
        {"Weekly", "", "Monthly"},
        {"yearly", "", "Monthly"},
    };
    for (const auto& [recurrence, wallet, subtitle] : cases) {
        DovraBudget budget;
        budget.recurrence = QString::fromLatin1(recurrence);
        budget.wallet = QString::fromLatin1(wallet);
        // The expected text is read as UTF-8 because the middle dot takes two bytes there; read as
        // Latin-1 it would become two characters.
        EXPECT_EQ(budgetSubtitle(budget, texts), QString::fromUtf8(subtitle)) << recurrence;
    }
}

// Sections by wallet in order of first appearance; "Other" for no wallet; items show
// the recurrence, their entities the whole subtitle.
TEST(BudgetEntityQuery, SectionsAndEntitiesFollowTheStoredList) {
    WidgetStoreFolder store;
    // Food and Snacks share a wallet but are stored first and last, so the list tests that a later
    // budget joins the section already opened. The wallets first appear as Cash, none, Card.
    store.write(WidgetKeys::budgets,
                QStringLiteral("[%1,%2,%3,%4]")
                    .arg(budgetJson(1, "Food", "Cash", "weekly"), budgetJson(2, "Rent", ""),
                         budgetJson(3, "Fuel", "Card"), budgetJson(4, "Snacks", "Cash", "daily")));
    const auto sections = BudgetEntityQuery::suggestedEntities(store.source());
    // Three wallet sections and the automatic choice, which has a section of its own in front.
    ASSERT_EQ(sections.size(), 4);
    EXPECT_EQ(sections[0].title, QStringLiteral("Automatic"));
    ASSERT_EQ(sections[0].items.size(), 1);
    EXPECT_EQ(sections[0].items[0].entity.id, BudgetEntity::kAutomaticId);
    EXPECT_EQ(sections[1].title, QStringLiteral("Cash"));
    ASSERT_EQ(sections[1].items.size(), 2);
    EXPECT_EQ(sections[1].items[0].title, QStringLiteral("Food"));
    // The section title already names the wallet, so the row leaves it out; the entity is also
    // shown outside the section and keeps it.
    EXPECT_EQ(sections[1].items[0].subtitle, QStringLiteral("Weekly"));
    EXPECT_EQ(sections[1].items[0].entity.subtitle, QStringLiteral("Cash · Weekly"));
    EXPECT_EQ(sections[1].items[1].title, QStringLiteral("Snacks"));
    EXPECT_EQ(sections[2].title, QStringLiteral("Other"));
    EXPECT_EQ(sections[3].title, QStringLiteral("Card"));

    // Answers keep the order of the ids asked for. The unknown 99 is skipped without leaving a
    // gap, -1 gives the automatic entity, and 3 asked twice is answered twice, so four ids give
    // three results.
    const auto found = BudgetEntityQuery::entitiesFor(store.source(), {3, 99, -1, 3});
    ASSERT_EQ(found.size(), 3);
    EXPECT_EQ(found[0].title, QStringLiteral("Fuel"));
    EXPECT_EQ(found[1].id, BudgetEntity::kAutomaticId);
    EXPECT_EQ(found[2].title, QStringLiteral("Fuel"));
    EXPECT_EQ(BudgetEntityQuery::defaultResult(store.source()).id, BudgetEntity::kAutomaticId);

    store.write(WidgetKeys::budgets, QStringLiteral("[]"));
    // With no budgets stored the automatic section still remains, so the picker is not empty.
    EXPECT_EQ(BudgetEntityQuery::suggestedEntities(store.source()).size(), 1);
}

}  // namespace
