/*
 * Lets the user pick one file and returns its bytes with a storage path and the original name. The
 * public methods share a pattern: chooseFile() yields a local path, the whole file is read into
 * memory, and a SelectedFile is filled in. Subclasses supply chooseFile(), and the default one
 * goes through AppPresenter. Cancelling and unreadable or empty files all end in an empty
 * optional, so callers cannot tell them apart.
 */
#include "platform/media_picker/media_picker.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QCameraDevice>
#include <QMediaDevices>

#include "kivo/presenter/app_presenter.h"
#include "kivo/util/log.h"
#include "platform/media_picker/media_storage_path.h"

namespace {

std::unique_ptr<MediaPicker>& installedPicker() {
    static std::unique_ptr<MediaPicker> picker;
    return picker;
}

// Re-encodes a still image in its own format at the quality asked for; formats Qt can
// only read (GIF) and unreadable images keep their bytes.
QByteArray reencoded(const QByteArray& bytes, int quality) {
    QBuffer input;
    input.setData(bytes);
    QImageReader reader(&input);
    // Kept for the save below, because a QImage does not remember which format it was read from.
    const QByteArray format = reader.format();
    const QImage image = reader.read();
    if (image.isNull() || format == "gif") return bytes;
    QByteArray out;
    QBuffer output(&out);
    output.open(QIODevice::WriteOnly);
    // Clamping turns 150 into 100 and -1 into 0; unclamped, -1 would mean the encoder's default
    // quality to Qt. If encoding fails, the original bytes are returned.
    if (!image.save(&output, format.constData(), std::clamp(quality, 0, 100))) return bytes;
    return out;
}

// None means the file could not be opened; an empty file gives empty bytes, which the callers
// reject separately.
std::optional<QByteArray> readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

// Kept out of the coroutine: g++ 12 cannot build string literals inside one.
QStringList mediaNameFilters(bool isVideo) {
    return {isVideo ? QStringLiteral("Videos (*.mp4 *.mov *.m4v)") : QStringLiteral("Images (*.png *.jpg *.jpeg *.gif *.heic)")};
}

}  // namespace

bool MediaPicker::hasCamera() { return !QMediaDevices::videoInputs().isEmpty(); }

MediaPicker& MediaPicker::instance() {
    auto& picker = installedPicker();
    if (!picker) picker = std::make_unique<FileDialogMediaPicker>();
    return *picker;
}

// Passing nullptr makes the next instance() create the file dialog picker again. The former picker
// is destroyed here, so no selection may still be running on it.
void MediaPicker::install(std::unique_ptr<MediaPicker> picker) { installedPicker() = std::move(picker); }

QCoro::Task<std::optional<QList<SelectedFile>>> MediaPicker::selectMedia(int imageQuality, bool isVideo,
                                                                         MediaSource source,
                                                                         std::optional<QString> folder) {
    // The source matters for this check alone; after it, every source goes through the same
    // chooseFile(), and isVideo selects the name filters.
    if (source == MediaSource::camera && !cameraAvailable()) {
        logLine(QStringLiteral("[media]"), QStringLiteral("no camera found"));
        co_return std::nullopt;
    }
    const QString path = co_await chooseFile(mediaNameFilters(isVideo));
    if (path.isEmpty()) co_return std::nullopt;
    const std::optional<QByteArray> bytes = readAll(path);
    if (!bytes || bytes->isEmpty()) co_return std::nullopt;
    const QString name = QFileInfo(path).fileName();
    SelectedFile file;
    file.storagePath = getStoragePath(folder, name, isVideo);
    // Video bytes are passed on unchanged, so imageQuality has no effect on them.
    file.bytes = isVideo ? *bytes : reencoded(*bytes, imageQuality);
    file.originalFilename = name;
    co_return QList<SelectedFile>{file};
}

QCoro::Task<std::optional<QList<SelectedFile>>> MediaPicker::selectMediaWithSourceBottomSheet(
    int imageQuality, std::optional<QString> folder, MediaSourceSheetTexts texts) {
    QVariantMap sheetTexts;
    sheetTexts.insert(QStringLiteral("title"), texts.title);
    sheetTexts.insert(QStringLiteral("photoGallery"), texts.photoGallery);
    sheetTexts.insert(QStringLiteral("camera"), texts.camera);
    const int choice = co_await AppPresenter::instance().requestSourceChoice(std::move(sheetTexts));
    // A negative choice means the sheet was closed; 1 is the camera, and any other value, such as
    // 0, is the gallery.
    if (choice < 0) co_return std::nullopt;
    const MediaSource source = choice == 1 ? MediaSource::camera : MediaSource::photoGallery;
    // Without a camera the choice would end in nothing the user can see.
    if (source == MediaSource::camera && !cameraAvailable() && !texts.noCamera.isEmpty())
        AppPresenter::instance().showToast(texts.noCamera);
    // Also runs after the no-camera toast: selectMedia() repeats the camera check and returns
    // nothing, so no file dialog opens.
    co_return co_await selectMedia(imageQuality, false, source, std::move(folder));
}

QCoro::Task<std::optional<QList<SelectedFile>>> MediaPicker::selectFiles() {
    const QString path = co_await chooseFile({});
    // An empty filter list places no limit on the file type, and the bytes are stored below
    // without re-encoding.
    if (path.isEmpty()) co_return std::nullopt;
    const std::optional<QByteArray> bytes = readAll(path);
    if (!bytes || bytes->isEmpty()) co_return std::nullopt;
    const QString name = QFileInfo(path).fileName();
    SelectedFile file;
    file.storagePath = getStoragePath(std::nullopt, name, false);
    file.bytes = *bytes;
    file.originalFilename = name;
    co_return QList<SelectedFile>{file};
}

QCoro::Task<QString> FileDialogMediaPicker::chooseFile(const QStringList& nameFilters) {
    const QUrl url = co_await AppPresenter::instance().requestFilePick(nameFilters);
    // A cancelled dialog gives an empty URL, which is not a local file and so becomes an empty
    // path. A remote URL ends the same way, since readAll() needs a path on disk.
    co_return url.isLocalFile() ? url.toLocalFile() : QString();
}
