/*
 * Holds what the app currently shows over its pages and lets coroutines wait for the user's
 * answer. A request stores its data, emits a change signal for the view and suspends; the view's
 * answer comes back through a finish method or the request's own finished signal, which resumes
 * the caller. Dialogs and views stack in lists, while the file pick, save dialog and source sheet
 * have one slot each, guarded by an open flag. The toast has no waiting caller and is tracked by a
 * running id.
 */
#include "kivo/presenter/app_presenter.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QQmlEngine>
#include <QStandardPaths>
#include <qcoro/qcorosignal.h>

#include "kivo/presenter/dialog_button_texts.h"
#include "kivo/presenter/toast_clearance.h"

namespace {

// Returns a reference to the static pointer, so instance() and install() both read and replace the
// same slot.
AppPresenter*& installedPresenter() {
    static AppPresenter* presenter = nullptr;
    return presenter;
}

}  // namespace

AppPresenter::AppPresenter(QObject* parent) : QObject(parent) {
    toastTimer_.setSingleShot(true);
    // The id is read when the timer fires. Each showToast restarts this one timer, so it is then
    // the current toast's id.
    connect(&toastTimer_, &QTimer::timeout, this, [this] { dismissToast(toastId_); });
}

AppPresenter& AppPresenter::instance() {
    AppPresenter*& presenter = installedPresenter();
    if (!presenter) presenter = new AppPresenter(QCoreApplication::instance());
    return *presenter;
}

AppPresenter* AppPresenter::create(QQmlEngine*, QJSEngine*) {
    // QML would otherwise be free to take ownership of the object a singleton factory returns and
    // delete it with the engine, while C++ callers still use it.
    QQmlEngine::setObjectOwnership(&instance(), QQmlEngine::CppOwnership);
    return &instance();
}

void AppPresenter::install(AppPresenter* presenter) {
    AppPresenter*& slot = installedPresenter();
    // Installing the presenter already in place keeps it. A replaced one is deleted from the event
    // loop, not at once, so a call still running inside it can return.
    if (slot && slot != presenter) slot->deleteLater();
    slot = presenter;
}

void AppPresenter::setHostAttached(bool attached) {
    if (attached == hostAttached_) return;
    hostAttached_ = attached;
    emit hostAttachedChanged();
}

void AppPresenter::showToast(const QString& message, int durationMs) {
    toastMessage_ = message;
    // The new id makes late calls for the replaced toast stale: with toast 5 shown, a
    // finishToast(4) from the old fade-out does nothing.
    ++toastId_;
    toastShown_ = true;
    toastLeaving_ = false;
    toastTimer_.start(durationMs);
    emit toastChanged();
}

void AppPresenter::dismissToast(int id) {
    // The leaving flag stops a second tap from starting the exit again during the fade.
    if (id != toastId_ || !toastShown_ || toastLeaving_) return;
    toastTimer_.stop();
    toastLeaving_ = true;
    emit toastChanged();
    if (!hostAttached_) finishToast(id);
}

void AppPresenter::finishToast(int id) {
    if (id != toastId_ || !toastShown_) return;
    toastShown_ = false;
    toastLeaving_ = false;
    toastTimer_.stop();
    emit toastChanged();
}

qreal AppPresenter::toastClearance(QQuickItem* area) const { return ToastClearance::clearanceAbove(area); }

DialogRequest* AppPresenter::currentDialog() const {
    // Newest first, so closing the top dialog brings back the one beneath. Closed requests can
    // still be listed until their coroutine resumes, hence the test.
    for (auto it = dialogs_.crbegin(); it != dialogs_.crend(); ++it)
        if (*it && !(*it)->closed()) return *it;
    return nullptr;
}

QCoro::Task<bool> AppPresenter::openDialog(DialogRequest::Content content) {
    QPointer<DialogRequest> request = new DialogRequest(std::move(content), this);
    dialogs_.append(request);
    emit currentDialogChanged();
    // A request closed by a slot during the emit above is not awaited and gives false.
    const bool confirmed = request->closed() ? false : co_await qCoro(request.data(), &DialogRequest::finished);
    dialogs_.removeAll(request);
    // Requests destroyed elsewhere leave null entries, which openDialogCount() would still count.
    // The request may itself be gone after the wait, so it is tested again before deleteLater.
    dialogs_.removeAll(nullptr);
    emit currentDialogChanged();
    if (request) request->deleteLater();
    co_return confirmed;
}

ViewDialogRequest* AppPresenter::currentView() const {
    // A view over the cover (the lock screen's prompt) goes first: a page's view opened
    // after it would otherwise hide it under the lock screen.
    ViewDialogRequest* latest = nullptr;
    // With an over-cover view A opened before a plain view B, the loop notes B as latest, goes on
    // and returns A. Without A it returns B.
    for (auto it = views_.crbegin(); it != views_.crend(); ++it) {
        if (!*it || (*it)->closed()) continue;
        if ((*it)->viewState() && (*it)->viewState()->property("overCover").toBool()) return *it;
        if (!latest) latest = *it;
    }
    return latest;
}

QCoro::Task<QVariant> AppPresenter::openView(QUrl view, QObject* viewState) {
    QPointer<ViewDialogRequest> request = new ViewDialogRequest(std::move(view), viewState, this);
    // As the request's child, the state is deleted together with it once the view has finished.
    if (viewState) viewState->setParent(request);
    views_.append(request);
    emit currentViewChanged();
    const QVariant result = co_await qCoro(request.data(), &ViewDialogRequest::finished);
    views_.removeAll(request);
    views_.removeAll(nullptr);
    emit currentViewChanged();
    if (request) request->deleteLater();
    co_return result;
}

// When a pick ends, waiting requests wake on the same signal but ignore its value. The first to
// resume raises the flag again; the others see it and go on waiting.
QCoro::Task<QUrl> AppPresenter::requestFilePick(const QStringList& nameFilters) {
    // One pick at a time: a second request waits for the first to end.
    while (filePickOpen_) co_await qCoro(this, &AppPresenter::filePickFinished);
    filePickOpen_ = true;
    filePickFilters_ = nameFilters;
    emit filePickChanged();
    const QUrl file = co_await qCoro(this, &AppPresenter::filePickFinished);
    co_return file;
}

QString AppPresenter::filePickCancelText() const { return DialogButtonTexts::cancel(); }

QUrl AppPresenter::filePickStartFolder() const {
    return QUrl::fromLocalFile(QStandardPaths::writableLocation(QStandardPaths::HomeLocation));
}

void AppPresenter::finishFilePick(const QUrl& file) {
    if (!filePickOpen_) return;
    // The flag must fall before filePickFinished goes out: a waiting request tests it on waking
    // and would otherwise wait again. An answer with no pick open has already been ignored.
    filePickOpen_ = false;
    emit filePickChanged();
    emit filePickFinished(file);
}

// The downloads folder where it exists, else the pictures folder, else home: a folder
// named by the desktop's settings need not have been made.
QString AppPresenter::suggestedSaveFolder() {
    for (const QStandardPaths::StandardLocation location : {QStandardPaths::DownloadLocation, QStandardPaths::PicturesLocation}) {
        const QString folder = QStandardPaths::writableLocation(location);
        if (!folder.isEmpty() && QFileInfo(folder).isDir()) return folder;
    }
    return QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
}

QCoro::Task<QString> AppPresenter::requestSavePath(const QString& fileName) {
    // One save dialog at a time: a second request waits for the first to end.
    while (savePickOpen_) co_await qCoro(this, &AppPresenter::savePickFinished);
    // Set only after the wait, so the dialog still open keeps its own suggestion, and before
    // savePickChanged, so the view reads the new path when told of it.
    savePickSuggestedPath_ = suggestedSaveFolder() + QLatin1Char('/') + fileName;
    savePickOpen_ = true;
    emit savePickChanged();
    const QString path = co_await qCoro(this, &AppPresenter::savePickFinished);
    co_return path;
}

QString AppPresenter::savePickSaveText() const { return DialogButtonTexts::save(); }

void AppPresenter::finishSavePath(const QString& path) {
    // A second answer to the same dialog stops here and cannot reach the next request.
    if (!savePickOpen_) return;
    savePickOpen_ = false;
    emit savePickChanged();
    emit savePickFinished(path);
}

QCoro::Task<int> AppPresenter::requestSourceChoice(QVariantMap texts) {
    while (sourceSheetOpen_) co_await qCoro(this, &AppPresenter::sourceSheetFinished);
    // The texts are taken by value, so they live in the coroutine through the wait, and they
    // replace the previous sheet's only once that has closed.
    sourceSheetTexts_ = std::move(texts);
    sourceSheetOpen_ = true;
    emit sourceSheetChanged();
    const int choice = co_await qCoro(this, &AppPresenter::sourceSheetFinished);
    co_return choice;
}

void AppPresenter::finishSourceSheet(int choice) {
    if (!sourceSheetOpen_) return;
    // Lowered before the finished signal for the same reason as in finishFilePick: the next
    // request checks it on waking.
    sourceSheetOpen_ = false;
    emit sourceSheetChanged();
    emit sourceSheetFinished(choice);
}

void showAppSnackBar(const QString& message, int durationMs) {
    AppPresenter::instance().showToast(message, durationMs);
}

QCoro::Task<bool> showAppConfirmDialog(const QString& confirmText, const QString& title,
                                       ConfirmDialogOptions options) {
    DialogRequest::Content content;
    content.kind = DialogRequest::Kind::Confirm;
    content.title = title;
    content.message = options.message;
    content.confirmText = confirmText;
    content.cancelText = options.cancelText.isEmpty() ? DialogButtonTexts::cancel() : options.cancelText;
    content.destructive = options.destructive;
    co_return co_await AppPresenter::instance().openDialog(std::move(content));
}

QCoro::Task<void> showAppNoticeDialog(const QString& title, const QString& message, const QString& buttonText) {
    DialogRequest::Content content;
    content.kind = DialogRequest::Kind::Notice;
    content.title = title;
    content.message = message;
    content.confirmText = buttonText.isEmpty() ? DialogButtonTexts::ok() : buttonText;
    // The result is dropped, since a notice has no choice to report.
    co_await AppPresenter::instance().openDialog(std::move(content));
}
