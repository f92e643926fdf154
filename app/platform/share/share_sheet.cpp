/*
 * Holds the state of the one share dialog and turns its buttons into actions. A share fills the
 * text, anchor and files and emits openChanged, on which the dialog's properties are read again. A
 * file share then stays suspended in offerFiles until fileShareFinished, sent by close() or by a
 * text share that takes over. usedFiles_ collects whether the picture was saved or copied
 * meanwhile and decides the outcome, so it has to be set before that signal.
 */
#include "platform/share/share_sheet.h"

#include <QDebug>
#include <QDesktopServices>
#include <QImage>
#include <QPointer>
#include <QQmlEngine>
#include <QUrl>
#include <qcoro/qcorosignal.h>

#include "kivo/util/async.h"
#include "platform/clipboard/clipboard.h"
#include "platform/file_download/file_download.h"

namespace {
// Turns null by itself when the sheet is destroyed, so instance() then makes a new one instead of
// returning a dangling reference.
QPointer<ShareSheet> installed;
}

ShareSheet::ShareSheet(QObject* parent) : QObject(parent) {}

ShareSheet& ShareSheet::instance() {
    if (!installed) installed = new ShareSheet(nullptr);
    return *installed;
}

ShareSheet* ShareSheet::create(QQmlEngine*, QJSEngine*) {
    ShareSheet* sheet = &instance();
    // Without this the QML engine would own the singleton and delete it, while C++ code still
    // reaches it through instance().
    QQmlEngine::setObjectOwnership(sheet, QQmlEngine::CppOwnership);
    return sheet;
}

void ShareSheet::install(ShareSheet* sheet) { installed = sheet; }

void ShareSheet::share(const QString& text, const QRectF& anchorRect) {
    calls_.append({text, anchorRect, {}});
    // A text share takes the dialog over from an open file share, which ends unused.
    if (!files_.isEmpty()) {
        // Emptied before the signal, so a later close() sees no files and does not end the same
        // share twice.
        files_.clear();
        emit fileShareFinished();
    }
    text_ = text;
    anchor_ = anchorRect;
    // A failed save belongs to the dialog it happened in.
    setSaving(false, false);
    open_ = true;
    // Emitted even if the dialog was open already, because text, anchor and picture share this
    // signal.
    emit openChanged();
}

QCoro::Task<ShareOutcome> ShareSheet::shareFiles(QList<SharedFile> files, QString text, QRectF anchorRect) {
    if (files.isEmpty() || fileShareOpen_) co_return ShareOutcome::Unavailable;
    calls_.append({text, anchorRect, files});
    // A copy in this coroutine's frame: offerFiles keeps a reference to it across its wait, and
    // calls_ may grow and move its elements in that time.
    const Call call = calls_.last();
    fileShareOpen_ = true;
    const ShareOutcome outcome = co_await offerFiles(call);
    fileShareOpen_ = false;
    co_return outcome;
}

QCoro::Task<ShareOutcome> ShareSheet::offerFiles(const Call& call) {
    files_ = call.files;
    text_ = call.text;
    anchor_ = call.anchorRect;
    usedFiles_ = false;
    setSaving(false, false);
    open_ = true;
    emit openChanged();
    co_await qCoro(this, &ShareSheet::fileShareFinished);
    co_return usedFiles_ ? ShareOutcome::Success : ShareOutcome::Dismissed;
}

void ShareSheet::close() {
    if (!open_) return;
    open_ = false;
    // Remembered first because files_ is emptied before openChanged, so that listeners find no
    // picture any more.
    const bool hadFiles = !files_.isEmpty();
    files_.clear();
    setSaving(false, false);
    emit openChanged();
    if (hadFiles) emit fileShareFinished();
}

// The picture travels inside the URL: the bytes "abc" as image/png become
// data:image/png;base64,YWJj.
QUrl ShareSheet::pictureSource() const {
    for (const SharedFile& file : files_)
        if (file.mediaType.startsWith(u"image/"))
            return QUrl(QStringLiteral("data:") + file.mediaType + QStringLiteral(";base64,") +
                        QString::fromLatin1(file.bytes.toBase64()));
    return {};
}

void ShareSheet::setSaving(bool saving, bool failed) {
    if (saving == saving_ && failed == saveFailed_) return;
    saving_ = saving;
    saveFailed_ = failed;
    emit savingChanged();
}

void ShareSheet::savePicture() { startTask(savePictureNow(), "[share]"); }

QCoro::Task<void> ShareSheet::savePictureNow() {
    if (files_.isEmpty() || saving_) co_return;
    // Copied because the share can be closed or replaced while the save dialog is open, which
    // empties files_.
    const SharedFile file = files_.first();
    setSaving(true, false);
    // The sheet may be destroyed during the wait; no member may be touched after it until this
    // pointer has been checked.
    QPointer<ShareSheet> self(this);
    try {
        const std::optional<QString> path =
            co_await FileDownload::instance().downloadFile(kPictureFileName, file.bytes);
        if (!self) co_return;
        setSaving(false, false);
        if (!path) co_return;  // the save dialog was cancelled: the choice is still open
        // Set before close(), whose signal lets offerFiles read it.
        usedFiles_ = true;
        close();
    } catch (const FileDownload::Failed& e) {
        qWarning().noquote() << "[share] the picture could not be saved:" << e.what();
        if (self) setSaving(false, true);
    }
}

void ShareSheet::copyPicture() {
    if (files_.isEmpty()) return;
    QImage picture;
    if (!picture.loadFromData(files_.first().bytes)) return;
    Clipboard::instance().setImage(picture);
    // Copying leaves the sheet open; the share counts as Success once it closes. Bytes that do not
    // decode as an image never get here.
    usedFiles_ = true;
}

void ShareSheet::copyText() { Clipboard::instance().setText(text_); }

void ShareSheet::sendByMail() {
    // Encoding keeps the text in one field: "a & b" becomes body=a%20%26%20b, where a bare & would
    // start another field.
    const QUrl link = QUrl::fromEncoded("mailto:?body=" + QUrl::toPercentEncoding(text_));
    mailLinks_.append(link);
    openMailLink(link);
}

void ShareSheet::openMailLink(const QUrl& link) { QDesktopServices::openUrl(link); }
