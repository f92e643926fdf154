/*
 * Loads a single transaction row from its QML resource, sets its properties by hand and checks the
 * laid-out items: where the chip stands and how wide it is, which lines appear, and that no
 * binding loop is logged. The tests start from the same plain expense row, overwrite the entries
 * they care about and load a fresh page for each case. Items are looked up by object name after
 * the page has settled, and a null result counts as not shown.
 */
#include <gtest/gtest.h>

#include "log_capture.h"
#include "qml_test_helper.h"
#include "screenshot_path.h"

namespace {

// Optional texts start empty and showHeader starts false, so a test turns a line on by overwriting
// its entry alone. The subcategory is filled in, because the chip tests need a chip to measure.
QVariantMap rowProperties(bool showCategory) {
    return {{"index", 0},
            {"showHeader", false},
            {"headerDate", QString()},
            {"headerTotal", QString()},
            {"cardKind", "category"},
            {"title", "Food"},
            {"titleIcon", QString()},
            {"subcategory", "Groceries"},
            {"itemText", "apples"},
            {"note", QString()},
            {"walletLine", QString()},
            {"member", QString()},
            {"amountText", "$30"},
            {"amountTone", "expense"},
            {"caret", "down"},
            {"iconUrl", QString()},
            {"incoming", false},
            {"imageUrl", QString()},
            {"originalAmount", QVariant()},
            {"originalCurrency", QString()},
            {"walletCurrencyCode", "USD"},
            {"selected", false},
            {"showCategory", showCategory}};
}

// An item's own x() is relative to its parent, so edges of items with different parents can be
// compared only after mapping them into one common frame.
qreal leftIn(QQuickItem* item, QQuickItem* frame) { return item->mapToItem(frame, QPointF(0, 0)).x(); }

// The row's width comes after the row is made, as in a list: the subcategory chip still
// gets its text's width, at the title's place when the title is left out and after the
// title when it is shown.
TEST(TransactionRowItem, TheSubcategoryChipHasItsTextsWidthWithAndWithoutTheCategory) {
    for (const bool showCategory : {false, true}) {
        SCOPED_TRACE(showCategory ? "category shown" : "category left out");
        QmlTestHelper page;
        ASSERT_TRUE(page.load(QStringLiteral("qrc:/qt/qml/Dovra/component/transactions/transaction_list/TransactionRowItem.qml"),
                              rowProperties(showCategory)))
            << qPrintable(page.errors());
        page.settle(100);
        QQuickItem* chip = page.findShown(QStringLiteral("rowSubcategoryChip"));
        QQuickItem* item = page.findShown(QStringLiteral("rowItem"));
        ASSERT_TRUE(chip && item);
        // This lower bound gives the next check its meaning: a chip whose implicit width was 0
        // would pass it, since 0 >= 0 - 1.
        EXPECT_GT(chip->implicitWidth(), 30);
        EXPECT_GE(chip->width(), chip->implicitWidth() - 1) << "room for the whole text and its padding";
        EXPECT_FALSE(chip->property("truncated").toBool());
        QQuickItem* root = page.root();
        if (showCategory) {
            QQuickItem* title = page.findShown(QStringLiteral("rowTitle"));
            ASSERT_TRUE(title);
            EXPECT_DOUBLE_EQ(leftIn(title, root), leftIn(item, root));
            // The chip must start at or after the title's right edge. The gap between them is left
            // open, so a change of spacing does not break the test.
            EXPECT_GE(leftIn(chip, root), leftIn(title, root) + title->width());
        } else {
            // The title text "Food" is still passed in this case, so it is showCategory alone that
            // takes the title away.
            EXPECT_FALSE(page.findShown(QStringLiteral("rowTitle")));
            EXPECT_DOUBLE_EQ(leftIn(chip, root), leftIn(item, root)) << "the chip stands where the title would";
        }
    }
}

// The lines few rows show (the day header, the wallet, the member, the picture button)
// are made only for the rows that have them, and then show the row's texts.
TEST(TransactionRowItem, LinesFewRowsHaveAreShownOnlyWithTheirTexts) {
    // Ties a text item to the property that feeds it, so one table serves both to set the texts
    // and to check them.
    struct Line {
        const char* objectName;
        const char* property;
        const char* value;
    };
    const Line lines[] = {
        {"dayHeaderDate", "headerDate", "Mon, May 5, 2025"},
        {"dayHeaderTotal", "headerTotal", "$-30"},
        {"rowWalletLine", "walletLine", "Main"},
        {"rowMember", "member", "Ann"},
    };
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown ? "lines shown" : "lines left out");
        QVariantMap properties = rowProperties(true);
        if (shown) {
            properties["showHeader"] = true;
            for (const Line& line : lines) properties[line.property] = QString::fromUtf8(line.value);
            properties["imageUrl"] = QStringLiteral("https://example.com/receipt.png");
            // The note is not in the table of lines; it fills out the row for the screenshot.
            properties["note"] = QStringLiteral("split with Ann");
        }
        QmlTestHelper page;
        ASSERT_TRUE(page.load(QStringLiteral("qrc:/qt/qml/Dovra/component/transactions/transaction_list/TransactionRowItem.qml"),
                              properties))
            << qPrintable(page.errors());
        page.settle(100);
        for (const Line& line : lines) {
            QQuickItem* text = page.findShown(QString::fromUtf8(line.objectName));
            // One comparison covers both passes: the item must be missing when the lines are left
            // out and present when they are shown. The text is read behind a null check, so a
            // missing item is reported instead of crashing the run.
            EXPECT_EQ(text != nullptr, shown) << line.objectName;
            if (text) EXPECT_EQ(text->property("text").toString(), QString::fromUtf8(line.value)) << line.objectName;
        }
        EXPECT_EQ(page.findShown(QStringLiteral("rowPictureButton")) != nullptr, shown);
        if (shown) page.saveScreenshot(testScreenshotPath(QStringLiteral("transactions/row_with_every_line.png")));
    }
}

// As a list lays its rows out and the window is resized, the title and the chip take
// their widths without a binding loop, however long their texts are.
TEST(TransactionRowItem, WidthsSettleWithoutABindingLoop) {
    const struct {
        const char* title;
        const char* subcategory;
        bool showCategory;
    } cases[] = {{"Food", "Groceries", true},
                 {"Food and drinks with a very long title indeed", "Groceries", true},
                 {"Food", "A subcategory whose name runs far past the card", true},
                 {"Food", "Groceries", false},
                 {"Transport", "", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // Created before the page is loaded, so that a loop reported during loading counts as well
        // as one during the resizing below.
        LogCapture log;
        QVariantMap properties = rowProperties(c.showCategory);
        properties["title"] = QString::fromUtf8(c.title);
        properties["subcategory"] = QString::fromUtf8(c.subcategory);
        QmlTestHelper page;
        ASSERT_TRUE(page.load(QStringLiteral("qrc:/qt/qml/Dovra/component/transactions/transaction_list/TransactionRowItem.qml"),
                              properties))
            << qPrintable(page.errors());
        // Starts at 0, as for a row not yet sized by its list, then grows, shrinks to half and
        // grows again, so widths are worked out in both directions.
        for (const qreal width : {0.0, 360.0, 180.0, 420.0}) {
            page.root()->setWidth(width);
            page.settle(20);
        }
        // QML reports a binding loop as a logged warning and carries on, so the page's load result
        // would not reveal it.
        EXPECT_FALSE(log.contains(QStringLiteral("Binding loop"))) << log.all().join('\n').toStdString();
    }
}

}  // namespace
