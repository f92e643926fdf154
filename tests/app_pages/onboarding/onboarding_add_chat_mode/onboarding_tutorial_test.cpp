/*
 * Runs plain functions on hand-made values, with no page or fixture. afterReply and afterSkip take
 * a Position, an input mode with a step, and return the next one, so a table row is a whole case,
 * and equal positions before and after mean that nothing moved. The last test builds a small
 * wallet and a reply with the category and entry helpers, sends them through loggable and compares
 * the transactions that come out by index, so their order counts too.
 */
#include <gtest/gtest.h>

#include "app_pages/onboarding/onboarding_add_chat_mode/onboarding_reply_entries.h"
#include "app_pages/onboarding/onboarding_add_chat_mode/onboarding_tutorial.h"

// The tutorial's rules without a backend: how categories name themselves to the parser,
// where each reply and skip leaves the tutorial, and the reply entries made loggable.
namespace {

using OnboardingTutorial::InputKind;
using OnboardingTutorial::Position;

TEST(OnboardingTutorialRules, ACategoryNamesItselfByTitleAndId) {
    EXPECT_EQ(OnboardingReplyEntries::titleAndId("Groceries", 12), "Groceries(id:12)");
    EXPECT_EQ(OnboardingReplyEntries::titleAndId("", 3), "(id:3)");
}

TEST(OnboardingTutorialRules, OnlyALoggedEntryOfTheOfferedInputOrItsSkipMovesOn) {
    // The picture mode appears with two steps because a logged voice note raises the step while a
    // skip does not: voice 2 becomes image 3 after a reply, but image 2 after a skip.
    const Position text0{"text", 0}, text1{"text", 1}, voice2{"voice", 2}, image2{"image", 2}, image3{"image", 3};
    const struct {
        const char* what;
        Position at;
        InputKind kind;
        bool succeeded;
        const char* intent;
        Position expected;
    } cases[] = {
        {"first typed entry", text0, InputKind::Text, true, "add_transaction", text1},
        {"several typed entries", text1, InputKind::Text, true, "add_transaction", voice2},
        {"voice note logged", voice2, InputKind::Voice, true, "add_transaction", {"image", 3}},
        {"picture logged", image3, InputKind::Picture, true, "add_transaction", {"continue", 4}},
        {"picture logged after a skip", image2, InputKind::Picture, true, "add_transaction", {"continue", 3}},
        {"an edit", text0, InputKind::Text, true, "edit_transaction", text0},
        {"a delete", text1, InputKind::Text, true, "delete_transaction", text1},
        {"another intent", voice2, InputKind::Voice, true, "clarify", voice2},
        {"a failed call", text0, InputKind::Text, false, "add_transaction", text0},
        {"a failed picture", image2, InputKind::Picture, false, "add_transaction", image2},
        {"a typed entry in voice mode", voice2, InputKind::Text, true, "add_transaction", voice2},
        {"a picture in text mode", text0, InputKind::Picture, true, "add_transaction", text0},
    };
    for (const auto& c : cases) {
        // All the conditions must hold together: the call succeeded, the intent is add_transaction
        // and the kind fits the current mode. A row that breaks one of them expects its own start
        // position back.
        const Position after = OnboardingTutorial::afterReply(c.at, c.kind, c.succeeded, c.intent);
        EXPECT_EQ(after.inputMode, c.expected.inputMode) << c.what;
        EXPECT_EQ(after.step, c.expected.step) << c.what;
    }

    // A skip changes the mode and keeps the step, so skipping voice and then picture ends at
    // continue 2. Text cannot be skipped, and continue is the end, so both return unchanged.
    const struct {
        Position at;
        Position expected;
    } skips[] = {{{"voice", 2}, {"image", 2}}, {{"image", 2}, {"continue", 2}}, {text1, text1}, {{"continue", 2}, {"continue", 2}}};
    for (const auto& s : skips)
        EXPECT_EQ(OnboardingTutorial::afterSkip(s.at), s.expected) << s.at.inputMode.toStdString();
}

CategoryDataStruct category(qint64 id, const QString& title, const QString& type) {
    CategoryDataStruct c;
    c.id = id;
    c.title = title;
    c.type = type;
    return c;
}

// The default title matters: entries with id 0 or 77 still say "Food", which the wallet has as id
// 1, yet they are expected under id 2. This shows that the category is matched by id and not by
// title.
TransactionDataApiResponseStruct entry(qint64 categoryId, const QString& type, const QString& date,
                                       const QString& title = QStringLiteral("Food")) {
    TransactionDataApiResponseStruct t;
    t.item = QStringLiteral("thing");
    t.type = type;
    t.date = date;
    t.categoryId = categoryId;
    t.categoryTitle = title;
    return t;
}

// A category the wallet lacks, or none, goes to its Uncategorised one of the type (else
// of any type), never to 0; a date that is not a day reads as today.
TEST(OnboardingTutorialRules, ReplyEntriesAreLoggedInTheWalletsCategoriesOnADay) {
    // A fixed day is passed in, so the replacement date is 2025-05-14 whenever the test runs.
    const QDate today(2025, 5, 14);
    const QList<CategoryDataStruct> wallet{category(1, "Food", "Expense"), category(2, "Uncategorised", "Expense"),
                                           category(3, "Salary", "Income")};
    TransactionDataMultipleApiResponseStruct reply;
    reply.intent = QStringLiteral("add_transaction");
    reply.transactions = QList<TransactionDataApiResponseStruct>{
        entry(1, "Expense", "2025-05-13"),         // kept as it is
        entry(0, "Expense", "yesterday"),          // no category, no day
        entry(77, "Expense", "2025-02-30"),        // another wallet's category, no such day
        entry(99, "Income", "2025-05-01", "Gift"), // the wallet has no Uncategorised income
    };
    const QList<TransactionDataApiResponseStruct> out = OnboardingReplyEntries::loggable(reply, wallet, today).transactions();
    // Stops here if the size differs, since the loop below indexes out[0] to out[3].
    ASSERT_EQ(out.size(), 4);
    const struct {
        qint64 categoryId;
        const char* title;
        const char* date;
    } expected[] = {{1, "Food", "2025-05-13"},
                    {2, "Uncategorised", "2025-05-14"},
                    {2, "Uncategorised", "2025-05-14"},
                    {2, "Uncategorised", "2025-05-01"}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(out[i].categoryId(), expected[i].categoryId) << i;
        EXPECT_EQ(out[i].categoryTitle(), expected[i].title) << i;
        EXPECT_EQ(out[i].date(), expected[i].date) << i;
    }

    // A wallet without any Uncategorised category leaves the id for the save to refuse.
    const QList<TransactionDataApiResponseStruct> bare =
        OnboardingReplyEntries::loggable(reply, {category(1, "Food", "Expense")}, today).transactions();
    // bare[1] is the "yesterday" entry, which came in with id 0 and finds no Uncategorised
    // category to take instead.
    EXPECT_EQ(bare[1].categoryId(), 0);
}

}  // namespace
