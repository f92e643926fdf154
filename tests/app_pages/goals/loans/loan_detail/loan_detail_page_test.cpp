/*
 * Opens the loan detail page and waits for its stage to change before reading figures, rows and
 * pills. The first test passes a loan row that is out of date on purpose and expects fresh
 * figures, both on screen and in what the next page receives. Another makes the read fail once,
 * switches the language while the error is shown and then retries. The last opens the menu in
 * light and dark mode and samples the pixels actually drawn.
 */
#include <gtest/gtest.h>

#include "app_pages/goals/loans/loan_detail/loan_detail_widget_state.h"
#include "loan_fixture.h"

// The loan detail page against dovra-backend: it shows the loan as read now (not the
// route's copy) and hands that on to "Add record"; a fully repaid loan; a failed read
// and its retry.
namespace {

const QString kDetailUrl = QStringLiteral("qrc:/qt/qml/Dovra/app_pages/goals/loans/loan_detail/LoanDetailWidget.qml");

class LoanDetailTest : public LoanPageTest {
protected:
    LoanDetailWidgetState* open(const QJsonObject& loan) {
        return openOver<LoanDetailWidgetState>({"LoanList", "LoanDetail"}, kDetailUrl, {{"loan", rowMap(loan)}});
    }
    bool waitForStage(LoanDetailWidgetState* s, LoanDetailWidgetState::Stage stage) {
        // The read finishes some time after opening, so a test has to wait for the stage it
        // expects, be it content or failure. The result is returned to let the caller stop when it
        // never comes.
        return waitUntil([&] { return s->stage() == stage; });
    }
};

TEST_F(LoanDetailTest, TheLoanAsReadNowIsShownAndHandedToAddRecord) {
    // This row is taken before the two repayments, so its own total is behind. Figures of $55
    // repaid and $45 remaining, from 40 plus 15 on a principal of 100, can only come from a new
    // read.
    const QJsonObject routeCopy = newLoan("lent", 100, wallet, "Sam", "Trip");
    const qint64 id = routeCopy.value("id").toInteger();
    repay(routeCopy, 40, "2025-03-05T10:00:00");
    repay(routeCopy, 15, "2025-03-09T10:00:00");
    LoanDetailWidgetState* s = open(routeCopy);
    ASSERT_TRUE(s);
    ASSERT_TRUE(waitForStage(s, LoanDetailWidgetState::Stage::Content));
    const QVariantMap figures = s->figures();
    EXPECT_EQ(figures.value("repaidText"), "$55");
    EXPECT_EQ(figures.value("remainingText"), "$45");
    EXPECT_EQ(figures.value("chipText"), "Owed to me");
    EXPECT_EQ(s->countText(), "2 entries");
    EXPECT_EQ(s->rows().size(), 2);
    screenshotsEnglishJapanese("detail_open", [] {});

    runTask(repos().goals().updateLoan(id, {{"title", "Renamed"}}, std::nullopt));
    s->refresh();
    // The refresh returns before its read has finished, so the new name is waited for. Adding a
    // record earlier could hand on the old title.
    ASSERT_TRUE(waitUntil([&] { return s->figures().value("name") == "Renamed"; }));
    s->addRecord();
    ASSERT_EQ(router->top()->routeName(), "AddLoanPayment");
    // The next page gets its loan from the route's properties, which is why they are checked here
    // instead of that page's own display.
    const QVariantMap handed = router->top()->pageProperties().value("loan").toMap();
    EXPECT_EQ(handed.value("title"), "Renamed");
    EXPECT_DOUBLE_EQ(handed.value("total_repaid").toDouble(), 55);
}

TEST_F(LoanDetailTest, AFullyRepaidLoanAndAFailedReadWithItsRetry) {
    const QJsonObject loan = newLoan("borrowed", 50, std::nullopt, "Mum");
    repay(loan, 50);
    LoanDetailWidgetState* s = open(loan);
    ASSERT_TRUE(s);
    ASSERT_TRUE(waitUntil([&] { return s->figures().value("completed").toBool(); }));
    EXPECT_EQ(s->figures().value("chipText"), "Fully repaid");
    EXPECT_EQ(s->pills().size(), 2) << "started and completed, no due date";
    screenshotsEnglishJapanese("detail_repaid", [] {});

    // Armed after the first page has loaded, so it hits the read made by the page opened next. It
    // covers a single request, which leaves the retry below free to succeed.
    injectFault({{"path", "/rest/v1/loan_with_total"}, {"method", "GET"}, {"status", 500}, {"times", 1}});
    s = open(loan);
    ASSERT_TRUE(s);
    ASSERT_TRUE(waitForStage(s, LoanDetailWidgetState::Stage::Failed));
    const QString english = s->errorText();
    EXPECT_FALSE(english.isEmpty());
    LocalizationsScope::instance().setLocale(FFLocalizations::createLocale(QStringLiteral("ja")));
    // No new read happens between the two texts, so the reason must be put into words when asked
    // for and not stored as a finished sentence.
    EXPECT_NE(s->errorText(), english) << "the reason follows the language";
    // The locale belongs to a shared instance and would otherwise stay Japanese for whatever runs
    // next.
    LocalizationsScope::instance().setLocale(FFLocalizations::createLocale(QStringLiteral("en")));
    screenshotsEnglishJapanese("detail_error", [] {});
    s->refresh();
    EXPECT_TRUE(waitForStage(s, LoanDetailWidgetState::Stage::Content));
}

// The three-dot menu is drawn in the theme: in dark its card and items are the dark
// surface with light text, not the light default of the controls.
TEST_F(LoanDetailTest, TheThreeDotMenuFollowsTheTheme) {
    const QJsonObject loan = newLoan("lent", 100, wallet, "Sam", "Trip");
    LoanDetailWidgetState* s = open(loan);
    ASSERT_TRUE(s);
    ASSERT_TRUE(waitForStage(s, LoanDetailWidgetState::Stage::Content));
    // The page stays open across both rounds, so the dark round also shows that the menu follows a
    // change of theme made while the page exists.
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        KivoTheme::instance().setMode(dark ? KivoTheme::Dark : KivoTheme::Light);
        page->click("detailMenuButton");
        page->settle(400);
        QQuickItem* edit = page->findShown(QStringLiteral("menuEdit"));
        ASSERT_TRUE(edit);
        const QImage shown = page->grab();
        // Beside the label, inside the item: the menu's surface.
        const QPointF at = edit->mapToScene(QPointF(edit->width() - 6, edit->height() / 2));
        // Item positions are in logical units but the grabbed image is in device pixels. At a
        // ratio of 2 the point (100, 40) is found at pixel (200, 80); without the factor the
        // sample would miss the menu.
        const qreal dpr = shown.devicePixelRatio();
        const QColor surface = shown.pixelColor(int(at.x() * dpr), int(at.y() * dpr));
        const QColor expected = KivoTheme::instance().secondaryBackground();
        // Compares lightness on Qt's scale of 0 to 255 and allows a difference of 12, which leaves
        // room for small rendering differences but not for a light card in the dark theme.
        EXPECT_LE(std::abs(surface.lightness() - expected.lightness()), 12)
            << surface.name().toStdString() << " where the menu's surface " << expected.name().toStdString() << " belongs";
        // The label is the control's contentItem, reached as a property because the test has no
        // typed access to the menu item.
        auto* label = edit->property("contentItem").value<QQuickItem*>();
        ASSERT_TRUE(label);
        EXPECT_EQ(label->property("color").value<QColor>(), KivoTheme::instance().primaryText());
        screenshot(QStringLiteral("loans/detail_menu_%1.png").arg(dark ? "dark" : "light"));
        // Closes the menu so that the click in the next round opens it again in the other theme.
        page->pressKey(Qt::Key_Escape);
        page->settle(300);
    }
    // The theme is a shared instance too, so it goes back to light for the tests that follow.
    KivoTheme::instance().setMode(KivoTheme::Light);
}

}  // namespace
