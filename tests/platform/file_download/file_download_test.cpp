/*
 * Saves files through the real download code while a handler on the presenter plays the user at
 * the save dialog. The handler notes the suggested path and then answers with a path or a cancel;
 * tests that use the recording variant give the target path up front and need no dialog. Results
 * are checked in three places: the returned path, the list of saved items and the file on disk.
 * Content comes from bytes in the test, a small local server or a started backend.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "event_loop.h"
#include "kivo/presenter/app_presenter.h"
#include "platform/file_download/file_download.h"
#include "tiny_http_server.h"

namespace {

// The marker keeps a file that cannot be opened apart from one that is there but empty.
QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

class FileDownloadTest : public ::testing::Test {
protected:
    // Each test gets a presenter of its own, which has to be in place before answerSaveDialogWith
    // connects to it.
    void SetUp() override { AppPresenter::install(new AppPresenter(nullptr)); }
    void TearDown() override { AppPresenter::install(nullptr); }
    // Answers the presenter's next save dialog with the path (empty: cancel).
    void answerSaveDialogWith(const QString& path) {
        // The connection stays until it is cut, so it answers later dialogs as well, and a second
        // call adds a second answer beside the first.
        QObject::connect(&AppPresenter::instance(), &AppPresenter::savePickChanged, &AppPresenter::instance(),
                         [path] {
                             AppPresenter& presenter = AppPresenter::instance();
                             // The signal reports changes in general; one that comes while no
                             // dialog is open must not be answered.
                             if (!presenter.savePickOpen()) return;
                             suggested = presenter.savePickSuggestedPath();
                             // Queued, so the answer arrives after the code that opened the dialog
                             // has returned to the event loop, not in the middle of its signal.
                             QMetaObject::invokeMethod(&presenter, [path] { AppPresenter::instance().finishSavePath(path); },
                                                       Qt::QueuedConnection);
                         });
    }
    // Static, so the handler can write it without holding the fixture. It keeps its value until
    // another dialog opens, also from one test to the next.
    static inline QString suggested;
    QTemporaryDir dir_;
};

}  // namespace

TEST_F(FileDownloadTest, SavesBytesThroughThePresentersDialogWithTheNamesExtension) {
    FileDownload download;
    answerSaveDialogWith(dir_.filePath("export"));  // typed without an extension
    // The name has several dots, but only the last part counts as its extension: "export" becomes
    // "export.csv", not "export.042.csv".
    const auto path = runTask(download.downloadFile("dovra_2024-03-05T14-07-09.042.csv", "a,b\r\n1,2"));
    ASSERT_EQ(path, dir_.filePath("export.csv"));
    EXPECT_TRUE(suggested.endsWith("/dovra_2024-03-05T14-07-09.042.csv")) << suggested.toStdString();
    EXPECT_EQ(contentOf(*path), QByteArray("a,b\r\n1,2"));
    ASSERT_EQ(download.saved().size(), 1);
    EXPECT_EQ(download.saved()[0].mediaType, QStringLiteral("text/csv"));
}

TEST_F(FileDownloadTest, ACancelSavesNothingAndAFailedWriteThrows) {
    FileDownload download;
    answerSaveDialogWith(QString());
    // A cancel is an ordinary result without a path; only a failure throws.
    EXPECT_EQ(runTask(download.downloadFile("a.csv", "x")), std::nullopt);
    EXPECT_TRUE(download.saved().isEmpty());

    // A file where its folder should be.
    QFile blocker(dir_.filePath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    RecordingFileDownload failing(dir_.filePath("blocker/a.csv"));
    EXPECT_THROW(runTask(failing.downloadFile("a.csv", "x")), FileDownload::Failed);
    EXPECT_TRUE(failing.saved().isEmpty());
}

// The save dialog starts in a folder that exists: downloads, else pictures, else home
// (a fresh account has none of the first two); a folder typed there that does not exist
// yet is made.
TEST_F(FileDownloadTest, TheDialogStartsInAnExistingFolderAndAMissingFolderIsMade) {
    // Sets a variable for the rest of the scope and puts the old value back, even when an ASSERT
    // leaves the test early.
    struct ScopedEnv {
        QByteArray name, was;
        ScopedEnv(const char* n, const QString& value) : name(n), was(qgetenv(n)) { qputenv(n, value.toUtf8()); }
        // qgetenv gives an empty array for a variable that was not set, so an empty old value is
        // restored by unsetting.
        ~ScopedEnv() { was.isEmpty() ? qunsetenv(name) : qputenv(name, was); }
    };
    const QString home = dir_.filePath("home");
    ASSERT_TRUE(QDir().mkpath(home));
    ASSERT_TRUE(QDir().mkpath(dir_.filePath("config")));
    ScopedEnv homeEnv("HOME", home);
    // Qt looks in this folder for the user's own choice of Downloads and Pictures folders. An
    // empty one keeps the machine's settings out of the test.
    ScopedEnv configEnv("XDG_CONFIG_HOME", dir_.filePath("config"));
    FileDownload download;
    const struct {
        const char* made;
        QString folder;
    } cases[] = {{nullptr, home}, {"Pictures", home + "/Pictures"}, {"Downloads", home + "/Downloads"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder.toStdString());
        if (c.made) ASSERT_TRUE(QDir(home).mkdir(c.made));
        answerSaveDialogWith(QString());
        EXPECT_EQ(runTask(download.downloadFile("card.png", "png")), std::nullopt);
        EXPECT_EQ(suggested, c.folder + "/card.png");
        // Cuts this round's handler. Otherwise the next dialog would be answered twice, and the
        // cancel left from here would come before the path given after the loop.
        QObject::disconnect(&AppPresenter::instance(), &AppPresenter::savePickChanged, nullptr, nullptr);
    }
    // Neither Shared nor Cards exists yet, so two levels have to be made.
    answerSaveDialogWith(home + "/Shared/Cards/card.png");
    EXPECT_EQ(runTask(download.downloadFile("card.png", "png")), home + "/Shared/Cards/card.png");
    EXPECT_EQ(contentOf(home + "/Shared/Cards/card.png"), QByteArray("png"));
}

TEST_F(FileDownloadTest, TheMediaTypeComesFromTheNamesThenTheReplyThenTheBytes) {
    // The path has no extension, so each save adds the one found for its content: out.csv, then
    // out.png, then out.json.
    RecordingFileDownload download(dir_.filePath("out"));
    // No extension on the name: the given file's own name decides.
    EXPECT_EQ(runTask(download.downloadFile("template", "x", "picked.csv")), dir_.filePath("out.csv"));
    // Neither name: the bytes (a PNG's signature).
    runTask(download.downloadFile("picture", QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(32, '\0')));
    TinyHttpServer server;
    server.respond(200, "{\"a\":1}");
    // With neither bytes nor a file name given, the content is fetched from the address.
    runTask(download.downloadFile("reply", {}, {}, server.url("/file")));
    EXPECT_EQ(download.suggestedNames(), (QStringList{"template.csv", "picture.png", "reply.json"}));
    ASSERT_EQ(download.saved().size(), 3);
    EXPECT_EQ(download.saved()[1].mediaType, QStringLiteral("image/png"));
    EXPECT_EQ(download.saved()[2].bytes, QByteArray("{\"a\":1}"));
    EXPECT_EQ(contentOf(dir_.filePath("out.json")), QByteArray("{\"a\":1}"));

    server.respond(404, "{}");
    // An error status fails the download even though the reply has a body, which must not be saved
    // as the file.
    EXPECT_THROW(runTask(download.downloadFile("reply", {}, {}, server.url("/file"))), FileDownload::Failed);
}

#include "backend_process.h"
#include "services/csv_transfer/csv_import.h"

// The import sheet's template card: the backend's public template, saved as CSV, reads as
// three transactions of the import's own layout.
TEST_F(FileDownloadTest, TheBackendsImportTemplateIsPublicAndImports) {
    BackendProcess backend;
    ASSERT_TRUE(backend.start()) << backend.output().toStdString();
    RecordingFileDownload download(dir_.filePath("template"));
    const QString url = backend.baseUrl() +
                        "/storage/v1/object/public/import-csv/Import%20CSV%20Template%20-%20260128.csv";
    // The name given has no extension, yet the file has to end up as template.csv, which the
    // import sheet can read.
    EXPECT_EQ(runTask(download.downloadFile("Dovra_import_csv_template", {}, {}, url)), dir_.filePath("template.csv"));
    ASSERT_EQ(download.saved().size(), 1);
    EXPECT_EQ(download.saved()[0].mediaType, QStringLiteral("text/csv"));

    QList<CategoryDataStruct> categories;
    for (const char* title : {"Food", "Salary", "Transport"}) {
        CategoryDataStruct c;
        // The size is taken before the append, so the ids run 1, 2, 3 for Food, Salary and
        // Transport.
        c.id = categories.size() + 1;
        c.title = QString::fromLatin1(title);
        categories << c;
    }
    const CsvImport read = CsvImport::read(download.saved()[0].bytes, categories, {});
    EXPECT_EQ(read.status, CsvImportStatus::success);
    EXPECT_EQ(read.transactions.size(), 3);
    // Other objects of the bucket stay private.
    EXPECT_THROW(runTask(download.downloadFile("x", {}, {}, backend.baseUrl() +
                                                            "/storage/v1/object/public/import-csv/someone/a.csv")),
                 FileDownload::Failed);
}
