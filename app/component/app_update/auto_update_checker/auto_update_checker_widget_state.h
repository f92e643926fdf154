#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>

class ControlledUpgrader;

// The update check of the home page, run once after the first frame of each new home
// page. The process's upgrader is made and initialised on the first check (the update
// rules refreshed first) and reused by later ones; a failure before it was initialised
// leaves it to the next home page. When the upgrader says so, the update dialog opens.
class AutoUpdateCheckerWidgetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr qint64 kAlertPeriodMs = 24LL * 3600 * 1000;

    explicit AutoUpdateCheckerWidgetState(QObject* parent = nullptr);

    Q_INVOKABLE void firstFrameShown();
    QCoro::Task<void> _checkForUpdates();

    // The process's upgrader once a check made it, else null.
    static ControlledUpgrader* upgrader();
    // Forgets the upgrader, as in a new process (tests).
    static void forgetUpgrader();

private:
    bool checked_ = false;
};
