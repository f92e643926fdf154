#include <QFile>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include "app_composition.h"
#include "component/import/import_feature.h"
#include "component/import/import_model.h"
#include "component/import/import_prompt/import_prompt_model.h"
#include "component/import/import_sheet.h"
#include "event_loop.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/theme/kivo_theme.h"
#include "kivo/util/async.h"
#include "platform/file_download/file_download.h"
#include "qml_test_helper.h"
#include "repositories/category_repository.h"
#include "repositories/repository_registry.h"
#include "repositories/wallet_repository.h"
#include "screenshot_path.h"
#include "sync_backend_fixture.h"

namespace {

// The import sheet, its dialogs and the import offer's card in a phone-sized window
// with the presenter's host, against a real backend; the file pick is answered by the
// test, everything else is clicked.
class ImportSheetTest : public SyncBackendTest {
protected:
    void SetUp() override {
        SyncBackendTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        runTask(FFLocalizations::initialize());
        AppPresenter::install(new AppPresenter(nullptr));
        RepositoryRegistry& repos = RepositoryRegistry::instance();
        wallet = runTask(repos.wallet().insert({{"name", "Cash"}, {"user_id", userId}})).id();
        runTask(repos.category().insert({{"title", "Food"}, {"type", "Expense"}, {"user_id", userId}, {"wallet_id", wallet}}));
        ASSERT_TRUE(window.load(QStringLiteral("qrc:/tests/support/qml/PopupHarness.qml"))) << window.errors().toStdString();
    }

    void TearDown() override {
        LocalizationsScope::instance().setAppLanguage(QStringLiteral("en"));
        KivoTheme::instance().setMode(KivoTheme::Light);
        AppPresenter::install(nullptr);
        SyncBackendTest::TearDown();
    }

    void look(const QString& language, bool dark) {
        LocalizationsScope::instance().setAppLanguage(language);
        KivoTheme::instance().setMode(dark ? KivoTheme::Dark : KivoTheme::Light);
    }

    void shot(const QString& name) {
        window.settle(700);
        EXPECT_TRUE(window.saveScreenshot(testScreenshotPath(QStringLiteral("import/%1_%2.png")
                                                                 .arg(name, LocalizationsScope::instance().languageCode()))));
    }

    // Opens the sheet; `closed` turns true when it has gone.
    void openSheet() {
        closed = false;
        startTask(showSheetUntilClosed(), "[test]");
    }
    // A member, not a lambda: the sheet outlives the call that opens it.
    // A sheet that ends after the test writes nothing into the test that has gone.
    QCoro::Task<void> showSheetUntilClosed() {
        QPointer<QObject> testAlive = &lifetime;
        co_await showImportSheet(window.window());
        if (testAlive) closed = true;
    }

    // Clicks the item once it shows and, for a button, is enabled (the sheet may still be
    // moving in).
    bool clickWhenReady(const QString& name) {
        QQuickItem* item = nullptr;
        if (!waitUntil([&] {
                item = window.findShown(name);
                const QVariant enabled = item ? item->property("enabledAction") : QVariant();
                return item && (!enabled.isValid() || enabled.toBool());
            }, 10000))
            return false;
        // A tap while the sheet still slides in could land beside it and close it: wait
        // until the item stands still.
        QPointF at(-1, -1);
        const bool still = waitUntil([&] {
            const QPointF now = item->mapToScene(QPointF(0, 0));
            const bool same = now == at;
            at = now;
            window.settle(100);
            return same;
        }, 5000);
        window.click(item);
        return still;
    }

    QString csvFile(const QByteArray& rows) {
        const QString path = QDir(root()).filePath("bank.csv");
        QFile out(path);
        out.open(QIODevice::WriteOnly);
        out.write("item,amount,date (dd/mm/yyyy),category_title\n" + rows);
        return path;
    }

    QmlTestHelper window;
    qint64 wallet = 0;
    bool closed = false;
    QObject lifetime;
};

TEST_F(ImportSheetTest, ASheetImportAsksShowsItsProgressClosesAndTellsTheSummaryInEnglishAndIndonesianDark) {
    for (const auto& [language, dark] : {std::pair{"en", false}, std::pair{"id", true}}) {
        SCOPED_TRACE(language);
        look(QString::fromLatin1(language), dark);
        openSheet();
        // The wallet is chosen by itself: the button becomes enabled without a tap.
        ASSERT_TRUE(waitUntil([&] {
            QQuickItem* button = window.findShown("importConfirm");
            return button && button->property("enabledAction").toBool();
        }, 10000));
        shot("import_sheet");
        ASSERT_TRUE(clickWhenReady("importConfirm"));
        ASSERT_TRUE(waitUntil([] { return AppPresenter::instance().filePickOpen(); }, 10000));
        AppPresenter::instance().finishFilePick(
            QUrl::fromLocalFile(csvFile("Tea,2,05/03/2024,Food\nCoffee,3,06/03/2024,Food\nTrain,9,06/03/2024,Travel\n")));
        ASSERT_TRUE(waitUntil([&] { return window.findShown("alertConfirmImport") != nullptr; }, 10000));
        shot("confirm_dialog");
        // The writes are slow this once, so the progress dialog is seen; a tap beside it
        // does not close it.
        injectFault({{"path", "/rest/v1/input"}, {"method", "POST"}, {"delay_ms", 2500}, {"times", 1}});
        ASSERT_TRUE(clickWhenReady("alertConfirmImportConfirm"));
        ASSERT_TRUE(waitUntil([&] { return window.findShown("importingCsvDialog") != nullptr; }, 10000));
        QTest::mouseClick(window.window(), Qt::LeftButton, {}, QPoint(4, 200));
        shot("progress_dialog");
        EXPECT_NE(window.findShown("importingCsvDialog"), nullptr) << "a tap beside the progress dialog closed it";
        ASSERT_TRUE(waitUntil([&] { return closed; }, 20000));
        EXPECT_EQ(window.findShown("importingCsvDialog"), nullptr);
        EXPECT_TRUE(AppPresenter::instance().toastMessage().contains(QLatin1String("2"))) << AppPresenter::instance().toastMessage().toStdString();
        shot("summary");
        AppPresenter::instance().dismissToast(AppPresenter::instance().toastId());
    }
    EXPECT_EQ(backendRows(QStringLiteral("input?wallet_id=eq.%1").arg(wallet)).size(), 4);
}

// The template card saves the backend's template; a file of no rows shows its alert;
// Escape leaves the sheet without importing.
TEST_F(ImportSheetTest, TheTemplateSavesAnEmptyFileShowsItsAlertAndEscapeClosesTheSheet) {
    RecordingFileDownload download(QDir(root()).filePath("template"));
    FileDownload::install(&download);
    look(QStringLiteral("id"), true);
    openSheet();
    // The sheet grows once the wallets have come; the card is tapped where it ends up.
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem* button = window.findShown("importConfirm");
        return button && button->property("enabledAction").toBool();
    }, 10000));
    ASSERT_TRUE(clickWhenReady("importTemplateCard"));
    ASSERT_TRUE(waitUntil([&] { return download.saved().size() == 1; }, 10000));
    ASSERT_EQ(download.suggestedNames().size(), 1);
    EXPECT_TRUE(download.suggestedNames()[0].startsWith("Dovra_import_csv_template"));
    EXPECT_TRUE(download.saved()[0].bytes.contains("item,amount,date (dd/mm/yyyy),category_title"));
    FileDownload::install(nullptr);
    ASSERT_TRUE(clickWhenReady("importConfirm"));
    ASSERT_TRUE(waitUntil([] { return AppPresenter::instance().filePickOpen(); }, 10000));
    AppPresenter::instance().finishFilePick(QUrl::fromLocalFile(csvFile("")));
    ASSERT_TRUE(waitUntil([&] { return window.findShown("alertInformationDialog") != nullptr; }, 10000));
    shot("empty_file_alert");
    // A tap beside the card closes the alert; the sheet stays for another attempt.
    QTest::mouseClick(window.window(), Qt::LeftButton, {}, QPoint(4, 120));
    ASSERT_TRUE(waitUntil([&] { return window.findShown("alertInformationDialog") == nullptr; }, 5000));
    window.settle(300);
    EXPECT_FALSE(closed);
    QTest::keyClick(window.window(), Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return closed; }, 5000));
    EXPECT_TRUE(backendRows(QStringLiteral("input?wallet_id=eq.%1").arg(wallet)).isEmpty());
}

// The home page's import offer, as the app wires it: Skip only closes the card; Import
// now closes it and then opens the sheet, never under the card.
TEST_F(ImportSheetTest, TheImportOfferSkipsOrLeadsToTheSheetAfterItClosed) {
    installAppWiring();
    ImportFeature::install(nullptr);
    for (const auto& [language, dark] : {std::pair{"en", false}, std::pair{"id", true}}) {
        SCOPED_TRACE(language);
        look(QString::fromLatin1(language), dark);
        bool cardDone = false;
        auto offer = [&]() -> QCoro::Task<void> {
            co_await ImportFeature::instance().offerImport();
            cardDone = true;
        };
        startTask(offer(), "[test]");
        ASSERT_TRUE(waitUntil([&] { return window.findShown("importPromptCard") != nullptr; }, 5000));
        shot("import_prompt");
        ASSERT_TRUE(clickWhenReady("importPromptSkip"));
        ASSERT_TRUE(waitUntil([&] { return cardDone; }, 5000));
        window.settle(300);
        EXPECT_EQ(window.findShown("importConfirm"), nullptr);
    }
    bool cardDone = false;
    auto offer = [&]() -> QCoro::Task<void> {
        co_await showImportPromptCard();
        cardDone = true;
    };
    startTask(offer(), "[test]");
    ASSERT_TRUE(clickWhenReady("importPromptImportNow"));
    ASSERT_TRUE(waitUntil([&] { return cardDone; }, 5000));
    ASSERT_TRUE(waitUntil([&] { return window.findShown("importConfirm") != nullptr; }, 5000));
    EXPECT_EQ(window.findShown("importPromptCard"), nullptr);
    QTest::keyClick(window.window(), Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return window.findShown("importConfirm") == nullptr; }, 5000));
}

}  // namespace
