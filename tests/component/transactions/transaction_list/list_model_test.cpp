/*
 * Checks the list of transactions without a window: rows become entries, a search narrows them,
 * days and periods are summed, and the model turns them into card texts and change signals.
 * Entries are made with TransactionListEntry::fromRows and passed on as TransactionListRows, which
 * the searches return and the totals and the model accept. Giving the model a second list is the
 * delicate part, as it has to announce the differences in steps that a view can follow. The last
 * tests therefore compare its signals, its final content and the computed steps with expected
 * ones.
 */
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "component/transactions/transaction_list/transaction_list_changes.h"
#include "component/transactions/transaction_list/transaction_list_entry.h"
#include "component/transactions/transaction_list/transaction_list_model.h"
#include "component/transactions/transaction_list/transaction_list_rows.h"
#include "component/transactions/transaction_list/transaction_totals.h"
#include "component/transactions/transaction_list/typed_text_index.h"
#include "list_rows.h"

namespace {

QList<TransactionListEntry> entries(const QList<InputViewRow>& rows) { return TransactionListEntry::fromRows(rows); }

// Keeps the order of the list, so a comparison with the result checks which rows were found and
// also their sequence.
QStringList items(const TransactionListRows& list) {
    QStringList out;
    for (const auto& e : list) out.append(e.item);
    return out;
}

}  // namespace

TEST(ListSearch, MatchesItemCategoryAndSubcategoryOnly) {
    // Rows 1 to 3 hold the word in the item, the category and the subcategory. Rows 4 and 5 hold
    // it only in the note and the member's name, and have to stay out.
    const auto list = entries({
        listRow({{"id", 1}, {"type", "Expense"}, {"item", "coffee beans"}, {"date", "2025-05-05"}}),
        listRow({{"id", 2}, {"type", "Expense"}, {"item", "Lunch"}, {"category_title", "Coffee shop"}, {"date", "2025-05-05"}}),
        listRow({{"id", 3}, {"type", "Expense"}, {"item", "Snack"}, {"subcategory_title", "COFFEE"}, {"date", "2025-05-05"}}),
        listRow({{"id", 4}, {"type", "Expense"}, {"item", "Tea"}, {"note", "coffee was out"}, {"date", "2025-05-05"}}),
        listRow({{"id", 5}, {"type", "Expense"}, {"item", "Bus"}, {"user_name", "Coffee Lover"}, {"date", "2025-05-05"}}),
    });
    // This search drops the blanks around the text and ignores case, so "  Coffee " finds "coffee
    // beans", "Coffee shop" and "COFFEE".
    EXPECT_EQ(items(applyTransactionSearch(list, "  Coffee ")), (QStringList{"coffee beans", "Lunch", "Snack"}));
    EXPECT_EQ(applyTransactionSearch(list, "   ").size(), 5) << "blanks only filter nothing";
    // The search page searches the text as typed, and the member's name where the
    // backend would search it.
    EXPECT_TRUE(filterByTypedText(list, " coffee", false).isEmpty());
    // With true the member's name is searched too, which adds "Bus" by "Coffee Lover". The note of
    // row 4 still does not count.
    EXPECT_EQ(items(filterByTypedText(list, "coffee", true)), (QStringList{"coffee beans", "Lunch", "Snack", "Bus"}));
    EXPECT_EQ(filterByTypedText(list, "coffee", false).size(), 3);
}

// An index is built once and asked many times. Texts of one row must stay apart in it: row 1 holds
// "ab" and "cd", and a search for "bc" may not find it.
TEST(ListSearch, AKeptIndexFindsWhatEachRowsTextsHold) {
    const auto list = entries({
        listRow({{"id", 1}, {"type", "Expense"}, {"item", "ab"}, {"category_title", "cd"}, {"date", "2025-05-05"}}),
        listRow({{"id", 2}, {"type", "Expense"}, {"item", "Café au lait"}, {"subcategory_title", "abab"}, {"date", "2025-05-05"}}),
        listRow({{"id", 3}, {"type", "Expense"}, {"item", "x"}, {"user_name", "Bob"}, {"date", "2025-05-05"}}),
        listRow({{"id", 4}, {"type", "Expense"}, {"item", "bcd"}, {"date", "2025-05-05"}}),
    });
    // Whether names are searched is settled when the index is built, so each choice needs an index
    // of its own.
    const TypedTextIndex index(list, false);
    const TypedTextIndex withNames(list, true);
    // An empty text keeps every row. "b" occurs twice in "abab", yet its row comes once, and
    // "CAFÉ" shows that case is ignored for accented letters too.
    const struct {
        const char* typed;
        QStringList withoutNames;
        QStringList withNames;
    } cases[] = {
        {"", {"ab", "Café au lait", "x", "bcd"}, {"ab", "Café au lait", "x", "bcd"}},
        {"b", {"ab", "Café au lait", "bcd"}, {"ab", "Café au lait", "x", "bcd"}},  // a row is kept once
        {"bc", {"bcd"}, {"bcd"}},  // not across the item and the category
        {"CAFÉ", {"Café au lait"}, {"Café au lait"}},
        {"bob", {}, {"x"}},
        {"bcd", {"bcd"}, {"bcd"}},  // the last row's last text
        {"zz", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(items(index.matching(QString::fromUtf8(c.typed))), c.withoutNames);
        EXPECT_EQ(items(withNames.matching(QString::fromUtf8(c.typed))), c.withNames);
    }
    // The rows an index returns can be indexed again. Of the three rows holding "b", "cd" is in
    // the category of the first and in the item of the last.
    const TransactionListRows narrowed = index.matching("b");
    EXPECT_EQ(items(TypedTextIndex(narrowed, false).matching("cd")), (QStringList{"ab", "bcd"})) << "an index over kept rows";
}

TEST(ListSearch, MatchesFarApartInALongListKeepEachMatchingRowOnce) {
    // A long list whose matches lie near, far apart and at its ends.
    QList<InputViewRow> rows;
    QStringList expected;
    for (int i = 0; i < 300; ++i) {
        // The places cover neighbours (0 and 1, 64 and 65), a gap of one row (1 to 3), long gaps,
        // and the first and last row of the list.
        const bool matches = i == 0 || i == 1 || i == 3 || i == 64 || i == 65 || i == 200 || i == 299;
        const QString item = matches ? QStringLiteral("tea %1").arg(i) : QStringLiteral("coffee %1").arg(i);
        rows.append(expenseRow(i + 1, "2025-05-05", 1, item));
        // Collected in list order, which is the order the index has to return.
        if (matches) expected.append(item);
    }
    const TypedTextIndex index(entries(rows), false);
    EXPECT_EQ(items(index.matching("tea")), expected);
    // "coffee" holds the letter twice, so 300 also shows that no row is counted once per match.
    EXPECT_EQ(index.matching("e").size(), 300) << "a match in every row";
    // A single match right before the last row; the neighbour "tea 299" must not slip in.
    EXPECT_EQ(items(index.matching("coffee 298")), (QStringList{"coffee 298"}));
}

TEST(ListDays, HeadersAndTotalsFollowTheCalendarDay) {
    // The backend may store a time of day; two rows of one day with different times
    // still share one header and one total.
    const auto list = entries({
        expenseRow(1, "2025-05-05T18:30:00", 30),
        incomeRow(2, "2025-05-05T08:00:00", 100),
        expenseRow(3, "2025-05-05", 5),
        expenseRow(4, "2025-05-04", 12),
        listRow({{"id", 5}, {"type", "Expense"}, {"category_type", "Expense"}, {"date", "2025-05-04"}}),  // no amount
    });
    // A row opens a day when its date differs from that of the row above: row 0 opens the 5th and
    // row 3 the 4th.
    EXPECT_EQ(dayHeaderFlags(list), (QList<bool>{true, false, false, true, false}));
    const auto totals = dayNetTotals(list);
    // 100 - 30 - 5 = 65 for the 5th. On the 4th the row without an amount adds nothing, which
    // leaves -12.
    EXPECT_DOUBLE_EQ(totals.value(QDate(2025, 5, 5)), 65);
    EXPECT_DOUBLE_EQ(totals.value(QDate(2025, 5, 4)), -12);

    TransactionListModel model;
    model.setEntries(list, {});
    auto at = [&](int row, int role) { return model.data(model.index(row), role); };
    EXPECT_EQ(at(0, TransactionListModel::HeaderTotalRole).toString(), "$65");
    EXPECT_EQ(at(1, TransactionListModel::HeaderTotalRole).toString(), "") << "no header, no total";
    // The minus sign stands between the symbol and the number.
    EXPECT_EQ(at(3, TransactionListModel::HeaderTotalRole).toString(), "$-12");
    EXPECT_EQ(at(0, TransactionListModel::HeaderDateRole).toString(), "Mon, May 5, 2025");
}

TEST(ListTotals, TransfersCountByWallet) {
    // Wallet 1 to wallet 2, 50; each leg is a row of its own wallet.
    const QList<InputViewRow> rows{expenseRow(1, "2025-05-05", 40), incomeRow(2, "2025-05-05", 100),
                                   transferLeg(3, 4, 1, 1, 2, "2025-05-05", 25),
                                   transferLeg(4, 3, 2, 1, 2, "2025-05-05", 25)};
    const auto both = entries(rows);
    const auto sourceOnly = entries(rows.mid(0, 3));

    // With wallet 1 alone, its leg is money going out: 100 - 40 - 25 = 35.
    const PeriodTotals one = periodTotals(sourceOnly, {1});
    EXPECT_DOUBLE_EQ(one.expense, 40);
    EXPECT_DOUBLE_EQ(one.income, 100);
    EXPECT_DOUBLE_EQ(one.net(), 35);
    EXPECT_DOUBLE_EQ(dayNetTotals(sourceOnly).value(QDate(2025, 5, 5)), 35);

    // With both wallets selected, each leg of 25 counts once as money out of wallet 1 and once as
    // money into wallet 2. That makes 50 each way, and the net stays 100 - 40 = 60.
    const PeriodTotals two = periodTotals(both, {1, 2});
    EXPECT_DOUBLE_EQ(two.moneyIn, 50) << "both legs enter a selected wallet";
    EXPECT_DOUBLE_EQ(two.moneyOut, 50);
    EXPECT_DOUBLE_EQ(two.net(), 60) << "a transfer between shown wallets changes nothing";
    // The day totals are given no selection of wallets. Here the two legs cancel out, while the
    // source leg alone gave 35 above.
    EXPECT_DOUBLE_EQ(dayNetTotals(both).value(QDate(2025, 5, 5)), 60);

    // The search leaves the expense of 40 only, and the figures cover just the rows handed in, so
    // the income and the transfer are gone from them.
    const auto onlyExpenses = applyTransactionSearch(both, "coffee");
    EXPECT_DOUBLE_EQ(periodTotals(onlyExpenses, {1}).income, 0);
    EXPECT_DOUBLE_EQ(periodTotals(onlyExpenses, {1}).net(), -40);
}

TEST(ListTotals, AListChangedAfterItsFiguresWereReadAddsItsNewAmounts) {
    QList<TransactionListEntry> list = entries({expenseRow(1, "2025-05-05", 40), expenseRow(2, "2025-05-05", 2)});
    {
        // While these rows are alive, a change to the list must reach the list's own sum (100 + 2)
        // and leave theirs as it was (40 + 2).
        const TransactionListRows shown(list);
        EXPECT_DOUBLE_EQ(periodTotals(shown, {1}).expense, 42);
        list[0].amountForTotals = 100;  // while the figures of the list as it was live
        EXPECT_DOUBLE_EQ(periodTotals(list, {1}).expense, 102);
        EXPECT_DOUBLE_EQ(periodTotals(shown, {1}).expense, 42) << "rows taken before keep what they showed";
    }
    // The earlier rows are gone by now, so the list can be written without being copied. A sum
    // remembered from before the change would still say 102; an entry without an amount adds
    // nothing, which leaves 100.
    list[1].amountForTotals = std::nullopt;  // the list alone, changed in place
    EXPECT_DOUBLE_EQ(periodTotals(list, {1}).expense, 100);
    // Removing the entry without an amount leaves the sum at 100, so the day flags are what shows
    // that the list became shorter: one flag for one row.
    list.removeLast();
    EXPECT_DOUBLE_EQ(periodTotals(list, {1}).expense, 100);
    EXPECT_EQ(dayHeaderFlags(list), (QList<bool>{true}));
}

TEST(ListCards, TextsFallBackAndMovementsReadTheirLeg) {
    TransactionListModel model;
    TransactionListDisplay display;
    display.multipleWalletMode = true;
    // The challenge row below links to 31 and takes its title from here.
    display.linkedTitles.challenges = {{31, "Save 1k"}};
    model.setEntries(entries({
                         listRow({{"type", "Expense"}, {"category_type", "Expense"}, {"subcategory_id", 4},
                                  {"wallet_name", "A very long wallet name"}, {"wallet_member_count", 2},
                                  {"user_name", "Alexandra Konstantinopoulou"}, {"amount", 12.5}, {"date", "2025-05-05"}}),
                         transferLeg(3, 4, 2, 1, 2, "2025-05-05", 25),
                         listRow({{"id", 6}, {"type", "Savings"}, {"date", "2025-05-05"}}),
                         listRow({{"id", 7}, {"type", "Challenge"}, {"linking_savings_id", 31}, {"date", "2025-05-05"}}),
                         listRow({{"id", 8}, {"type", "Lend"}, {"source_wallet_id", 1}, {"amount", 9}, {"date", "2025-05-05"}}),
                         listRow({{"id", 9}, {"type", "Refund"}, {"date", "2025-05-05"}}),
                     }),
                     display);
    auto at = [&](int row, int role) { return model.data(model.index(row), role).toString(); };
    using M = TransactionListModel;
    // The row names no category, subcategory or item, so the card shows the fallback texts.
    EXPECT_EQ(at(0, M::TitleRole), "Category title");
    EXPECT_EQ(at(0, M::SubcategoryRole), "Subcategory");
    EXPECT_EQ(at(0, M::ItemRole), "item");
    // Both names are cut after 15 characters, but only the wallet's gets an ellipsis.
    EXPECT_EQ(at(0, M::WalletLineRole), "A very long wal…");
    EXPECT_EQ(at(0, M::MemberRole), "Alexandra Konst");
    EXPECT_EQ(at(0, M::AmountRole), "$12.5");
    EXPECT_EQ(at(0, M::CaretRole), "down");
    EXPECT_FALSE(model.data(model.index(0), M::HasIdRole).toBool()) << "not on the backend yet";

    EXPECT_EQ(at(1, M::CardKindRole), "movement");
    EXPECT_EQ(at(1, M::TitleRole), "Main") << "the incoming leg names the wallet it came from";
    EXPECT_EQ(at(1, M::CaretRole), "up");
    EXPECT_EQ(at(1, M::AmountToneRole), "income");
    // A savings row that links to nothing has no title to look up and shows "Others".
    EXPECT_EQ(at(2, M::TitleRole), "Others");
    EXPECT_EQ(at(3, M::TitleRole), "Save 1k");
    // Money lent leaves the source wallet, so it takes the expense tone although its type is not
    // an expense.
    EXPECT_EQ(at(4, M::TitleRole), "Lent");
    EXPECT_EQ(at(4, M::AmountToneRole), "expense");
    EXPECT_EQ(at(5, M::CardKindRole), "") << "an unknown type has no card";

    // Selection goes by the row's id, not its place: 7 is the id of the row at place 3.
    model.setSelectedIds({7});
    EXPECT_TRUE(model.data(model.index(3), M::SelectedRole).toBool());
    EXPECT_FALSE(model.data(model.index(2), M::SelectedRole).toBool());
}

TEST(ListChanges, ANewListAnnouncesOnlyTheRowsThatLeftCameOrChanged) {
    using M = TransactionListModel;
    TransactionListModel model;
    model.setEntries(entries({expenseRow(1, "2025-05-05", 10, "Tea"), expenseRow(2, "2025-05-05", 20, "Cake"),
                              expenseRow(3, "2025-05-04", 30, "Bus"), expenseRow(4, "2025-05-03", 40, "Book")}),
                     {});
    // The spies start after the first list is set, so they count only what the second one causes.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // Each announcement leaves the model reading as the view expects at that moment.
    QStringList seenOnInsert;
    // Reads the model from inside the signal, when a view would. The row count of 4 shows that
    // "Cake" had already gone and "Taxi" was already in: 4 - 1 + 1.
    QObject::connect(&model, &QAbstractItemModel::rowsInserted, [&](const QModelIndex&, int first, int last) {
        for (int i = first; i <= last; ++i) seenOnInsert << model.data(model.index(i), M::ItemRole).toString();
        seenOnInsert << QString::number(model.rowCount());
    });

    // "Cake" leaves, "Taxi" comes and opens the 4th, "Book" costs more.
    const auto after = entries({expenseRow(1, "2025-05-05", 10, "Tea"), expenseRow(5, "2025-05-04", 7, "Taxi"),
                                expenseRow(3, "2025-05-04", 30, "Bus"), expenseRow(4, "2025-05-03", 41, "Book")});
    model.setEntries(after, {});
    EXPECT_EQ(resets.count(), 0);
    ASSERT_EQ(removed.count(), 1);
    // The arguments of rowsRemoved are the parent, the first and the last row, so this is one row
    // at place 1.
    EXPECT_EQ(removed[0][1].toInt(), 1);
    EXPECT_EQ(removed[0][2].toInt(), 1);
    EXPECT_EQ(seenOnInsert, (QStringList{"Taxi", "4"}));
    // The 5th's total, the header "Bus" lost to "Taxi", and the new amount of "Book".
    ASSERT_EQ(changed.count(), 2);
    // Row 0 changes though "Tea" itself did not: its header total goes from $-30 to $-10 when
    // "Cake" leaves. Rows 2 and 3 are neighbours and are announced together.
    EXPECT_EQ(changed[0][0].toModelIndex().row(), 0);
    EXPECT_EQ(changed[0][1].toModelIndex().row(), 0);
    EXPECT_EQ(changed[1][0].toModelIndex().row(), 2);
    EXPECT_EQ(changed[1][1].toModelIndex().row(), 3);

    // A model filled in one go serves as the reference. After the stepwise change every role must
    // read the same, so a role left out of date shows up here with its row and number.
    TransactionListModel fresh;
    fresh.setEntries(after, {});
    ASSERT_EQ(model.rowCount(), fresh.rowCount());
    for (int row = 0; row < fresh.rowCount(); ++row) {
        for (int role = M::RowIdRole; role <= M::SelectedRole; ++role) {
            EXPECT_EQ(model.data(model.index(row), role), fresh.data(fresh.index(row), role)) << row << " " << role;
        }
    }

    // The same rows written another way: every item is made again.
    TransactionListDisplay shortAmounts;
    shortAmounts.shortForm = true;
    model.setEntries(after, shortAmounts);
    // Another display can alter the text of every row, so a reset is expected here, the first one
    // of this test. 41 in short form is 0.041K, shown with two decimals.
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(model.data(model.index(3), M::AmountRole).toString(), "$0.04K");
}

// A keystroke that narrows a long list drops rows all over it. The rows at its top that
// stay keep their place in the model (a view keeps their items, so the rows on screen
// are not made again); the changes further down may go as one run.
TEST(ListChanges, RowsKeptAtTheTopOfAScatteredNarrowingAreNeverRemoved) {
    using M = TransactionListModel;
    QList<InputViewRow> rows;
    // Every fourth row, starting with the first, is "Coffee". Ids run from 1, one ahead of the
    // place.
    for (int i = 0; i < 400; ++i) rows.append(expenseRow(i + 1, "2025-05-05", 1 + i % 7, i % 4 ? "Lunch" : "Coffee"));
    const TransactionListRows all(entries(rows));
    const TypedTextIndex index(all, false);
    TransactionListModel model;
    model.setEntries(index.matching("c"), {});  // "Coffee" and "Lunch": every row
    constexpr int kTop = 24;
    // A persistent index follows its row when rows above it come or go and turns invalid when the
    // row is removed. That tells a row that was kept from one removed and inserted again with the
    // same content.
    QList<QPersistentModelIndex> top;
    for (int row = 0; row < kTop; ++row) top.append(QPersistentModelIndex(model.index(row)));
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);

    model.setEntries(index.matching("co"), {});  // one row in four stays, in 100 runs
    ASSERT_EQ(model.rowCount(), 100);
    EXPECT_EQ(resets.count(), 0);
    for (int row = 0; row < kTop; ++row) {
        SCOPED_TRACE(row);
        if (row % 4) {
            EXPECT_FALSE(top[row].isValid()) << "a row that left";
        } else {
            ASSERT_TRUE(top[row].isValid()) << "a row that stays keeps its item";
            // A kept row moves up to a quarter of its old place: row 8 becomes row 2 and still has
            // id 9.
            EXPECT_EQ(top[row].row(), row / 4);
            EXPECT_EQ(model.data(top[row], M::RowIdRole).toLongLong(), row + 1);
        }
    }
    // Rows below the top may have been replaced as one run, so for them only the content is
    // checked: places 0, 1 and 2 hold ids 1, 5 and 9.
    for (int row = 0; row < model.rowCount(); ++row)
        EXPECT_EQ(model.data(model.index(row), M::RowIdRole).toLongLong(), 4 * row + 1) << row;
}

// Two narrowings of one shared list are compared by place in it, two lists of their own
// by id: both ways make the same steps, a row without an id among them included.
TEST(ListChanges, NarrowingsOfOneListMakeTheStepsOfListsOfTheirOwn) {
    QList<InputViewRow> rows;
    for (int i = 0; i < 12; ++i) rows.append(expenseRow(i + 1, "2025-05-05", 1 + i, "Lunch"));
    // Replaces the row at place 5 with one that has no id, so matching by id has nothing to go by
    // for it.
    rows[5] = listRow({{"type", "Expense"}, {"item", "Lunch"}, {"amount", 3}, {"date", "2025-05-05"}});
    const TransactionListRows all(entries(rows));
    using Places = QList<qsizetype>;
    // The numbers are places in the shared list, in rising order in every case, which is what lets
    // two narrowings be compared by place.
    const struct {
        Places before, after;
    } cases[] = {
        {{0, 2, 4, 5, 6, 8, 10}, {0, 4, 5, 10}},  // narrowed, the row without an id among them
        {{0, 4, 5, 10}, {0, 2, 4, 5, 6, 8, 10}},  // widened again
        {{1, 3, 7}, {0, 2, 11}},                  // nothing in common
        {{}, {0, 1, 2}},
        {{3, 9}, {}},
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {11}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.before) + " -> " + testing::PrintToString(c.after));
        const TransactionListRows before = all.picked(c.before);
        const TransactionListRows after = all.picked(c.after);
        const TransactionListChanges byPlace = TransactionListChanges::between(before, after);
        // Turning the rows into lists of their own cuts their tie to the shared list, so the same
        // content is compared by id.
        const TransactionListChanges byId =
            TransactionListChanges::between(TransactionListRows(before.toList()), TransactionListRows(after.toList()));
        // Has to hold before the loop, which reads both step lists at the same positions.
        ASSERT_EQ(byPlace.steps.size(), byId.steps.size());
        for (qsizetype i = 0; i < byId.steps.size(); ++i) {
            EXPECT_EQ(byPlace.steps[i].kind, byId.steps[i].kind) << i;
            EXPECT_EQ(byPlace.steps[i].count, byId.steps[i].count) << i;
        }
        EXPECT_EQ(byPlace.rangeCount, byId.rangeCount);
    }
    // Out of the list's order, the places say nothing of ids: the rows are matched by id.
    const TransactionListChanges reordered = TransactionListChanges::between(all.picked({0, 1, 2}), all.picked({2, 1, 0}));
    using Step = TransactionListChanges::Step;
    // From rows 0, 1, 2 to 2, 1, 0 only row 0 is kept: rows 2 and 1 are inserted before it, and
    // the old rows 1 and 2 after it are removed.
    ASSERT_EQ(reordered.steps.size(), 3);
    EXPECT_EQ(reordered.steps[0].kind, Step::Insert);
    EXPECT_EQ(reordered.steps[0].count, 2);
    EXPECT_EQ(reordered.steps[1].kind, Step::Keep);
    EXPECT_EQ(reordered.steps[2].kind, Step::Remove);
    EXPECT_EQ(reordered.steps[2].count, 2);
}
