#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>
#include <stdexcept>

// A file the app saves where the user says: the bytes it has, or what an address's GET
// returns. Its media type comes from the file name, else the given file's own name, else
// the reply's content type, else the first bytes; its extension from the file name, else
// the media type. The save dialog (the presenter's) suggests the name with that
// extension. Every save is kept in order, so a test reads what a page saved.
class FileDownload {
public:
    struct Saved {
        QString path;
        QString mediaType;
        QByteArray bytes;
    };

    // Thrown when the file cannot be fetched or written.
    class Failed : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    virtual ~FileDownload() = default;
    static FileDownload& instance();
    // Installs a downloader (nullptr: the app's own again); not owned.
    static void install(FileDownload* download);

    // Where the file was saved; none when the user cancelled the save dialog. An empty
    // `url` takes `bytes` (named `bytesName`, if known).
    QCoro::Task<std::optional<QString>> downloadFile(QString fileName, QByteArray bytes, QString bytesName = {},
                                                     QString url = {});
    const QList<Saved>& saved() const { return saved_; }

protected:
    struct Fetched {
        QByteArray bytes;
        QString contentType;
    };
    // The address's GET; throws Failed on a network error or an HTTP error status.
    virtual QCoro::Task<Fetched> fetch(QString url);
    // The chosen local path, empty on cancel: the presenter's save dialog.
    virtual QCoro::Task<QString> choosePath(QString suggestedFileName);

private:
    QList<Saved> saved_;
};

// The test double: answers the save dialog itself (a path, or a cancel when empty) and
// writes to that path, so a test needs no window.
class RecordingFileDownload : public FileDownload {
public:
    explicit RecordingFileDownload(QString answerPath = {}) : answer_(std::move(answerPath)) {}
    void answerWith(QString path) { answer_ = std::move(path); }
    // The names the save dialog was opened with, in order.
    const QStringList& suggestedNames() const { return suggested_; }

protected:
    QCoro::Task<QString> choosePath(QString suggestedFileName) override;

private:
    QString answer_;
    QStringList suggested_;
};
