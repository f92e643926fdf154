/*
 * Opens the app's popups in an offscreen window and closes them with simulated keys and mouse
 * clicks. The harness page exposes its popups by name in a map, while the confirm dialog and the
 * photo source sheet are raised through the presenter and judged by the result of their tasks.
 * Opening and closing take time, so each step waits for a property or lets the window settle
 * before the next input.
 */
#include <QQuickItem>
#include <QTest>
#include <gtest/gtest.h>

#include "event_loop.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/presenter/app_presenter.h"
#include "qml_test_helper.h"
#include "screenshot_path.h"

// Every sheet and dialog of the app, shown offscreen over a page: each closes by a tap
// outside, by Escape and by the mouse's back button, unless it is one that must not.
class PopupDismissalTest : public ::testing::Test {
protected:
    // A failed load ends the test here, since a fatal failure in SetUp keeps the test body from
    // running.
    void SetUp() override {
        AppPresenter::install(new AppPresenter(nullptr));
        ASSERT_TRUE(qml.load(QStringLiteral("qrc:/tests/support/qml/PopupsHarness.qml"))) << qml.errors().toStdString();
    }
    void TearDown() override {
        AppPresenter::install(nullptr);
        // The locale is shared by the whole process, so it goes back to English for the tests that
        // compare texts afterwards.
        LocalizationsScope::instance().setLocale(FFLocalizations::createLocale(QStringLiteral("en")));
    }

    // An unknown name gives an empty variant and with it a null pointer.
    QObject* popup(const QString& name) {
        return qml.window()->property("popups").toMap().value(name).value<QObject*>();
    }
    // The popup's centre in the window.
    QPoint centreOf(QObject* p) {
        // Uses the popup's own x and y as window coordinates: at x 0 with width 390 the centre
        // lies at 195.
        return QPointF(p->property("x").toReal() + p->property("width").toReal() / 2,
                       p->property("y").toReal() + p->property("height").toReal() / 2)
            .toPoint();
    }
    void setLanguage(const QString& code) {
        LocalizationsScope::instance().setLocale(FFLocalizations::createLocale(code));
        // Gives the text bindings time to follow the new language.
        qml.settle(50);
    }

    QmlTestHelper qml;
};

namespace {

enum class Gesture { Escape, TapOutside, BackButton };

const char* nameOf(Gesture g) {
    switch (g) {
    case Gesture::Escape: return "Escape";
    case Gesture::TapOutside: return "tap outside";
    case Gesture::BackButton: return "back button";
    }
    // Reached only by a value outside the enum; without it the function could end with no return.
    return "";
}

}  // namespace

TEST_F(PopupDismissalTest, EverySheetAndDialogClosesByEscapeATapOutsideAndTheBackButton) {
    struct Case {
        QString name;
        bool hasOutside;  // the full-window viewer has no outside to tap
    };
    const QList<Case> cases = {{"subcategorySheet", true}, {"categorySheet", true}, {"currencySheet", true},
                               {"rateSheet", true},        {"datePicker", true},    {"periodSheet", true},
                               {"spendingDetails", true},  {"imageViewer", false}};
    for (const Case& c : cases) {
        // The same popup is opened again for each gesture, which also shows that it can reopen
        // after closing.
        for (Gesture gesture : {Gesture::Escape, Gesture::TapOutside, Gesture::BackButton}) {
            if (gesture == Gesture::TapOutside && !c.hasOutside) continue;
            SCOPED_TRACE(c.name.toStdString() + ", " + nameOf(gesture));
            QObject* p = popup(c.name);
            ASSERT_NE(p, nullptr);
            QMetaObject::invokeMethod(p, "open");
            // "opened" turns true only when the opening transition is over. Measuring or clicking
            // earlier could meet a sheet still on its way in.
            ASSERT_TRUE(waitUntil([&] { return p->property("opened").toBool(); }, 2000));
            qml.settle(100);
            const QRectF box(p->property("x").toReal(), p->property("y").toReal(), p->property("width").toReal(),
                             p->property("height").toReal());
            EXPECT_GT(box.height(), 40);
            // The window is 390 by 844. The half pixel on each side allows for rounding in the
            // layout.
            EXPECT_TRUE(QRectF(0, 0, 390, 844).adjusted(-0.5, -0.5, 0.5, 0.5).contains(box)) << "in the window";
            switch (gesture) {
            case Gesture::Escape: qml.pressKey(Qt::Key_Escape); break;
            // The point near the top left corner has to stay clear of every popup marked as having
            // an outside.
            case Gesture::TapOutside: QTest::mouseClick(qml.window(), Qt::LeftButton, {}, QPoint(8, 8)); break;
            // Clicks in the middle of the popup, so that it closes because of the button and not
            // because the press fell outside.
            case Gesture::BackButton: QTest::mouseClick(qml.window(), Qt::BackButton, {}, centreOf(p)); break;
            }
            // A popup stays visible during its closing transition, so the check waits instead of
            // looking at once.
            EXPECT_TRUE(waitUntil([&] { return !p->property("visible").toBool(); }, 2000));
        }
    }
}

TEST_F(PopupDismissalTest, APopupThatMustNotBeDismissedStaysOpen) {
    QObject* p = popup(QStringLiteral("fixedPopup"));
    QMetaObject::invokeMethod(p, "open");
    ASSERT_TRUE(waitUntil([&] { return p->property("opened").toBool(); }, 2000));
    qml.pressKey(Qt::Key_Escape);
    QTest::mouseClick(qml.window(), Qt::LeftButton, {}, QPoint(8, 8));
    QTest::mouseClick(qml.window(), Qt::BackButton, {}, centreOf(p));
    // Leaves time for a closing transition to run out; checked at once, a popup on its way to
    // closing would still be visible.
    qml.settle(300);
    EXPECT_TRUE(p->property("visible").toBool());
    // A direct close still works, as only the user's gestures are refused.
    QMetaObject::invokeMethod(p, "close");
}

TEST_F(PopupDismissalTest, PresenterDialogAndPhotoSourceSheetCloseByEscapeAndTheBackButton) {
    for (Gesture gesture : {Gesture::Escape, Gesture::BackButton}) {
        SCOPED_TRACE(nameOf(gesture));
        // The task is held, not awaited, so that the dialog can be found and closed while its
        // answer is pending.
        auto answer = showAppConfirmDialog(QStringLiteral("Delete"), QStringLiteral("Delete this entry?"));
        qml.settle(300);
        QQuickItem* card = qml.findShown(QStringLiteral("dialogCard"));
        ASSERT_NE(card, nullptr);
        if (gesture == Gesture::Escape) qml.pressKey(Qt::Key_Escape);
        else QTest::mouseClick(qml.window(), Qt::BackButton, {}, card->mapToScene(QPointF(20, 10)).toPoint());
        // Dismissal gives the same answer as Cancel: false.
        EXPECT_FALSE(runTask(std::move(answer), 3000));

        // Raised only after the dialog's task has finished, so the two never wait for input
        // together.
        auto choice = AppPresenter::instance().requestSourceChoice();
        qml.settle(400);
        QQuickItem* row = qml.findShown(QStringLiteral("sourceCamera"));
        ASSERT_NE(row, nullptr);
        // Checks the lower edge of the row. If it were still below the window, the click further
        // down would miss it.
        EXPECT_LT(row->mapToScene(QPointF(0, row->height())).y(), 844) << "the sheet has risen into the window";
        if (gesture == Gesture::Escape) qml.pressKey(Qt::Key_Escape);
        else QTest::mouseClick(qml.window(), Qt::BackButton, {}, row->mapToScene(QPointF(10, 10)).toPoint());
        // -1 is the result for closing the sheet without a choice.
        EXPECT_EQ(runTask(std::move(choice), 3000), -1);
    }
}

TEST_F(PopupDismissalTest, EmptyChoiceSheetSaysSoOnceLoadedAndStillCloses) {
    QObject* sheet = popup(QStringLiteral("emptyChoiceSheet"));
    // Set before opening, so the sheet never shows the empty list as final.
    sheet->setProperty("loading", true);
    QMetaObject::invokeMethod(sheet, "open");
    ASSERT_TRUE(waitUntil([&] { return sheet->property("opened").toBool(); }, 2000));
    EXPECT_EQ(qml.findShown(QStringLiteral("choiceSheetEmpty")), nullptr) << "no verdict while the list loads";

    sheet->setProperty("loading", false);
    qml.settle(100);
    QQuickItem* line = qml.findShown(QStringLiteral("choiceSheetEmpty"));
    // The item found here is used again after the language change, so its text has to update in
    // place.
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->property("text").toString(), QStringLiteral("There is no subcategory in this category yet."));
    EXPECT_GT(sheet->property("height").toReal(), line->height()) << "the sheet is tall enough to show the line";
    ASSERT_TRUE(qml.saveScreenshot(testScreenshotPath(QStringLiteral("subcategory-sheet-empty.png"))));

    setLanguage(QStringLiteral("ja"));
    EXPECT_EQ(line->property("text").toString(), QStringLiteral("このカテゴリにはまだサブカテゴリがありません。"));
    QTest::mouseClick(qml.window(), Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_TRUE(waitUntil([&] { return !sheet->property("visible").toBool(); }, 2000));

    // A choice list of the kit without a text of its own says so in general words.
    QObject* currencies = popup(QStringLiteral("choiceSheet"));
    // Emptied from outside, since this sheet otherwise comes with entries.
    currencies->setProperty("choices", QVariantList{});
    QMetaObject::invokeMethod(currencies, "open");
    ASSERT_TRUE(waitUntil([&] { return currencies->property("opened").toBool(); }, 2000));
    line = qml.findShown(QStringLiteral("choiceSheetEmpty"));
    ASSERT_NE(line, nullptr);
    // The language is still Japanese from the step above. This text speaks of items in general,
    // not of subcategories.
    EXPECT_EQ(line->property("text").toString(), QStringLiteral("まだ選べる項目がありません。"));
    qml.pressKey(Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return !currencies->property("visible").toBool(); }, 2000));
}
