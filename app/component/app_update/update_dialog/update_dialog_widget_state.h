#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <qcoro/qcorotask.h>

class AppUpgrader;

// The update dialog: the new version's message with the release notes in the app's
// language, "Later" (only when not blocked) and "Update now", which opens the release
// page. A blocked dialog cannot be dismissed and stays up after the page opened, since
// the app may not be used until it is updated.
class UpdateDialogWidgetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened through showUpdateDialog")
    Q_PROPERTY(bool blocked READ blocked CONSTANT)
    // Read by the presenter's frame: a blocked dialog is closed by nothing but an update.
    Q_PROPERTY(bool dismissible READ dismissible CONSTANT)
    Q_PROPERTY(QString message READ message NOTIFY languageChanged)
    Q_PROPERTY(QString releaseNotes READ releaseNotes NOTIFY languageChanged)
public:
    UpdateDialogWidgetState(QString storeVersion, bool blocked, std::function<bool()> openReleasePage,
                            QObject* parent = nullptr);

    bool blocked() const { return blocked_; }
    bool dismissible() const { return !blocked_; }
    QString message() const;
    QString releaseNotes() const;

    Q_INVOKABLE void later();
    // Opens the release page; a page that cannot open shows why and keeps the dialog.
    Q_INVOKABLE void updateNow();

signals:
    void languageChanged();

private:
    QString storeVersion_;
    bool blocked_;
    std::function<bool()> openReleasePage_;
};

// Notes the alert with the upgrader (its period starts now), then shows the dialog;
// completes when it closes. The upgrader must outlive the dialog.
QCoro::Task<void> showUpdateDialog(AppUpgrader& upgrader, QString storeVersion, bool blocked);
