/*
 * Lays the app's own version rules over the base upgrader. The rules are read again on each check,
 * so a configuration refresh affects blocked() and shouldDisplayUpgrade() without another
 * initialize().
 */
#include "services/app_update/controlled_upgrader.h"

#include "platform/app_upgrade/app_version.h"
#include "services/app_update/app_update_config.h"

QCoro::Task<void> ControlledUpgrader::initialize() {
    setMinAppVersion(AppUpdateConfig::minimumAppVersion());
    co_await AppUpgrader::initialize();
}

bool ControlledUpgrader::blocked() const {
    // An unknown installed version does not block.
    const std::optional<QString> installed = installedVersion();
    return installed && _isVersionLower(*installed, AppUpdateConfig::minimumAppVersion());
}

bool ControlledUpgrader::shouldDisplayUpgrade() const {
    if (!AppUpgrader::shouldDisplayUpgrade()) return false;
    const std::optional<QString> installed = _getCurrentVersion();
    if (!installed) return false;
    // With minimum 2.0.0 and prompt version 2.3.0, an installed 2.1.0 gets the prompt but is not
    // blocked.
    return _isVersionLower(*installed, AppUpdateConfig::minimumAppVersion()) ||
           _isVersionLower(*installed, AppUpdateConfig::promptForVersion());
}

std::optional<QString> ControlledUpgrader::_getCurrentVersion() const {
    if (!latestVersion()) return std::nullopt;
    return installedVersion();
}

bool ControlledUpgrader::_isVersionLower(const QString& a, const QString& b) { return isVersionLower(a, b); }
