/*
 * Looks for an app update after a widget's first frame and shows the dialog when one should be
 * offered. The upgrader and its progress flags are shared by the whole process, so a successful
 * lookup serves later widgets as well. Failures are logged and end the check without a dialog.
 */
#include "component/app_update/auto_update_checker/auto_update_checker_widget_state.h"

#include <QPointer>
#include <memory>

#include "component/app_update/update_dialog/update_dialog_widget_state.h"
#include "kivo/util/async.h"
#include "kivo/util/log.h"
#include "platform/build_settings/build_settings.h"
#include "services/app_update/app_update_config.h"
#include "services/app_update/controlled_upgrader.h"

namespace {

const QString kTag = QStringLiteral("[AppUpdate]");

struct ProcessUpgrader {
    std::unique_ptr<ControlledUpgrader> upgrader;
    bool initialized = false;
    bool initializing = false;
};

ProcessUpgrader& process() {
    static ProcessUpgrader held;
    return held;
}

// True once the process's upgrader knows the latest release.
QCoro::Task<bool> ensureInitialized() {
    ProcessUpgrader& held = process();
    if (held.initialized) co_return true;
    if (held.initializing) co_return false;  // the first home page's check is still at it
    held.initializing = true;
    try {
        co_await AppUpdateConfig::refresh();
        // An upgrader left from a failed attempt is used again; only the refresh and the lookup
        // are repeated.
        if (!held.upgrader) {
            const BuildSettings& build = BuildSettings::instance();
            held.upgrader = std::make_unique<ControlledUpgrader>(AppUpgrader::Settings{
                build.appVersion, build.effectiveAppReleaseUrl(), AutoUpdateCheckerWidgetState::kAlertPeriodMs});
        }
        co_await held.upgrader->initialize();
        held.initialized = true;
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("update check failed: ") + QString::fromUtf8(e.what()));
    }
    // Also reached after a caught failure, so a later widget can try again instead of finding the
    // check still marked as running.
    held.initializing = false;
    co_return held.initialized;
}

}  // namespace

AutoUpdateCheckerWidgetState::AutoUpdateCheckerWidgetState(QObject* parent) : QObject(parent) {}

void AutoUpdateCheckerWidgetState::firstFrameShown() {
    if (checked_) return;
    // Set before the task starts, so further frames of this widget start no second check, even if
    // the first one fails.
    checked_ = true;
    startTask(_checkForUpdates(), kTag);
}

QCoro::Task<void> AutoUpdateCheckerWidgetState::_checkForUpdates() {
    // Without the update rules (start-up binds them) nothing is ever offered: no lookup.
    if (!AppUpdateConfig::isInitialized()) co_return;
    QPointer<AutoUpdateCheckerWidgetState> self(this);
    // The widget may be destroyed during the wait, so self is tested only after it. A true result
    // also means the upgrader exists, which the next line relies on.
    if (!co_await ensureInitialized() || !self) co_return;
    ControlledUpgrader& upgrader = *process().upgrader;
    if (!upgrader.shouldDisplayUpgrade()) co_return;
    co_await showUpdateDialog(upgrader, upgrader.latestVersion().value_or(QString()), upgrader.blocked());
}

// Null until a check has built the upgrader; the process keeps ownership.
ControlledUpgrader* AutoUpdateCheckerWidgetState::upgrader() { return process().upgrader.get(); }

// Destroys the upgrader and clears both flags, so the next check starts from nothing. Pointers
// handed out by upgrader() end here.
void AutoUpdateCheckerWidgetState::forgetUpgrader() { process() = ProcessUpgrader{}; }
