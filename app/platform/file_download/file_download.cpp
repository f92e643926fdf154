/*
 * Saves bytes to a path the user picks, fetching them first when an address is given. downloadFile
 * runs the whole course: fetch, media type, suggested name, path, write, record. fetch and
 * choosePath are virtual, so a subclass can replace the network or the dialog and keep the rest. A
 * cancel writes nothing, and a failed fetch or write is thrown as Failed.
 */
#include "platform/file_download/file_download.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <memory>
#include <qcoro/qcoronetworkreply.h>

#include "kivo/presenter/app_presenter.h"

namespace {

FileDownload* installed = nullptr;

// A media type read from a name's extension; none for a name without a known one.
std::optional<QMimeType> typeOfName(const QString& name) {
    if (QFileInfo(name).suffix().isEmpty()) return std::nullopt;
    // MatchExtension goes by the name alone, so the file need not exist. The default type counts
    // as unknown, which gives the next source its turn.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(name, QMimeDatabase::MatchExtension);
    if (!type.isValid() || type.isDefault()) return std::nullopt;
    return type;
}

QMimeType mediaTypeOf(const QString& fileName, const QString& bytesName, const QString& contentType,
                      const QByteArray& bytes) {
    if (auto type = typeOfName(fileName)) return *type;
    if (auto type = typeOfName(bytesName)) return *type;
    // Cuts off parameters: "text/html; charset=utf-8" becomes "text/html". A declared type that
    // the database knows is taken as it is, and the bytes are then not examined.
    const QString declared = contentType.section(QLatin1Char(';'), 0, 0).trimmed();
    if (!declared.isEmpty()) {
        const QMimeType type = QMimeDatabase().mimeTypeForName(declared);
        if (type.isValid()) return type;
    }
    return QMimeDatabase().mimeTypeForData(bytes);
}

}  // namespace

FileDownload& FileDownload::instance() {
    static FileDownload appOwn;
    return installed ? *installed : appOwn;
}

void FileDownload::install(FileDownload* download) { installed = download; }

QCoro::Task<std::optional<QString>> FileDownload::downloadFile(QString fileName, QByteArray bytes, QString bytesName,
                                                               QString url) {
    QString contentType;
    // With an address, the reply's bytes replace those passed in.
    if (!url.isEmpty()) {
        Fetched fetched = co_await fetch(url);
        bytes = std::move(fetched.bytes);
        contentType = fetched.contentType;
    }
    const QMimeType type = mediaTypeOf(fileName, bytesName, contentType, bytes);
    const QFileInfo name(fileName);
    // "archive.tar.gz" splits into "archive.tar" and "gz" and joins to the same name again;
    // "report" with a PDF media type becomes "report.pdf".
    const QString extension = name.suffix().isEmpty() ? type.preferredSuffix() : name.suffix();
    const QString baseName = name.suffix().isEmpty() ? fileName : name.completeBaseName();
    const QString suggested = extension.isEmpty() ? baseName : baseName + QLatin1Char('.') + extension;

    QString path = co_await choosePath(suggested);
    if (path.isEmpty()) co_return std::nullopt;
    // An extension the user typed is kept, even if it differs from the suggested one.
    if (QFileInfo(path).suffix().isEmpty() && !extension.isEmpty()) path += QLatin1Char('.') + extension;
    // A folder typed into the save dialog that does not exist yet is made.
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) throw Failed(QStringLiteral("cannot make the folder %1").arg(folder).toStdString());
    QFile file(path);
    // A short write counts as a failure, and flush brings out errors, such as a full disk, that
    // buffering would otherwise hold back until close. An existing file is replaced.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() || !file.flush())
        throw Failed(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()).toStdString());
    file.close();
    // Reached after a complete write, so cancelled and failed saves leave no entry. The bytes stay
    // held as long as this object lives.
    saved_ << Saved{path, type.name(), bytes};
    co_return path;
}

QCoro::Task<FileDownload::Fetched> FileDownload::fetch(QString url) {
    static QNetworkAccessManager network;
    std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(QUrl(url))));
    // The manager is the reply's parent at first; clearing that leaves the unique_ptr as its one
    // owner.
    reply->setParent(nullptr);
    co_await qCoro(reply.get()).waitForFinished();
    // Qt reports HTTP statuses such as 404 as reply errors too, so this one test covers both
    // kinds.
    if (reply->error() != QNetworkReply::NoError)
        throw Failed(QStringLiteral("download failed: %1").arg(reply->errorString()).toStdString());
    co_return Fetched{reply->readAll(), reply->header(QNetworkRequest::ContentTypeHeader).toString()};
}

QCoro::Task<QString> FileDownload::choosePath(QString suggestedFileName) {
    co_return co_await AppPresenter::instance().requestSavePath(suggestedFileName);
}

QCoro::Task<QString> RecordingFileDownload::choosePath(QString suggestedFileName) {
    // Noted before answering, so a cancelled dialog's name is recorded too.
    suggested_ << suggestedFileName;
    co_return QString(answer_);  // a copy: co_return of a member moves from it
}
