#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>

#include "app_pages/onboarding/on_boarding_add_image/on_boarding_add_image_widget_state.h"
#include "app_pages/onboarding/on_boarding_add_image/receipt_picture.h"
#include "kivo/animations/animation_info.h"
#include "component/category/uncategorised_category_selection/uncategorised_sheet_presenter.h"
#include "kivo/theme/kivo_theme.h"
#include "l10n/app_strings.h"
#include "l10n/onboarding_entry_strings.h"
#include "l10n/onboarding_receipt_strings.h"
#include "onboarding_fixture.h"
#include "platform/build_settings/build_settings.h"
#include "platform/media_picker/media_picker.h"

// The receipt-photo step of the older onboarding on the router's page stack against
// dovra-backend with the local database synced: a registered receipt read and saved row
// by row, the Uncategorised question, the result, Retry and Continue; failed reads and
// writes; which files count as receipts.
namespace {

QByteArray picture(const char* format, Qt::GlobalColor colour) {
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 80);
    return bytes;
}

// Qt writes no GIF: a one-pixel GIF made by hand, its colour table varied by `shade`.
QByteArray gif(char shade) {
    QByteArray bytes = QByteArray::fromHex("4749463839610100010080000000000000ffffff21f90401000000002c00000000010001000002024401003b");
    bytes[13] = shade;
    return bytes;
}

TEST(ReceiptPictureTest, TheContentDecidesAndNamesTheStoredType) {
    const struct {
        const char* format;  // nullptr: not a picture
        const char* path;
        const char* stored;  // nullptr: refused
    } cases[] = {
        {"PNG", "u/1.png", "u/1.png"},
        {"PNG", "u/1.jpg", "u/1.png"},
        {"JPEG", "u.v/2.receipt", "u.v/2.jpg"},
        {"GIF", "u/3.tar.gz", "u/3.gif"},
        {nullptr, "u/4.png", nullptr},
    };
    for (const auto& c : cases) {
        SelectedFile file;
        file.storagePath = QString::fromLatin1(c.path);
        file.bytes = !c.format ? QByteArray("Milk 3.50\nBread 2.00\n")
                     : qstrcmp(c.format, "GIF") == 0 ? gif('\x10')
                                                     : picture(c.format, Qt::red);
        const std::optional<SelectedFile> receipt = ReceiptPicture::checked(file);
        ASSERT_EQ(receipt.has_value(), c.stored != nullptr) << c.path;
        if (receipt) {
            EXPECT_EQ(receipt->storagePath, QString::fromLatin1(c.stored));
            EXPECT_EQ(receipt->bytes, file.bytes);
        }
    }
}

class OnboardingReceiptStepTest : public OnboardingTest {
protected:
    void SetUp() override {
        OnboardingTest::SetUp();
        if (IsSkipped()) return;
        LocalizationsScope::instance().setAppLanguage("en");
        MediaPicker::install(std::make_unique<FileDialogMediaPicker>());
        // Learning from a pick is settled: no consent question after it.
        FFAppState::instance().setDovraMemoryDecided(true);
        uncategorised = newCategory(wallet, "Uncategorised", "Expense");
        // The main currency differs from the wallet's (USD, "$"): the cards show the wallet's.
        CurrencyDataStruct main;
        main.code = "JPY";
        main.symbol = "¥";
        FFAppState::instance().setCurrency(main);
    }
    void TearDown() override {
        MediaPicker::install(nullptr);
        LocalizationsScope::instance().setAppLanguage("en");
        OnboardingTest::TearDown();
    }
    QString shotFolder() const override { return QStringLiteral("onboarding_receipt"); }

    OnBoardingAddImageWidgetState* step() {
        return qobject_cast<OnBoardingAddImageWidgetState*>(
            item("onBoardingAddImagePage")->property("pageState").value<QObject*>());
    }
    void openStep() {
        router->pushNamed("OnBoardingAddImage");
        ASSERT_TRUE(reaches("OnBoardingAddImage"));
        ui->settle(2300);  // the opening loads; the camera button has come in
    }
    void registerReceipt(const QByteArray& bytes, const QStringList& lines) {
        const HttpResult r = http->admin("POST", "/admin/v1/receipts",
                                         {{"image_base64", QString::fromLatin1(bytes.toBase64())},
                                          {"lines", QJsonArray::fromStringList(lines)}},
                                         kAdminToken);
        ASSERT_EQ(r.status / 100, 2) << r.body.toStdString();
    }
    // Taps the camera button and picks the file `name` holding `bytes` from the library;
    // an empty name backs out of the source sheet.
    void scan(const QByteArray& bytes, const QString& name) {
        // The camera button is tapped once its row has come in.
        QObject* row = item("receiptScanRow")->property("item").value<QObject*>();
        ASSERT_TRUE(row);
        ASSERT_TRUE(waitUntil([&] {
            auto* controller = row->property("controller").value<KivoAnimationController*>();
            return controller && !controller->running() && controller->value() == 1;
        }));
        tap("receiptScanButton");
        AppPresenter& presenter = AppPresenter::instance();
        ASSERT_TRUE(waitUntil([&] { return presenter.sourceSheetOpen(); }));
        if (name.isEmpty()) {
            presenter.finishSourceSheet(-1);
            return;
        }
        const QString path = QDir(root()).filePath(name);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        presenter.finishSourceSheet(0);
        ASSERT_TRUE(waitUntil([&] { return presenter.filePickOpen(); }));
        presenter.finishFilePick(QUrl::fromLocalFile(path));
    }
    // Waits for the scan to end, answering each Uncategorised question with `answer`.
    bool scanEnds(const std::function<bool(UncategorisedCategorySelectionWidgetState&)>& answer = {}, int ms = 20000) {
        const bool ended = waitUntil([&] {
            answerQuestions(answer);
            return !step()->scanning();
        }, ms);
        auto* sheet = UncategorisedSheetPresenter::instance().current();
        if (!ended) {
            QStringList offered;
            if (sheet) for (const auto& c : sheet->offered()) offered << c.title();
            std::printf("scan still running: analysing %d, sheet %d, dialog '%s', toast '%s' chosen %d err %s offered %s answered %d\n", step()->isAnalysing(),
                        sheet && !sheet->isClosed(), qPrintable(noticeTitle()), qPrintable(toast()), sheet && sheet->selectionMade(), sheet ? qPrintable(sheet->errorText()) : "", qPrintable(offered.join(',')), int(answeredItems.size()));
        }
        return ended;
    }
    // Answers an Uncategorised question that is open and not answered yet.
    // `answer` says whether it could answer yet.
    void answerQuestions(const std::function<bool(UncategorisedCategorySelectionWidgetState&)>& answer = {}) {
        auto* sheet = UncategorisedSheetPresenter::instance().current();
        if (!sheet || sheet->isClosed() || sheet->property("answered").toBool()) return;
        if (!answer) sheet->keepUncategorised();
        else if (!answer(*sheet)) return;
        sheet->setProperty("answered", true);
        answeredItems << sheet->item();
    }
    QString noticeTitle() {
        DialogRequest* dialog = AppPresenter::instance().currentDialog();
        return dialog ? dialog->title() : QString();
    }
    QJsonArray savedRows() {
        return backendRows("input?order=id&user_id=eq." + userId + "&wallet_id=eq." + QString::number(wallet));
    }
    qint64 uncategorised = 0;
    // The items asked about, in order.
    QStringList answeredItems;
};

// Two printed lines become two rows (one asked about, its pick stored) and two cards
// with the wallet's symbol; Retry brings the camera back and keeps the rows; Continue
// goes on to the reminder step; back never leaves the step.
TEST_F(OnboardingReceiptStepTest, ARegisteredReceiptIsSavedRowByRowAndShown) {
    const QByteArray receipt = picture("PNG", Qt::white);
    registerReceipt(receipt, {"Zorblax 3.50", "Quibble 2.25"});
    openStep();
    EXPECT_EQ(analyticsEvents("screen_view").last(), "OnBoardingAddImage");
    EXPECT_EQ(item("receiptIdleBubble")->property("text").toString(), "Upload a receipt and I’ll analyze and add it for you!");
    shot("receipt_step_idle");
    key(Qt::Key_Escape);
    EXPECT_EQ(topRoute(), "OnBoardingAddImage") << "not left backwards";

    // The file's name says JPEG; its content is a PNG, and so is what is stored.
    scan(receipt, "receipt.jpg");
    // Both lines fit no category: the first is moved to Food, the second kept.
    ASSERT_TRUE(scanEnds([&](UncategorisedCategorySelectionWidgetState& sheet) {
        if (!answeredItems.isEmpty()) {
            sheet.keepUncategorised();
            return true;
        }
        const QList<CategoryDataStruct>& offered = sheet.offered();
        for (int i = 0; i < offered.size(); ++i) {
            if (offered[i].title() != "Food") continue;
            sheet.chooseCategory(i);
            return true;
        }
        return false;  // the wallet's categories are still being read
    }));
    ASSERT_TRUE(step()->resultShown());
    EXPECT_FALSE(step()->isAnalysing());
    const QJsonArray rows = savedRows();
    ASSERT_EQ(rows.size(), 2);
    const QString url = step()->uploadedImageUrl();
    EXPECT_TRUE(url.contains("/input-image/" + userId + "/") && url.endsWith(".png")) << url.toStdString();
    EXPECT_EQ(rows[0].toObject()["item"].toString().toLower(), "zorblax");
    EXPECT_DOUBLE_EQ(rows[0].toObject()["amount"].toDouble(), 3.5);
    EXPECT_DOUBLE_EQ(rows[1].toObject()["amount"].toDouble(), 2.25);
    for (const QJsonValue& row : rows) {
        EXPECT_EQ(row.toObject()["image_url"].toString(), url);
        EXPECT_FALSE(row.toObject()["is_onboarding"].toBool()) << "kept, not a demonstration";
        EXPECT_TRUE(row.toObject()["message_in"].isNull());
    }
    EXPECT_EQ(answeredItems, (QStringList{rows[0].toObject()["item"].toString(), rows[1].toObject()["item"].toString()}))
        << "one question a row, in order";
    EXPECT_EQ(rows[0].toObject()["category_id"].toInteger(), food) << "the category picked is stored on its row";
    EXPECT_EQ(rows[1].toObject()["category_id"].toInteger(), uncategorised);
    EXPECT_EQ(step()->writtenIds(), (QList<qint64>{rows[0].toObject()["id"].toInteger(), rows[1].toObject()["id"].toInteger()}));
    EXPECT_EQ(step()->shownCount(), 2);
    EXPECT_EQ(HapticFeedback::instance().count(HapticFeedback::Impact::Light), 1);
    ASSERT_TRUE(waitUntil([&] { return !step()->resultLoading(); }));
    const QVariantList cards = step()->resultRows();
    ASSERT_EQ(cards.size(), 2);
    EXPECT_EQ(cards[0].toMap()["header"].toString(), "Recorded: Expense");
    EXPECT_TRUE(cards[0].toMap()["amount"].toString().startsWith("$")) << cards[0].toMap()["amount"].toString().toStdString();
    EXPECT_EQ(cards[0].toMap()["title"].toString(), "Food");
    EXPECT_TRUE(item("receiptResultCard_1"));
    EXPECT_FALSE(ui->findShown("receiptScanButton"));
    ui->settle(2500);  // the list has dropped in
    shot("receipt_step_result");

    tap("receiptRetry");
    EXPECT_FALSE(step()->resultShown());
    EXPECT_TRUE(step()->uploadedImageUrl().isEmpty());
    EXPECT_TRUE(item("receiptScanButton"));
    EXPECT_EQ(savedRows().size(), 2) << "Retry keeps what was saved";
    // No picture now and none before: nothing is read.
    scan({}, {});
    ASSERT_TRUE(scanEnds());
    EXPECT_EQ(toast(), OnboardingReceiptStrings::noImage());
    EXPECT_FALSE(step()->isAnalysing());
    dismissToast();

    scan(receipt, "again.png");
    ASSERT_TRUE(scanEnds());
    ASSERT_TRUE(step()->resultShown());
    EXPECT_EQ(savedRows().size(), 4);
    ui->settle(2000);  // Continue fades in
    tap("onboardingContinue");
    ASSERT_TRUE(reaches("OnBoardingNotification"));
    for (const RoutePageEntry* page : router->stack())
        EXPECT_NE(page->routeName(), "OnBoardingAddImage") << "the page stack is replaced";
}

// A parse that fails or cannot be saved ends analysing with its notice, keeps the
// picture for the next scan and leaves nothing of that scan saved; Escape closes the
// notice; the next scan without a new picture reads the same one again.
TEST_F(OnboardingReceiptStepTest, AFailedReadOrWriteEndsAnalysingWithItsNotice) {
    const QString support = BuildSettings::instance().supportEmail;
    const QByteArray receipt = picture("PNG", Qt::yellow);
    registerReceipt(receipt, {"Sushi 3.50", "Cake 2.25", "Tea 1.25"});
    const struct {
        const char* what;
        QJsonObject fault;
        QString notice;
    } cases[] = {
        {"blocked", {{"path", "/functions/v1/add-transaction-current-v2"}, {"status", 403}}, OnboardingEntryStrings::locationBlocked(support)},
        {"parser down", {{"path", "/functions/v1/add-transaction-current-v2"}, {"status", 500}}, OnboardingEntryStrings::serverIssues(support)},
        {"unreadable date",
         {{"path", "/functions/v1/add-transaction-current-v2"}, {"status", 200},
          {"body", QJsonObject{{"transactions", QJsonArray{QJsonObject{{"item", "x"}, {"amount", 2}, {"date", "May 2"}}}}}}},
         OnboardingEntryStrings::serverIssues(support)},
        {"second insert refused", {{"path", "/rest/v1/input"}, {"method", "POST"}, {"status", 500}, {"skip", 1}},
         OnboardingEntryStrings::serverIssues(support)},
    };
    openStep();
    bool first = true;
    for (const auto& c : cases) {
        QJsonObject fault = c.fault;
        fault.insert("times", 1);
        injectFault(fault);
        scan(receipt, first ? "receipt.png" : "");
        first = false;
        ASSERT_TRUE(waitUntil([&] {
            answerQuestions();
            return !noticeTitle().isEmpty();
        }, 40000)) << c.what;
        EXPECT_EQ(noticeTitle(), c.notice) << c.what;
        EXPECT_FALSE(step()->isAnalysing()) << c.what;
        EXPECT_FALSE(step()->resultShown()) << c.what;
        EXPECT_FALSE(step()->uploadedImageUrl().isEmpty()) << c.what;
        key(Qt::Key_Escape);
        ASSERT_TRUE(waitUntil([&] { return AppPresenter::instance().currentDialog() == nullptr; })) << c.what;
        ui->settle(400);  // the notice's exit
        ASSERT_TRUE(scanEnds()) << c.what;
        EXPECT_EQ(savedRows().size(), 0) << c.what;
        clearFaults();
    }
    // The same picture, read again without a new pick.
    scan({}, {});
    ASSERT_TRUE(scanEnds());
    ASSERT_TRUE(step()->resultShown());
    EXPECT_EQ(savedRows().size(), 3);
}

// Files that are no picture are refused by their content; an Uncategorised question is
// closed by Escape (the row stays Uncategorised); a list that cannot be read keeps the
// result with an error line and reads again on request.
TEST_F(OnboardingReceiptStepTest, RefusedFilesEscapeAndAFailedListRead) {
    openStep();
    scan("Sushi 3.50\n", "receipt.png");
    ASSERT_TRUE(scanEnds());
    EXPECT_EQ(toast(), OnboardingReceiptStrings::noImage()) << "the format notice, then there is no picture";
    EXPECT_TRUE(step()->uploadedImageUrl().isEmpty());
    dismissToast();

    const QByteArray receipt = gif('\x20');
    registerReceipt(receipt, {"Zorblax 4.00"});
    injectFault({{"path", "/rest/v1/input_view"}, {"method", "GET"}, {"status", 500}, {"times", 1}});
    scan(receipt, "receipt");
    ASSERT_TRUE(waitUntil([&] {
        auto* sheet = UncategorisedSheetPresenter::instance().current();
        return sheet && !sheet->isClosed();
    }));
    ui->settle(300);
    key(Qt::Key_Escape);
    ASSERT_TRUE(scanEnds());
    ASSERT_TRUE(step()->resultShown());
    EXPECT_TRUE(step()->uploadedImageUrl().endsWith(".gif"));
    const QJsonArray rows = savedRows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].toObject()["category_id"].toInteger(), uncategorised);

    ASSERT_TRUE(waitUntil([&] { return !step()->resultLoading(); }));
    EXPECT_EQ(step()->resultError(), OnboardingReceiptStrings::entriesNotRead());
    EXPECT_TRUE(step()->resultRows().isEmpty());
    ui->settle(3000);  // every entrance played
    EXPECT_TRUE(item("receiptResultError"));
    EXPECT_TRUE(item("onboardingContinue")) << "the result can still be left";
    shot("receipt_step_read_failed");
    tap("receiptReadAgain");
    ASSERT_TRUE(waitUntil([&] { return step()->resultRows().size() == 1; }));
    EXPECT_TRUE(step()->resultError().isEmpty());
    EXPECT_EQ(step()->resultRows()[0].toMap()["item"].toString().toLower(), "zorblax");
}

// The three states in French in the dark theme (the parser held so analysing shows).
TEST_F(OnboardingReceiptStepTest, TheThreeStatesInFrenchDark) {
    const KivoTheme::ThemeMode before = KivoTheme::instance().mode();
    KivoTheme::instance().setMode(KivoTheme::ThemeMode::Dark);
    LocalizationsScope::instance().setAppLanguage("fr");
    const QByteArray receipt = picture("JPEG", Qt::green);
    registerReceipt(receipt, {"Sushi 3.50", "Gâteau 2.25"});
    openStep();
    EXPECT_EQ(item("receiptStepTitle")->property("text").toString(), "Laissez l'IA scanner votre reçu");
    shot("receipt_step_idle");
    injectFault({{"path", "/functions/v1/add-transaction-current-v2"}, {"delay_ms", 2500}, {"times", 1}});
    scan(receipt, "recu.jpeg");
    ASSERT_TRUE(waitUntil([&] { return step()->isAnalysing(); }));
    EXPECT_EQ(item("receiptAnalysingBubble")->property("text").toString(), "Analyse de l'image...");
    shot("receipt_step_analysing");
    ASSERT_TRUE(scanEnds());
    ASSERT_TRUE(step()->resultShown());
    ASSERT_TRUE(waitUntil([&] { return step()->resultRows().size() == 2; }));
    EXPECT_EQ(step()->resultRows()[0].toMap()["header"].toString(), QString::fromUtf8("Enregistré\u00a0: Dépense"));
    ui->settle(3500);
    shot("receipt_step_result");
    KivoTheme::instance().setMode(before);
}

}  // namespace
