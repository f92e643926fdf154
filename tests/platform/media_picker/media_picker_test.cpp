/*
 * Checks how a picked file gets its storage name, whether its format is accepted, and how a pick
 * runs from request to result. A pick is started as a task and left waiting; the test then answers
 * the presenter's open file pick with a file or an empty address and collects the task's result.
 * The clock is fixed for all tests because storage names are built from the time. The source sheet
 * is tested in a real QML window, with clicks.
 */
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "event_loop.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/clock.h"
#include "l10n/app_strings.h"
#include "platform/media_picker/file_format_check.h"
#include "platform/media_picker/media_picker.h"
#include "platform/media_picker/media_storage_path.h"
#include "qml_test_helper.h"
#include "screenshot_path.h"

namespace {

// A really encoded 4 by 4 image, not just a signature, because one test decodes the picked bytes
// again.
QByteArray pngBytes() {
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

class MediaPickerTest : public ::testing::Test {
protected:
    void SetUp() override {
        AppPresenter::install(new AppPresenter(nullptr));
        // Storage names carry the time in microseconds, so 1766300000123 ms appears in the
        // expected paths as 1766300000123000.
        Clock::install(std::make_unique<FixedClock>(QDateTime::fromMSecsSinceEpoch(1766300000123, QTimeZone::utc())));
    }
    void TearDown() override {
        Clock::install(nullptr);
        AppPresenter::install(nullptr);
    }
};

}  // namespace

TEST_F(MediaPickerTest, StoragePaths) {
    struct Case { std::optional<QString> folder; QString name; bool video; QString expected; };
    // A folder gives the same path with or without its closing slash, and no folder means no
    // leading slash. A name without a dot is used whole as the extension, and a video gets mp4
    // whatever its name says.
    const QList<Case> cases{
        {QStringLiteral("user-1/"), QStringLiteral("IMG_1.jpg"), false, QStringLiteral("user-1/1766300000123000.jpg")},
        {QStringLiteral("user-1"), QStringLiteral("receipt.png"), false, QStringLiteral("user-1/1766300000123000.png")},
        {QStringLiteral("user-1"), QStringLiteral("noextension"), false, QStringLiteral("user-1/1766300000123000.noextension")},
        {QStringLiteral("user-1"), QStringLiteral("clip.mov"), true, QStringLiteral("user-1/1766300000123000.mp4")},
        {std::nullopt, QStringLiteral("export.csv"), false, QStringLiteral("1766300000123000.csv")},
    };
    for (const Case& c : cases) EXPECT_EQ(getStoragePath(c.folder, c.name, c.video), c.expected) << c.name.toStdString();
}

TEST_F(MediaPickerTest, FileFormatByExtensionAndLeadingBytes) {
    struct Case { const char* path; QByteArray content; bool accepted; const char* shown; };
    // Content that can be recognised outranks the extension: PNG bytes named .jpg are refused as
    // image/png. With empty content the extension alone decides, so photo.gif passes, and with
    // neither the type is reported as null.
    const QList<Case> cases{
        {"photo.png", pngBytes(), true, ""},
        {"photo.gif", {}, true, ""},
        {"photo.heic", {}, false, "Invalid file format: image/heif"},
        {"notes", {}, false, "Invalid file format: null"},
        {"page.jpg", QByteArrayLiteral("<html><script>alert(1)</script></html>"), false, "Invalid file format: text/html"},
        {"renamed.jpg", pngBytes(), false, "Invalid file format: image/png"},
    };
    for (const Case& c : cases) {
        // A new presenter for each case, since a message left from a refused file would spoil the
        // check that an accepted one shows none.
        AppPresenter::install(new AppPresenter(nullptr));
        EXPECT_EQ(validateFileFormat(QLatin1String(c.path), c.content, AppStrings::invalidFileFormat()), c.accepted)
            << c.path;
        EXPECT_EQ(AppPresenter::instance().toastMessage(), QLatin1String(c.shown)) << c.path;
    }
}

TEST_F(MediaPickerTest, PicksThroughThePresentersFilePick) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("receipt.png"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(pngBytes());
    file.close();

    FileDialogMediaPicker picker;
    // The task is kept and not awaited yet: it cannot finish until the pick is answered below, so
    // waiting here would hang.
    auto picked = picker.selectMedia(50, false, MediaSource::photoGallery, QStringLiteral("user-1"));
    ASSERT_TRUE(waitUntil([] { return AppPresenter::instance().filePickOpen(); }));
    AppPresenter::instance().finishFilePick(QUrl::fromLocalFile(path));
    // A task can only be moved, so it is given up to runTask and cannot be used again.
    const auto result = runTask(std::move(picked));
    ASSERT_TRUE(result.has_value());
    ASSERT_EQ(result->size(), 1);
    EXPECT_EQ(result->first().storagePath, QStringLiteral("user-1/1766300000123000.png"));
    EXPECT_EQ(result->first().originalFilename, QStringLiteral("receipt.png"));
    // Decoding shows that the bytes are still a whole image, whatever the picker did to them.
    EXPECT_FALSE(QImage::fromData(result->first().bytes).isNull());

    auto cancelled = picker.selectFiles();
    ASSERT_TRUE(waitUntil([] { return AppPresenter::instance().filePickOpen(); }));
    // An empty address stands for a cancelled dialog. The result is then no list at all, not an
    // empty one.
    AppPresenter::instance().finishFilePick(QUrl());
    EXPECT_FALSE(runTask(std::move(cancelled)).has_value());
}

TEST_F(MediaPickerTest, SourceSheetClosedWithoutAChoiceGivesNothing) {
    QmlTestHelper qml;
    ASSERT_TRUE(qml.load(QStringLiteral("qrc:/tests/support/qml/PresenterHarness.qml"))) << qml.errors().toStdString();
    FileDialogMediaPicker picker;
    auto closed = picker.selectMediaWithSourceBottomSheet(80, QStringLiteral("user-1"));
    // Gives the sheet time to open; the lookup and the clicks need it in place.
    qml.settle(400);
    ASSERT_NE(qml.find(QStringLiteral("sourcePhotoGallery")), nullptr);
    ASSERT_TRUE(qml.saveScreenshot(testScreenshotPath(QStringLiteral("media-source-sheet.png"))));
    // A point in the top left corner, away from the sheet at the bottom, so the click dismisses it
    // without choosing a source.
    QTest::mouseClick(qml.window(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_FALSE(runTask(std::move(closed), 3000).has_value());

    auto chosen = picker.selectMediaWithSourceBottomSheet(80, QStringLiteral("user-1"));
    qml.settle(400);
    qml.click(QStringLiteral("sourcePhotoGallery"));
    ASSERT_TRUE(waitUntil([] { return AppPresenter::instance().filePickOpen(); }))
        << "the gallery choice opens the file pick";
    // Cancelling after a source was chosen ends the same way as closing the sheet: without a
    // result.
    AppPresenter::instance().finishFilePick(QUrl());
    EXPECT_FALSE(runTask(std::move(chosen), 3000).has_value());
}
