#pragma once

#include <QObject>
#include <QQuickItem>
#include <QQmlEngine>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>

#include "kivo/presenter/dialog_request.h"
#include "kivo/presenter/view_dialog_request.h"

// The app's one toast slot and its stack of open dialogs. State objects open them
// here; the root view (PresenterHost.qml) shows them, and tests read and answer them
// without a window.
//
// Toast: one message at a time. A new one replaces the old at once (no fade-out).
// The toast goes after its duration or on a tap: the view fades it out and then calls
// finishToast(); without a view attached it finishes at once.
class AppPresenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString toastMessage READ toastMessage NOTIFY toastChanged)
    Q_PROPERTY(int toastId READ toastId NOTIFY toastChanged)
    Q_PROPERTY(bool toastShown READ toastShown NOTIFY toastChanged)
    Q_PROPERTY(bool toastLeaving READ toastLeaving NOTIFY toastChanged)
    Q_PROPERTY(bool hostAttached READ hostAttached WRITE setHostAttached NOTIFY hostAttachedChanged)
    Q_PROPERTY(DialogRequest* currentDialog READ currentDialog NOTIFY currentDialogChanged)
    Q_PROPERTY(ViewDialogRequest* currentView READ currentView NOTIFY currentViewChanged)
    Q_PROPERTY(bool filePickOpen READ filePickOpen NOTIFY filePickChanged)
    Q_PROPERTY(QStringList filePickFilters READ filePickFilters NOTIFY filePickChanged)
    // The file picker's button that leaves without a file, in the app's language.
    Q_PROPERTY(QString filePickCancelText READ filePickCancelText NOTIFY filePickChanged)
    // Where the file picker starts: the user's home folder.
    Q_PROPERTY(QUrl filePickStartFolder READ filePickStartFolder CONSTANT)
    // The save dialog: open while a caller waits for a path, starting from the suggested one.
    Q_PROPERTY(bool savePickOpen READ savePickOpen NOTIFY savePickChanged)
    Q_PROPERTY(QString savePickSuggestedPath READ savePickSuggestedPath NOTIFY savePickChanged)
    Q_PROPERTY(QString savePickSaveText READ savePickSaveText NOTIFY savePickChanged)
    Q_PROPERTY(bool sourceSheetOpen READ sourceSheetOpen NOTIFY sourceSheetChanged)
    Q_PROPERTY(QVariantMap sourceSheetTexts READ sourceSheetTexts NOTIFY sourceSheetChanged)
public:
    static constexpr int kDefaultToastMs = 4000;
    static constexpr int kFadeMs = 200;

    // No default constructor: QML must take the installed instance through create().
    explicit AppPresenter(QObject* parent);

    static AppPresenter& instance();
    static AppPresenter* create(QQmlEngine*, QJSEngine*);
    // Installs a presenter (nullptr: a fresh one on next use); tests start clean this way.
    static void install(AppPresenter* presenter);

    QString toastMessage() const { return toastMessage_; }
    int toastId() const { return toastId_; }
    bool toastShown() const { return toastShown_; }
    bool toastLeaving() const { return toastLeaving_; }
    bool hostAttached() const { return hostAttached_; }
    void setHostAttached(bool attached);
    DialogRequest* currentDialog() const;
    int openDialogCount() const { return int(dialogs_.size()); }

    void showToast(const QString& message, int durationMs = kDefaultToastMs);
    // Starts the toast's exit (timer or tap), once; a stale id does nothing.
    Q_INVOKABLE void dismissToast(int id);
    // Clears the slot when it still holds this toast.
    Q_INVOKABLE void finishToast(int id);
    // How far above the bottom of `area` the toast stands to leave the shown
    // ToastClearance marks (a page's bottom button) uncovered.
    Q_INVOKABLE qreal toastClearance(QQuickItem* area) const;

    bool filePickOpen() const { return filePickOpen_; }
    QStringList filePickFilters() const { return filePickFilters_; }
    QString filePickCancelText() const;
    QUrl filePickStartFolder() const;
    // Asks the view for one file (its file dialog); an empty URL when the user cancels.
    QCoro::Task<QUrl> requestFilePick(const QStringList& nameFilters);
    // The view's answer to the open file pick; an empty URL is a cancel.
    Q_INVOKABLE void finishFilePick(const QUrl& file);

    bool savePickOpen() const { return savePickOpen_; }
    QString savePickSuggestedPath() const { return savePickSuggestedPath_; }
    QString savePickSaveText() const;
    // Asks the view where to save a file, suggesting `fileName` in suggestedSaveFolder();
    // the chosen local path, or an empty text when the user cancels.
    QCoro::Task<QString> requestSavePath(const QString& fileName);
    // Where the save dialog starts: an existing folder of the user's.
    static QString suggestedSaveFolder();
    // The view's answer to the open save dialog; an empty path is a cancel.
    Q_INVOKABLE void finishSavePath(const QString& path);

    bool sourceSheetOpen() const { return sourceSheetOpen_; }
    // The open sheet's title, photoGallery and camera texts, as the caller gave them.
    QVariantMap sourceSheetTexts() const { return sourceSheetTexts_; }
    // Shows the photo-source sheet; the chosen row's index, or -1 when closed without one.
    QCoro::Task<int> requestSourceChoice(QVariantMap texts = {});
    Q_INVOKABLE void finishSourceSheet(int choice);

    // Opens a dialog and completes when it closes.
    QCoro::Task<bool> openDialog(DialogRequest::Content content);

    // Opens the view (a QML file that takes `viewState`) in a bare modal frame and
    // completes with the value it finished with, or an invalid one when dismissed. The
    // request owns the state from then on.
    QCoro::Task<QVariant> openView(QUrl view, QObject* viewState);
    ViewDialogRequest* currentView() const;

signals:
    void toastChanged();
    void hostAttachedChanged();
    void currentDialogChanged();
    void currentViewChanged();
    void filePickChanged();
    void filePickFinished(const QUrl& file);
    void savePickChanged();
    void savePickFinished(const QString& path);
    void sourceSheetChanged();
    void sourceSheetFinished(int choice);

private:
    QString toastMessage_;
    int toastId_ = 0;
    bool toastShown_ = false;
    bool toastLeaving_ = false;
    bool hostAttached_ = false;
    QTimer toastTimer_;
    QList<QPointer<DialogRequest>> dialogs_;
    QList<QPointer<ViewDialogRequest>> views_;
    bool filePickOpen_ = false;
    QStringList filePickFilters_;
    bool savePickOpen_ = false;
    QString savePickSuggestedPath_;
    bool sourceSheetOpen_ = false;
    QVariantMap sourceSheetTexts_;
};

// The app's message: one toast, replaced by the next, shown for four seconds.
void showAppSnackBar(const QString& message, int durationMs = AppPresenter::kDefaultToastMs);

struct ConfirmDialogOptions {
    QString message;
    QString cancelText;  // empty: the localised "Cancel"
    bool destructive = false;
};

// True only when the user pressed the confirm button; any other close gives false.
QCoro::Task<bool> showAppConfirmDialog(const QString& confirmText, const QString& title,
                                       ConfirmDialogOptions options = {});

// Completes when the dialog closes, however it was closed. Empty buttonText: "OK".
QCoro::Task<void> showAppNoticeDialog(const QString& title, const QString& message = {},
                                      const QString& buttonText = {});
