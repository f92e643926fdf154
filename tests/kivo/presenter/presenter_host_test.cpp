/*
 * Opens toasts, dialogs, the file picker and the save dialog through AppPresenter in a loaded QML
 * window, then presses, taps or turns the wheel over them. A request call gives back a task while
 * its popup is on screen; the tests find the popup's items by object name, click, and read the
 * answer once the task ends. The presenter is shared by the whole process, so a fresh one is
 * installed before the window loads and replaced with null afterwards. The settle calls let fades
 * and entrances pass, since positions and opacities are read straight from the items.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "cut_at_window_edge.h"
#include "event_loop.h"
#include "destructive_confirm.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/theme/kivo_theme.h"

#include "qml_test_helper.h"
#include "screenshot_path.h"

class PresenterHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        AppPresenter::install(new AppPresenter(nullptr));
        // A failed load is fatal here: googletest then skips the test body, which would otherwise
        // look for items in an empty window, and still runs TearDown.
        ASSERT_TRUE(qml.load(QStringLiteral("qrc:/tests/support/qml/PresenterHarness.qml"))) << qml.errors().toStdString();
    }
    void TearDown() override { AppPresenter::install(nullptr); }
    QmlTestHelper qml;
};

// The same text item is read for both messages, so the second must take the first one's place and
// not queue behind it.
TEST_F(PresenterHostTest, SecondSnackbarReplacesTheFirstAtOnce) {
    ASSERT_TRUE(AppPresenter::instance().hostAttached());
    showAppSnackBar(QStringLiteral("First message"));
    qml.settle(300);
    QQuickItem* text = qml.find(QStringLiteral("appToastText"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->property("text").toString(), QStringLiteral("First message"));
    showAppSnackBar(QStringLiteral("Second message"));
    qml.settle(20);
    EXPECT_EQ(text->property("text").toString(), QStringLiteral("Second message"));
    QQuickItem* toast = qml.find(QStringLiteral("appToast"));
    // Twenty milliseconds in, the opacity must be below 0.9 again. If only the words were swapped,
    // it would still stand at 1.0 from the first toast.
    EXPECT_LT(toast->opacity(), 0.9) << "the new toast fades in";
    qml.settle(300);
    EXPECT_DOUBLE_EQ(toast->opacity(), 1.0);
    EXPECT_TRUE(toast->isVisible());

    qml.click(text);
    // The second toast is about a third of a second old here, so a wait of one second ends well
    // before its four seconds are up: the tap has to be what finishes it.
    EXPECT_TRUE(waitUntil([&] { return !AppPresenter::instance().toastShown(); }, 1000))
        << "a tap fades it out and finishes it";
}

TEST_F(PresenterHostTest, ConfirmClosedByTappingOutsideAnswersFalse) {
    // The task is kept unfinished while the dialog is looked at and pressed; runTask takes it over
    // at the end and gives its answer.
    auto outside = showAppConfirmDialog(QStringLiteral("Delete"), QStringLiteral("Delete this entry?"),
                                        destructiveWith(QStringLiteral("It cannot be restored.")));
    qml.settle(300);
    QQuickItem* card = qml.find(QStringLiteral("dialogCard"));
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(card->isVisible());
    ASSERT_TRUE(qml.saveScreenshot(testScreenshotPath(QStringLiteral("confirm-dialog.png"))));

    // A tap on the card itself keeps the dialog open.
    QTest::mouseClick(qml.window(), Qt::LeftButton, {}, card->mapToScene(QPointF(20, 10)).toPoint());
    qml.settle(100);
    EXPECT_NE(AppPresenter::instance().currentDialog(), nullptr);

    // This press counts as outside only while the card keeps clear of the window's top left
    // corner.
    QTest::mouseClick(qml.window(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_FALSE(runTask(std::move(outside), 3000));

    // The second dialog must answer true, which shows that the false above came from the press
    // outside and is not what each dialog gives.
    auto confirmed = showAppConfirmDialog(QStringLiteral("Delete"), QStringLiteral("Delete this entry?"));
    qml.settle(300);
    qml.click(QStringLiteral("dialogConfirmButton"));
    EXPECT_TRUE(runTask(std::move(confirmed), 3000));
}

// The file picker lists one folder (folders first, files by the filter), shows each
// file's size and date on one line under its name, opens a folder and hands back the
// file tapped; Cancel hands back nothing.
TEST_F(PresenterHostTest, FilePickerListsAFolderAndHandsBackTheTappedFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The folder has to be there before the loop, because QFile does not create missing folders
    // for receipts/taxi.jpg.
    QDir(dir.path()).mkdir(QStringLiteral("receipts"));
    for (const QString& name : {QStringLiteral("lunch.png"), QStringLiteral("notes.txt"), QStringLiteral("receipts/taxi.jpg")}) {
        QFile file(QDir(dir.path()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // 2048 bytes are two kibibytes, so the size on the details line begins with the digit 2
        // that is checked below.
        file.write(QByteArray(2048, 'x'));
    }
    QObject* picker = qml.window()->findChild<QObject*>(QStringLiteral("filePicker"));
    ASSERT_NE(picker, nullptr);
    picker->setProperty("folder", QUrl::fromLocalFile(dir.path()));

    auto pick = AppPresenter::instance().requestFilePick({QStringLiteral("Images (*.png *.jpg)")});
    ASSERT_TRUE(waitUntil([&] { return qml.findShown(QStringLiteral("filePickerRow_lunch.png")) != nullptr; }, 3000));
    // The absence is tested only after the row of lunch.png has shown; before the listing is
    // filled, a missing row would prove nothing.
    EXPECT_EQ(qml.findShown(QStringLiteral("filePickerRow_notes.txt")), nullptr) << "the filter leaves it out";
    QQuickItem* row = qml.findShown(QStringLiteral("filePickerRow_lunch.png"));
    QQuickItem* details = nullptr;
    for (QQuickItem* item : row->findChildren<QQuickItem*>(QStringLiteral("filePickerDetails"))) details = item;
    ASSERT_NE(details, nullptr);
    const QString line = details->property("text").toString();
    EXPECT_TRUE(line.startsWith(u'2') && line.contains(QStringLiteral("  ·  "))) << "size, then date: " << line.toStdString();
    EXPECT_FALSE(details->property("truncated").toBool()) << "size and date fit on their line";
    ASSERT_TRUE(qml.saveScreenshot(testScreenshotPath(QStringLiteral("file-picker.png"))));

    // Opening a folder leaves the pick pending. The same task ends only with the tap on taxi.jpg
    // inside it.
    qml.click(qml.findShown(QStringLiteral("filePickerRow_receipts")));
    ASSERT_TRUE(waitUntil([&] { return qml.findShown(QStringLiteral("filePickerRow_taxi.jpg")) != nullptr; }, 3000));
    qml.click(qml.findShown(QStringLiteral("filePickerRow_taxi.jpg")));
    EXPECT_EQ(runTask(std::move(pick), 3000), QUrl::fromLocalFile(QDir(dir.path()).filePath(QStringLiteral("receipts/taxi.jpg"))));

    auto cancelled = AppPresenter::instance().requestFilePick({});
    ASSERT_TRUE(waitUntil([&] { return qml.findShown(QStringLiteral("filePickerCancel")) != nullptr; }, 3000));
    qml.click(qml.findShown(QStringLiteral("filePickerCancel")));
    // An empty URL is how the caller learns that nothing was picked.
    EXPECT_TRUE(runTask(std::move(cancelled), 3000).isEmpty());
}

// A file that changed between two openings shows its new size, not the one read before.
TEST_F(PresenterHostTest, FilePickerShowsTheSizeAFileHasNow) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = QDir(dir.path()).filePath(QStringLiteral("statement.csv"));
    // The QFile closes when the lambda returns, so the bytes are on disk before the picker looks.
    // A failed ASSERT_TRUE leaves this lambda, not the test around it.
    const auto writeBytes = [&](qsizetype size) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray(size, 'x'));
    };
    // Gives an empty string while the row or its details are missing, which lets the wait below
    // call it over and over until the list is ready.
    const auto shownLine = [&]() -> QString {
        QQuickItem* row = qml.findShown(QStringLiteral("filePickerRow_statement.csv"));
        if (!row) return {};
        const auto details = row->findChildren<QQuickItem*>(QStringLiteral("filePickerDetails"));
        return details.isEmpty() ? QString() : details.first()->property("text").toString();
    };
    const auto sizeText = [&](qsizetype size) {
        return QLocale(QStringLiteral("en")).formattedDataSize(size);
    };
    writeBytes(2048);
    qml.window()->findChild<QObject*>(QStringLiteral("filePicker"))->setProperty("folder", QUrl::fromLocalFile(dir.path()));
    // Both rounds write the same path, first two kibibytes and then three mebibytes. A size
    // remembered by path from the first opening would keep the second wait from ever matching.
    for (const qsizetype size : {qsizetype(2048), qsizetype(3 * 1024 * 1024)}) {
        SCOPED_TRACE(size);
        writeBytes(size);
        auto pick = AppPresenter::instance().requestFilePick({});
        EXPECT_TRUE(waitUntil([&] { return shownLine().startsWith(sizeText(size) + "  ·  "); }, 3000)) << shownLine().toStdString();
        qml.click(qml.findShown(QStringLiteral("filePickerCancel")));
        EXPECT_TRUE(runTask(std::move(pick), 3000).isEmpty());
        // Gives the cancelled picker time to go before the next round asks for a new one.
        qml.settle(50);
    }
}

namespace {

// Opens the file picker on a folder of forty files, turns the mouse wheel four notches
// down over its list, and gives how far the list moved; the picker is then cancelled.
double pickerListScrollAfterFourNotches(QmlTestHelper& qml) {
    QTemporaryDir dir;
    // This function returns a double, and googletest's ASSERT macros compile only in functions
    // returning void; hence the EXPECT checks here and the ADD_FAILURE with an early return
    // further down.
    EXPECT_TRUE(dir.isValid());
    for (int i = 0; i < 40; ++i) {
        // The number is padded to two digits, giving statement-00 to statement-39, so that sorting
        // by name puts statement-00 at the top, where it is in view as soon as the list is filled.
        QFile file(QDir(dir.path()).filePath(QStringLiteral("statement-%1.csv").arg(i, 2, 10, QLatin1Char('0'))));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    }
    qml.window()->findChild<QObject*>(QStringLiteral("filePicker"))->setProperty("folder", QUrl::fromLocalFile(dir.path()));
    auto pick = AppPresenter::instance().requestFilePick({});
    EXPECT_TRUE(waitUntil([&] { return qml.findShown(QStringLiteral("filePickerRow_statement-00.csv")) != nullptr; }, 3000));
    qml.settle(300);
    QQuickItem* list = qml.findShown(QStringLiteral("filePickerList"));
    if (!list) {
        ADD_FAILURE() << "no picker list";
        return 0;
    }
    const QPointF at = list->mapToScene(QPointF(list->width() / 2, list->height() / 2));
    for (int i = 0; i < 4; ++i) {
        // Qt counts wheel turns in eighths of a degree, so 120 is one notch of 15 degrees, and the
        // minus sign turns it down. The pixel delta stays empty and there is no scroll phase, as
        // with a plain mouse wheel.
        QWheelEvent wheel(at, qml.window()->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // sendEvent delivers before it returns, so the event may live on the stack.
        QCoreApplication::sendEvent(qml.window(), &wheel);
        qml.settle(60);
    }
    // The list may still be gliding after the last notch; its position is read once it has come to
    // rest.
    qml.settle(600);
    // The list is freshly opened at its top, so its contentY is itself the distance moved.
    const double moved = list->property("contentY").toDouble();
    qml.click(qml.findShown(QStringLiteral("filePickerCancel")));
    EXPECT_TRUE(runTask(std::move(pick), 3000).isEmpty());
    return moved;
}

}  // namespace

// The mouse wheel over the file picker's list scrolls it, a long folder included.
TEST_F(PresenterHostTest, TheFilePickerScrollsWithTheMouseWheel) {
    // More than 100 over four notches means more than 25 for each on average, too much for a small
    // jitter of the list.
    EXPECT_GT(pickerListScrollAfterFourNotches(qml), 100) << "four turns down";
}

// Over a modal sheet (the import sheet's picker) the wheel still scrolls the picker's
// list, and neither the sheet nor the page below it moves.
TEST(FilePickerOverASheetTest, TheWheelScrollsThePickerNotWhatLiesBelow) {
    AppPresenter::install(new AppPresenter(nullptr));
    {
        // The inner block destroys the window before the presenter is replaced at the end of the
        // test.
        QmlTestHelper qml;
        ASSERT_TRUE(qml.load(QStringLiteral("qrc:/tests/kivo/presenter/PickerOverSheetHarness.qml")))
            << qml.errors().toStdString();
        QObject* sheet = qml.window()->findChild<QObject*>(QStringLiteral("sheetBelow"));
        ASSERT_NE(sheet, nullptr);
        QMetaObject::invokeMethod(sheet, "open");
        ASSERT_TRUE(waitUntil([&] { return qml.findShown(QStringLiteral("sheetScroller")) != nullptr; }, 3000));
        qml.settle(300);
        EXPECT_GT(pickerListScrollAfterFourNotches(qml), 100) << "four turns down";
        // The helper has cancelled the picker but not the sheet, so the sheet's scroller can still
        // be found. Its zero, and the page's, show that none of the four notches went through to
        // them.
        EXPECT_EQ(qml.findShown(QStringLiteral("sheetScroller"))->property("contentY").toDouble(), 0);
        EXPECT_EQ(qml.window()->findChild<QQuickItem*>(QStringLiteral("pageBelow"))->property("contentY").toDouble(), 0);
    }
    AppPresenter::install(nullptr);
}

// The save dialog at the phone's width keeps its buttons inside the window and their
// labels clear of the buttons' ends, in the languages with the longest button texts and
// in both themes.
TEST_F(PresenterHostTest, TheSaveDialogFitsThePhonesWidth) {
    // Language and theme mode belong to singletons that outlive the test. The guard puts them back
    // even when an ASSERT leaves the loop early.
    const auto restore = qScopeGuard([] {
        LocalizationsScope::instance().setAppLanguage(QStringLiteral("en"));
        KivoTheme::instance().setMode(KivoTheme::System);
    });
    for (const char* language : {"es", "fr", "en"}) {
        for (const bool dark : {false, true}) {
            SCOPED_TRACE(std::string(language) + (dark ? " dark" : " light"));
            // Language and mode are set before the dialog is requested, so each of the six rounds
            // opens it with them already in force.
            LocalizationsScope::instance().setAppLanguage(QString::fromLatin1(language));
            KivoTheme::instance().setMode(dark ? KivoTheme::Dark : KivoTheme::Light);
            QString path;
            // The lambda captures nothing: the pointer is a parameter, which the coroutine copies
            // into its own frame. A capture would be gone with the temporary lambda at the end of
            // this statement, while the task is still waiting. The path is declared before the
            // task and so outlives it.
            auto task = [](QString* out) -> QCoro::Task<void> {
                *out = co_await AppPresenter::instance().requestSavePath(QStringLiteral("Dovra_transactions_2025-05-01.csv"));
            }(&path);
            ASSERT_TRUE(waitUntil([&] { return qml.findShown(QStringLiteral("saveFilePickerSave")) != nullptr; }));
            qml.settle(300);
            ASSERT_TRUE(qml.saveScreenshot(testScreenshotPath(
                QStringLiteral("save-dialog-%1-%2.png").arg(QLatin1String(language), dark ? "dark" : "light"))));
            const QStringList cut = itemsCutAtWindowEdge(qml.window()->contentItem(), qml.window()->width());
            EXPECT_TRUE(cut.isEmpty()) << cut.join(QStringLiteral("; ")).toStdString();
            // Each label stands clear of its button's rounded ends.
            for (const char* name : {"saveFilePickerCancel", "saveFilePickerSave"}) {
                QQuickItem* button = qml.findShown(QString::fromLatin1(name));
                ASSERT_TRUE(button) << name;
                QQuickItem* label = button->findChild<QQuickItem*>(QStringLiteral("buttonLabel"));
                ASSERT_TRUE(label) << name;
                const QRectF face = button->mapRectToScene(QRectF(QPointF(), button->size()));
                // The width of the drawn text is used, as the label item itself can be wider than
                // its words. Only left and right are compared, so a height of 1 will do.
                const QRectF words = label->mapRectToScene(QRectF(0, 0, label->property("contentWidth").toReal(), 1));
                // With a button from 100 to 220, for example, the words must lie between 112 and
                // 208.
                EXPECT_GE(words.left() - face.left(), 12) << name;
                EXPECT_GE(face.right() - words.right(), 12) << name;
            }
            qml.click(qml.findShown(QStringLiteral("saveFilePickerSave")));
            ASSERT_TRUE(waitUntil([&] { return !path.isEmpty(); })) << "Save answers with the path";
            qml.settle(300);
        }
    }
}

// The toast shows over the page's bottom button for four seconds: a press there must
// reach the button at once (and still dismiss the toast), not wait for the fade.
TEST(ToastOverBottomButtonTest, PressOnTheToastReachesTheButtonUnderIt) {
    AppPresenter::install(new AppPresenter(nullptr));
    {
        QmlTestHelper qml;
        ASSERT_TRUE(qml.load(QStringLiteral("qrc:/tests/support/qml/ToastOverButtonHarness.qml"))) << qml.errors().toStdString();
        QQuickItem* button = qml.find(QStringLiteral("continueButton"));
        ASSERT_NE(button, nullptr);
        // The signal is named as a string because tapped is looked up at run time through the
        // item's meta-object.
        QSignalSpy presses(button, SIGNAL(tapped()));
        const QPointF centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
        QTest::mouseClick(qml.window(), Qt::LeftButton, {}, centre.toPoint());
        qml.settle(50);
        // This first press, with no toast shown, proves that the point hits the button; otherwise
        // a miss later on could not be blamed on the toast.
        ASSERT_EQ(presses.size(), 1) << "the button alone takes the press";
        showAppSnackBar(QStringLiteral("Copied to the clipboard, and a second line to make it tall"));
        qml.settle(300);
        QQuickItem* toast = qml.find(QStringLiteral("appToast"));
        ASSERT_TRUE(toast->isVisible());
        // contains expects the item's own coordinates, so the scene point is mapped back first.
        // Without this check the next press might simply pass beside the toast.
        ASSERT_TRUE(toast->contains(toast->mapFromScene(centre))) << "the toast covers the button";
        ASSERT_TRUE(qml.saveScreenshot(testScreenshotPath(QStringLiteral("toast-over-continue.png"))));

        QTest::mouseClick(qml.window(), Qt::LeftButton, {}, centre.toPoint());
        qml.settle(50);
        // The count must go from 1 to exactly 2: a swallowed press would leave it at 1, and one
        // delivered twice would make it 3.
        EXPECT_EQ(presses.size(), 2) << "the press on the toast reaches the button";
        EXPECT_TRUE(waitUntil([&] { return !AppPresenter::instance().toastShown(); }, 1000))
            << "the press still dismisses the toast";
    }
    AppPresenter::install(nullptr);
}
