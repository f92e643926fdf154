/*
 * Tests the CSV export from the chosen wallet and range to the saved file, first on the model and
 * then through the sheet. _confirmExport() checks the range, reads the rows, asks the download for
 * a path and, once saved, signals `exported` and shows a toast. The recording download notes each
 * suggested file name, so an empty list proves that no save dialog was asked for. Download,
 * presenter, language and theme are process-wide, and the tests put them back.
 */
#include <QFile>
#include <gtest/gtest.h>

#include "component/export/export_model.h"
#include "component/export/export_sheet.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/theme/kivo_theme.h"
#include "qml_test_helper.h"
#include "screenshot_path.h"
#include "event_loop.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/async.h"
#include "platform/file_download/file_download.h"
#include "repositories/category_repository.h"
#include "repositories/input_repository.h"
#include "repositories/repository_registry.h"
#include "repositories/wallet_repository.h"
#include "sync_backend_fixture.h"

namespace {

// The export sheet's model against a real backend: a wallet with rows either side of a
// range, saved through the recording download, whose save dialog the test answers.
class ExportModelTest : public SyncBackendTest {
protected:
    RepositoryRegistry& repos() { return RepositoryRegistry::instance(); }

    void SetUp() override {
        SyncBackendTest::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function. Without this
        // check the code below would go on to use repositories that were never set up.
        if (IsSkipped() || HasFatalFailure()) return;
        AppPresenter::install(new AppPresenter(nullptr));
        // The fixture's own member is installed by address, so TearDown has to uninstall it before
        // the member is destroyed.
        FileDownload::install(&download);
        savePath = QDir(root()).filePath("export.csv");
        download.answerWith(savePath);
        wallet = runTask(repos().wallet().insert({{"name", "Cash"}, {"user_id", userId}})).id();
        emptyWallet = runTask(repos().wallet().insert({{"name", "Empty"}, {"user_id", userId}})).id();
        const qint64 category = runTask(repos().category().insert(
            {{"title", "Food"}, {"type", "Expense"}, {"user_id", userId}, {"wallet_id", wallet}})).id();
        // The rows stand close around the range 15 May to 14 June: half an hour before it, on its
        // first moment, in the evening of its last day, and on the midnight just after it.
        for (const auto& [item, date] : std::vector<std::pair<QString, QString>>{
                 {"before", "2024-05-14T23:30:00"},
                 {"first", "2024-05-15T00:00:00"},
                 {"last evening", "2024-06-14T18:00:00"},
                 {"after", "2024-06-15T00:00:00"}}) {
            runTask(repos().input().insertConfirmed({{"item", item}, {"amount", 5}, {"wallet_id", wallet}, {"user_id", userId},
                                            {"date", date}, {"category_id", category}}));
        }
    }

    void TearDown() override {
        FileDownload::install(nullptr);
        AppPresenter::install(nullptr);
        SyncBackendTest::TearDown();
    }

    QString savedText() {
        QFile file(savePath);
        // A file that was not written reads as empty text, so the checks for expected rows fail.
        if (!file.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(file.readAll());
    }

    RecordingFileDownload download;
    QString savePath;
    qint64 wallet = 0;
    qint64 emptyWallet = 0;
};

TEST_F(ExportModelTest, AnIncompleteRangeShowsItsErrorAndReadsNothingUntilAPickClearsIt) {
    ExportModel model;
    model.setSelectedWalletId(wallet);
    model.chooseType(ExportModel::kDateRange);
    model.pickStartDate(2024, 6, 1);
    model.pickEndDate(2024, 6, 30);
    // 1 July lies after the chosen end of 30 June. The range becomes incomplete, which is what
    // makes the confirm below show the error.
    model.pickStartDate(2024, 7, 1);  // after the end: the end goes
    EXPECT_FALSE(model.endDate().isValid());
    runTask(model._confirmExport());
    EXPECT_TRUE(model.showRangeError());
    EXPECT_TRUE(download.suggestedNames().isEmpty());
    // Picking the missing date clears the error at once, without another confirm.
    model.pickEndDate(2024, 7, 2);
    EXPECT_FALSE(model.showRangeError());
    // The end picker never opens before the start.
    EXPECT_EQ(model.endPickerFirst(), QDateTime(QDate(2024, 7, 1), QTime(0, 0)));
}

TEST_F(ExportModelTest, ARangeSavesItsWholeDaysAndClosesTheSheetWithTheMessage) {
    ExportModel model;
    int exported = 0;
    QObject::connect(&model, &ExportModel::exported, [&] { ++exported; });
    model.setSelectedWalletId(wallet);
    model.chooseType(ExportModel::kDateRange);
    model.pickStartDate(2024, 5, 15);
    // The end is picked as a day but counts to its last moment. A range that stopped at 14 June
    // 00:00 would lose "last evening", and one that took in the next midnight would let "after"
    // through.
    model.pickEndDate(2024, 6, 14);
    runTask(model._confirmExport());
    ASSERT_EQ(download.suggestedNames().size(), 1);
    EXPECT_TRUE(download.suggestedNames().first().startsWith("dovra_"));
    const QString text = savedText();
    // Item, amount with a decimal, and the date with the day first. The item names are unlike any
    // other text in the file, so the checks below can search for them alone.
    EXPECT_TRUE(text.contains("first,5.0,15/05/2024")) << text.toStdString();
    EXPECT_TRUE(text.contains("last evening,5.0,14/06/2024")) << text.toStdString();
    EXPECT_FALSE(text.contains("before")) << text.toStdString();
    EXPECT_FALSE(text.contains("after")) << text.toStdString();
    EXPECT_EQ(exported, 1);
    EXPECT_EQ(AppPresenter::instance().toastMessage(), "Your CSV file download has been completed.");
    // The model has to be free again after the save, or the sheet could not be used for another
    // one.
    EXPECT_FALSE(model.busy());
}

TEST_F(ExportModelTest, ACancelledSaveKeepsTheSheetAndAnEmptyWalletGetsTheNoticeWithoutADialog) {
    ExportModel model;
    int exported = 0;
    QObject::connect(&model, &ExportModel::exported, [&] { ++exported; });
    model.setSelectedWalletId(wallet);
    // An empty path is how the recording download plays a cancelled dialog: a name was suggested,
    // but nothing is exported and no toast appears.
    download.answerWith(QString());
    runTask(model._confirmExport());
    EXPECT_EQ(download.suggestedNames().size(), 1);
    EXPECT_EQ(exported, 0);
    EXPECT_TRUE(AppPresenter::instance().toastMessage().isEmpty());

    model.setSelectedWalletId(emptyWallet);
    bool done = false;
    // Started in the background and not with runTask, because the confirm waits for the notice to
    // be closed. Running it to its end here would never get to the dismiss() below.
    auto run = [&]() -> QCoro::Task<void> {
        co_await model._confirmExport();
        done = true;
    };
    startTask(run(), "[test]");
    ASSERT_TRUE(waitUntil([] { return AppPresenter::instance().currentDialog() != nullptr; }, 15000));
    EXPECT_EQ(AppPresenter::instance().currentDialog()->title(), "There is no data in the selected wallet yet!");
    // Still the one name from the cancelled save above: the empty wallet asked for no save dialog.
    EXPECT_EQ(download.suggestedNames().size(), 1);
    AppPresenter::instance().currentDialog()->dismiss();
    ASSERT_TRUE(waitUntil([&] { return done; }));
    EXPECT_EQ(exported, 0);
}

// The sheet itself over a phone-sized window: Confirm on an empty range shows the error.
// Whether the item is shown inside the window and has not moved for a moment: the sheet
// slides in and grows, and a tap while it moves lands where the item was.
bool standsStillInside(QmlTestHelper& window, const QString& name) {
    QQuickItem* item = window.findShown(name);
    if (!item) return false;
    const QPointF before = item->mapToScene({0, 0});
    window.settle(100);
    // Looked up again and not reused, since the item may be gone or hidden after the pause.
    item = window.findShown(name);
    if (!item) return false;
    const QPointF after = item->mapToScene({0, 0});
    // Both edges count: the top must not be above the window nor the bottom below it, so an item
    // that rests half outside is refused as well.
    return before == after && after.y() >= 0 && after.y() + item->height() <= window.window()->height();
}

TEST_F(ExportModelTest, TheSheetShowsTheRangeErrorInEnglishAndIndonesianDark) {
    runTask(FFLocalizations::initialize());
    QmlTestHelper window;
    ASSERT_TRUE(window.load(QStringLiteral("qrc:/tests/support/qml/PopupHarness.qml"))) << window.errors().toStdString();
    bool closed = false;
    auto open = [&]() -> QCoro::Task<void> {
        co_await showExportSheet(window.window());
        // Set only when the sheet has closed, because showExportSheet() does not finish before
        // that.
        closed = true;
    };
    startTask(open(), "[test]");
    ASSERT_TRUE(waitUntil([&] { return standsStillInside(window, "exportDateRange"); }, 10000));
    window.click(window.findShown("exportDateRange"));
    window.settle(200);
    ASSERT_TRUE(waitUntil([&] { return window.findShown("exportConfirm")->property("enabledAction").toBool(); }, 10000));
    // The sheet grows its date fields after the range is chosen; a click while it still
    // moves can miss, so the tap is repeated until the error shows.
    bool errorShown = false;
    // Stops at the first tap that brings up the error. Each of the five tries waits for the button
    // to rest, taps, and gives the error three seconds to appear.
    for (int attempt = 0; attempt < 5 && !errorShown; ++attempt) {
        ASSERT_TRUE(waitUntil([&] { return standsStillInside(window, "exportConfirm"); }, 10000));
        window.click(window.findShown("exportConfirm"));
        errorShown = waitUntil([&] { return window.findShown("exportRangeError") != nullptr; }, 3000);
    }
    ASSERT_TRUE(errorShown);
    // The same open sheet is switched each time, so the error has to survive a change of language
    // and theme and be translated in place.
    for (const auto& [lang, mode] : {std::pair{"en", KivoTheme::Light}, std::pair{"id", KivoTheme::Dark}}) {
        LocalizationsScope::instance().setAppLanguage(QString::fromLatin1(lang));
        KivoTheme::instance().setMode(mode);
        window.settle(300);
        EXPECT_TRUE(window.saveScreenshot(testScreenshotPath(QStringLiteral("export/range_error_") + lang + QStringLiteral(".png"))));
    }
    LocalizationsScope::instance().setAppLanguage(QStringLiteral("en"));
    KivoTheme::instance().setMode(KivoTheme::Light);
    EXPECT_TRUE(download.suggestedNames().isEmpty());
    // Closes the sheet and lets the coroutine finish. It refers to `window` and `closed`, so it
    // must be done before these locals go.
    QTest::keyClick(window.window(), Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return closed; }, 5000));
}

}  // namespace
