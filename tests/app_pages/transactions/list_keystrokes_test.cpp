// What the transaction lists show after a keystroke: the rows on screen are those a list
// made afresh from the same matches would show (texts, day headers and their totals),
// and the list keeps its place, at the top or scrolled. Both pages of the shared list
// model, over a month of rows whose matches lie scattered, so that a keystroke changes
// many separate runs of rows.
#include <QJsonObject>
#include <QQuickItem>
#include <functional>
#include <gtest/gtest.h>

#include "app_pages/transactions/search_transactionv2/search_transactionv2_widget_state.h"
#include "app_pages/transactions/transaction/transaction_widget_state.h"
#include "event_loop.h"
#include "in_memory_input_fixture.h"
#include "kivo/custom_functions/keyed_debounce.h"
#include "qml_test_helper.h"
#include "repositories/input_repository.h"

namespace {

constexpr int kRows = 400;

// The month's rows in place of the backend: eight items in turn, newest first.
class MonthSource : public InputRemoteSource {
public:
    using InputRemoteSource::InputRemoteSource;
    // The filter is ignored, so each read gives the same 400 rows, and what differs between two
    // lists comes from the typed text alone.
    QCoro::Task<QList<InputViewRow>> queryView(InputViewFilter) override {
        const char* items[] = {"Coffee", "Lunch", "Groceries", "Taxi", "Rent", "Salary", "Cinema", "Books"};
        QList<InputViewRow> rows;
        // The day falls as i grows: integer division gives 31 for rows 0 to 12, 30 from row 13 (13
        // * 31 / 400 = 1) and 1 for row 399, so the dates stay inside May. Items repeat every 8
        // rows and incomes every 9, which spreads the matches over the whole month and mixes signs
        // within the days.
        for (int i = 0; i < kRows; ++i) {
            const bool income = i % 9 == 0;
            rows.append(InputViewRow(QJsonObject{
                {"id", i + 1},
                {"type", income ? "Income" : "Expense"},
                {"category_type", income ? "Income" : "Expense"},
                {"category_title", income ? "Salary" : "Food"},
                {"item", items[i % 8]},
                {"amount", 1 + i % 37},
                {"date", QDate(2025, 5, 31 - i * 31 / kRows).toString(Qt::ISODate)},
                {"wallet_id", 1},
                {"wallet_currency_code", "USD"},
                {"wallet_currency_symbol", "$"}}));
        }
        co_return rows;
    }
};

// One page of the list: where it lives, its list view, and how a text reaches it.
struct ListPage {
    const char* name;
    QString url;
    QString listName;
    // The function must return with the text already applied or about to be applied without a
    // typing pause, because the test only lets the page settle afterwards.
    std::function<void(QObject* state, const QString& text)> type;
    std::function<QList<TransactionListEntry>(QObject* state)> shown;
};

// The tab takes the text through its setter. The search page waits for a pause in typing, so its
// pending debounce is flushed by key. The casts are valid only for the state of the page named in
// the same entry.
const ListPage kPages[] = {
    {"tab", QStringLiteral("qrc:/qt/qml/Dovra/app_pages/transactions/transaction/TransactionWidget.qml"),
     QStringLiteral("transactionList"),
     [](QObject* state, const QString& text) { static_cast<TransactionWidgetState*>(state)->setSearchText(text); },
     [](QObject* state) { return static_cast<TransactionWidgetState*>(state)->filteredEntries().toList(); }},
    {"search page",
     QStringLiteral("qrc:/qt/qml/Dovra/app_pages/transactions/search_transactionv2/SearchTransactionv2Widget.qml"),
     QStringLiteral("searchResults"),
     [](QObject* state, const QString& text) {
         static_cast<SearchTransactionv2WidgetState*>(state)->textEdited(text);
         KeyedDebouncer::instance().flush(SearchTransactionv2WidgetState::kDebounceKey);
     },
     [](QObject* state) { return static_cast<SearchTransactionv2WidgetState*>(state)->results().toList(); }},
};

class ListKeystrokesTest : public InMemoryInputTest {
protected:
    // The month and wallet are set to those that the rows carry, May 2025 and wallet 1, before the
    // source is swapped in.
    void SetUp() override {
        InMemoryInputTest::SetUp();
        showMayOfWallet(1);
        readTransactionsFrom<MonthSource>();
    }
    void TearDown() override {
        // The page goes first, while the fixture that its state reads from is still set up.
        page.reset();
        InMemoryInputTest::TearDown();
    }

    // The rows on screen against a list made afresh from the page's matches, role by
    // role as the row view reads them; the number of rows compared.
    int expectShownAsAFreshList(QQuickItem* list, const TransactionListModel& model,
                                const QList<TransactionListEntry>& matches) {
        // Built with the display settings of the live model, so that a difference can only come
        // from how the live list was updated.
        TransactionListModel fresh;
        fresh.setEntries(matches, model.display());
        EXPECT_EQ(list->property("count").toInt(), fresh.rowCount());
        const qreal top = list->property("contentY").toReal();
        const qreal bottom = top + list->height();
        int compared = 0;
        for (int row = 0; row < fresh.rowCount(); ++row) {
            // The view keeps items just for rows near the visible part and gives null for the
            // others, which are skipped.
            QQuickItem* wrapper = nullptr;
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, wrapper), Q_ARG(int, row));
            // A row is skipped only if it lies fully outside. With the top edge at 100, a row from
            // 60 to 100 is out, while one reaching to 101 is compared.
            if (!wrapper || wrapper->y() + wrapper->height() <= top || wrapper->y() >= bottom) continue;
            // The row item's name contains its index, so an item that kept an old index after rows
            // were inserted or removed is not found and counts as a failure.
            auto* item = wrapper->findChild<QQuickItem*>(QStringLiteral("transactionRow_%1").arg(row));
            if (!item) {
                ADD_FAILURE() << "row " << row << " on screen has no row item of its index";
                continue;
            }
            // Role names double as property names of the row item. A role that the item does not
            // declare reads as invalid and is passed over. Selection is left out, because the
            // fresh model is given entries and display settings only.
            const QHash<int, QByteArray> roles = fresh.roleNames();
            for (auto role = roles.begin(); role != roles.end(); ++role) {
                const QVariant shown = item->property(role.value().constData());
                if (!shown.isValid() || role.key() == TransactionListModel::SelectedRole) continue;
                // Both sides are compared as text, so a QML type that differs from the model's
                // type is no failure.
                EXPECT_EQ(shown.toString().toStdString(), fresh.data(fresh.index(row), role.key()).toString().toStdString())
                    << "row " << row << " role " << role.value().constData();
            }
            ++compared;
        }
        // The caller needs the number to know that something was compared at all; with no row on
        // screen the loop would pass in silence.
        return compared;
    }

    std::unique_ptr<QmlTestHelper> page;
};

}  // namespace

TEST_F(ListKeystrokesTest, ShownRowsAreAFreshListsAndTheListKeepsItsPlace) {
    struct Keystrokes {
        const char* what;
        QString before;
        QString after;
    };
    // Each pair moves between two sets of matches. For example "c" is in Coffee, Lunch, Groceries
    // and Cinema, 200 of the 400 rows, and "co" in Coffee alone, 50 rows, so narrowing removes 150
    // rows in many separate runs.
    const Keystrokes cases[] = {
        {"narrowing", "c", "co"},
        {"widening", "co", "c"},
        {"clearing", "co", ""},
        {"from all rows", "", "ta"},
        {"to nothing", "c", "zzz"},
        {"from nothing", "zzz", "co"},
        {"the first row leaves", "c", "l"},
    };
    for (const ListPage& listPage : kPages) {
        page = std::make_unique<QmlTestHelper>();
        ASSERT_TRUE(page->load(listPage.url)) << page->errors().toStdString();
        QObject* state = page->root()->property("pageState").value<QObject*>();
        ASSERT_TRUE(state);
        QQuickItem* list = page->find(listPage.listName);
        ASSERT_TRUE(list);
        // All rows must be there before the first key, or a late load would change the list in the
        // middle of a case.
        ASSERT_TRUE(waitUntil([&] { return listPage.shown(state).size() == kRows; })) << listPage.name;
        auto* model = list->property("model").value<TransactionListModel*>();
        ASSERT_TRUE(model);
        for (const Keystrokes& keys : cases) {
            for (const bool scrolled : {false, true}) {
                SCOPED_TRACE(std::string(listPage.name) + ", " + keys.what + (scrolled ? ", scrolled" : ", at the top"));
                listPage.type(state, keys.before);
                page->settle();
                QMetaObject::invokeMethod(list, "positionViewAtBeginning");
                if (scrolled) {
                    // A list view's content need not begin at 0 once rows above were inserted or
                    // removed, so the middle is counted from originY. With 5000 of content and a
                    // height of 600 the range is 4400 and the offset 2200.
                    const qreal originY = list->property("originY").toReal();
                    const qreal range = list->property("contentHeight").toReal() - list->height();
                    list->setProperty("contentY", originY + range / 2);
                }
                page->settle();
                // Measured before the keystroke. A list of at most two screens, such as the empty
                // one for "zzz", is treated as being at the top even in the scrolled round.
                const bool canScroll = list->property("contentHeight").toReal() > 2 * list->height();

                listPage.type(state, keys.after);
                page->settle();
                const QList<TransactionListEntry> matches = listPage.shown(state);
                // Guards the comparison itself: both lists are built from these matches, so wrong
                // matches would otherwise look right on both sides.
                for (const TransactionListEntry& e : matches)
                    ASSERT_TRUE(keys.after.isEmpty() || e.itemLower.contains(keys.after) ||
                                e.categoryTitleLower.contains(keys.after));
                const int compared = expectShownAsAFreshList(list, *model, matches);
                // Without matches there are no rows to compare and no position to keep.
                if (matches.isEmpty()) continue;
                EXPECT_GT(compared, 0) << "rows on screen";
                if (!scrolled || !canScroll) {
                    EXPECT_TRUE(list->property("atYBeginning").toBool()) << "at the top, it stays there";
                } else if (list->property("contentHeight").toReal() > 2 * list->height()) {
                    // Checked only if the list is still longer than two screens, because a shorter
                    // one may have to fall back to its start.
                    EXPECT_FALSE(list->property("atYBeginning").toBool()) << "scrolled, it stays scrolled";
                }
            }
        }
    }
}
