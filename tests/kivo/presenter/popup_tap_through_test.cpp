#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "event_loop.h"
#include "kivo/presenter/app_presenter.h"
#include "qml_test_helper.h"
#include "screenshot_path.h"

// Real mouse presses on every kind of popup the presenter opens, over a page whose whole
// face reacts to a tap: the popup's own choice happens, and nothing reaches the page,
// neither on a choice, nor on the popup's blank parts, nor beside a modal popup.
namespace {

// Each keeps its task's result where the test reads it (no coroutine lambda outlives its
// captures this way).
template <typename T>
QCoro::Task<void> storeInto(T* out, QCoro::Task<T> task) {
    *out = co_await std::move(task);
}
QCoro::Task<void> markWhenDone(bool* done, QCoro::Task<void> task) {
    co_await std::move(task);
    *done = true;
}

class PopupTapThroughTest : public ::testing::Test {
protected:
    void SetUp() override {
        AppPresenter::install(new AppPresenter(nullptr));
        ASSERT_TRUE(qml.load(QStringLiteral("qrc:/tests/kivo/presenter/TapThroughHarness.qml"))) << qml.errors().toStdString();
        QFile file(QDir(dir.path()).filePath(QStringLiteral("receipt.csv")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("a,b\n");
        qml.window()->findChild<QObject*>(QStringLiteral("filePicker"))->setProperty("folder", QUrl::fromLocalFile(dir.path()));
    }
    void TearDown() override { AppPresenter::install(nullptr); }

    int rowTaps() const { return qml.window()->property("rowTaps").toInt(); }
    QString picked() const { return qml.window()->property("picked").toString(); }
    void openSheet(const char* name) {
        QObject* sheet = qml.window()->property("popups").toMap().value(QString::fromLatin1(name)).value<QObject*>();
        QMetaObject::invokeMethod(sheet, "open");
    }
    // A left click at the middle of the shown item, as the mouse gives it to the window.
    bool pressOn(const QString& name) {
        QQuickItem* item = nullptr;
        if (!waitUntil([&] { return (item = qml.findShown(name)) != nullptr; }, 3000)) return false;
        qml.settle(300);  // the popup's entrance is over
        const QPoint at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        QTest::mouseClick(qml.window(), Qt::LeftButton, {}, at);
        qml.settle(300);
        return true;
    }

    QTemporaryDir dir;
    QmlTestHelper qml;
};

TEST_F(PopupTapThroughTest, APressOnAnyPopupNeverReachesThePageBelow) {
    AppPresenter& presenter = AppPresenter::instance();
    struct Case {
        const char* kind;
        std::function<void()> open;
        QString blank;  // a part of the popup that is no control ("" when it has none)
        QString choice;
        std::function<bool()> chosen;
    };
    bool confirmed = false;
    bool noticed = false;
    QVariant viewResult;
    int source = -2;
    QUrl file;
    QString savePath;
    std::vector<QCoro::Task<void>> running;
    const QUrl view(QStringLiteral("qrc:/tests/kivo/presenter/TapRowView.qml"));
    const QList<Case> cases = {
        {"confirm dialog", [&] { running.push_back(storeInto(&confirmed, showAppConfirmDialog("Delete", "Delete it?"))); },
         "dialogTitle", "dialogConfirmButton", [&] { return confirmed; }},
        {"notice dialog", [&] { running.push_back(markWhenDone(&noticed, showAppNoticeDialog("Saved", "It is kept."))); },
         "dialogMessage", "dialogNoticeButton", [&] { return noticed; }},
        {"view dialog", [&] { running.push_back(storeInto(&viewResult, presenter.openView(view, new QObject))); },
         "", "viewRow", [&] { return viewResult == QVariant("row"); }},
        {"sheet", [&] { openSheet("sheet"); }, "sheetTitle", "sheetRow", [&] { return picked() == "sheet"; }},
        {"choice sheet", [&] { openSheet("choiceSheet"); }, "sheetTitle", "choice_JPY", [&] { return picked() == "JPY"; }},
        {"photo source sheet",
         [&] {
             running.push_back(storeInto(&source, presenter.requestSourceChoice(
                                                     {{"title", "Add a photo"}, {"photoGallery", "Gallery"}, {"camera", "Camera"}})));
         },
         "", "sourceCamera", [&] { return source == 1; }},
        {"file picker", [&] { running.push_back(storeInto(&file, presenter.requestFilePick({"CSV (*.csv)"}))); },
         "filePickerFolder", "filePickerRow_receipt.csv", [&] { return file.fileName() == "receipt.csv"; }},
        {"save dialog", [&] { running.push_back(storeInto(&savePath, presenter.requestSavePath("card.png"))); },
         "", "saveFilePickerSave", [&] { return savePath.endsWith("/card.png"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        c.open();
        if (!c.blank.isEmpty()) {
            ASSERT_TRUE(pressOn(c.blank));
            EXPECT_EQ(rowTaps(), 0) << "a press on the popup's blank part";
            EXPECT_FALSE(c.chosen());
        }
        ASSERT_TRUE(pressOn(c.choice));
        EXPECT_TRUE(waitUntil(c.chosen, 3000)) << "the popup's own choice";
        EXPECT_EQ(rowTaps(), 0) << "the choice also tapped the page below";
        qml.settle(300);
    }
    EXPECT_EQ(presenter.openDialogCount(), 0);
    EXPECT_EQ(presenter.currentView(), nullptr);

    // Beside a modal sheet the press closes it and goes no further.
    openSheet("choiceSheet");
    qml.settle(400);
    QTest::mouseClick(qml.window(), Qt::LeftButton, {}, QPoint(195, 40));
    qml.settle(400);
    EXPECT_EQ(qml.findShown("choice_JPY"), nullptr) << "closed by the press beside it";
    EXPECT_EQ(rowTaps(), 0);

    // Nothing open: the page itself still takes the tap.
    QTest::mouseClick(qml.window(), Qt::LeftButton, {}, QPoint(195, 400));
    EXPECT_TRUE(waitUntil([&] { return rowTaps() == 1; }, 2000));
}

}  // namespace
