/*
 * Checks the arithmetic that limits content to a centred column and caps the height of a sheet,
 * then loads the QML column to see its width follow the same limit.
 */
#include <QQuickItem>
#include <gtest/gtest.h>

#include "event_loop.h"
#include "kivo/widgets/adaptive_layout.h"
#include "kivo/widgets/app_sheet.h"
#include "qml_test_helper.h"

TEST(AdaptiveLayout, SideSpaceAndSheetHeight) {
    EXPECT_EQ(AdaptiveLayout::sideSpace(390, 640), 0);
    // Half of what the column leaves over: (1024 - 640) / 2 = 192. The 390 wide screen leaves
    // nothing.
    EXPECT_EQ(AdaptiveLayout::sideSpace(1024, 640), 192);
    EXPECT_EQ(AdaptiveLayout::reducedPadding(20, 192), 0);
    EXPECT_EQ(AdaptiveLayout::reducedPadding(20, 0), 20);
    EXPECT_EQ(AppSheet::maxHeight(800, 0, 600), 600);
    // 800 - 350 leaves 450, and nine tenths of that is 405. With no room left the height is 0, not
    // negative.
    EXPECT_EQ(AppSheet::maxHeight(800, 350, 600), 405);
    EXPECT_EQ(AppSheet::maxHeight(100, 400, 600), 0);
}

TEST(AdaptiveLayout, WideScreenShowsAColumn640Wide) {
    for (const auto& [screen, column] : {std::pair{1024, 640}, std::pair{390, 390}}) {
        QmlTestHelper qml;
        ASSERT_TRUE(qml.load(QStringLiteral("qrc:/qt/qml/Dovra/kivo/widgets/AdaptiveContentWidth.qml"), {},
                             {screen, 600}))
            << qml.errors().toStdString();
        qml.root()->setWidth(screen);
        qml.settle();
        EXPECT_EQ(qml.find(QStringLiteral("adaptiveColumn"))->width(), column) << screen;
    }
}

TEST(AdaptiveLayout, HideKeyboardWithoutFocusDoesNothing) { runTask(hideKeyboard()); }
