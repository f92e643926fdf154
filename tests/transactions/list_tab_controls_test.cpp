/*
 * Opens the transactions page from its QML and checks two of its controls against the state object
 * the page exposes. Each case adds an entry first, opens the page, and waits for the list before
 * it looks for items by name. Changes come in two ways, by clicks on shown items and by direct
 * calls on the state, and a settle follows so that the page has caught up before it is measured.
 */
#include <QQuickItem>
#include <QSet>
#include <gtest/gtest.h>

#include "app_pages/transactions/transaction/transaction_widget_state.h"
#include "list_page_fixture.h"

namespace {

const QString kTabUrl = QStringLiteral("qrc:/qt/qml/Dovra/app_pages/transactions/transaction/TransactionWidget.qml");

// The transactions tab's own controls, as a user taps them.
class TransactionTabControlsTest : public ListPageTest {
protected:
    // The state is read from the root item's pageState property, so the test sees the same object
    // the page is bound to.
    TransactionWidgetState* open() {
        page = std::make_unique<QmlTestHelper>();
        EXPECT_TRUE(page->load(kTabUrl)) << page->errors().toStdString();
        auto* state = page->root()->property("pageState").value<TransactionWidgetState*>();
        EXPECT_TRUE(state);
        return state;
    }
};

}  // namespace

TEST_F(TransactionTabControlsTest, MonthArrowsKeepTheirPlaceSoRepeatedTapsLand) {
    addEntry("Coffee", 4, "2025-05-05", food);
    TransactionWidgetState* s = open();
    ASSERT_TRUE(waitUntil([&] { return s->hasList(); }));
    page->click(QStringLiteral("periodValueText"));
    page->settle(400);
    QQuickItem* next = page->findShown(QStringLiteral("pickerNext"));
    QQuickItem* previous = page->findShown(QStringLiteral("pickerPrevious"));
    ASSERT_NE(next, nullptr);
    ASSERT_NE(previous, nullptr);
    // Both centres are taken in scene coordinates before the first tap, so a shift of an enclosing
    // layout shows as well as a shift of the button itself.
    const QPointF nextSpot = next->mapToScene(QPointF(next->width() / 2, next->height() / 2));
    const QPointF previousSpot = previous->mapToScene(QPointF(previous->width() / 2, previous->height() / 2));
    // May, June, July, August, September: names of very different widths.
    QStringList seen{s->periodValue()};
    for (int tap = 0; tap < 4; ++tap) {
        page->click(next);
        page->settle(100);
        seen << s->periodValue();
        EXPECT_EQ(next->mapToScene(QPointF(next->width() / 2, next->height() / 2)), nextSpot) << tap;
        EXPECT_EQ(previous->mapToScene(QPointF(previous->width() / 2, previous->height() / 2)), previousSpot) << tap;
    }
    // The set drops repeats: the starting month and four taps give five different names, and a tap
    // that missed would leave fewer.
    EXPECT_EQ(QSet<QString>(seen.begin(), seen.end()).size(), 5) << "each tap moved a month";
}

TEST_F(TransactionTabControlsTest, TheAddButtonGoesAwayWhileRowsAreSelected) {
    addEntry("Coffee", 4, "2025-05-05", food);
    TransactionWidgetState* s = open();
    // Waiting for exactly one row makes index 0 below the Coffee row.
    ASSERT_TRUE(waitUntil([&] { return s->hasList() && s->filteredEntries().size() == 1; }));
    page->settle(900);
    EXPECT_NE(page->findShown(QStringLiteral("addButton")), nullptr);
    // Selection starts through the state, not a held pointer, so this case does not depend on
    // press timing.
    s->_onLongPress(0);
    ASSERT_TRUE(s->isSelectionMode());
    page->settle(100);
    EXPECT_EQ(page->findShown(QStringLiteral("addButton")), nullptr);
    s->_toggleSelectionMode();
    page->settle(100);
    EXPECT_NE(page->findShown(QStringLiteral("addButton")), nullptr);
}
