/*
 * Serves the update rules from remote configuration behind one process-wide flag. Until
 * initialize() sets the flag, the getters answer with defaults and refresh() returns at once, none
 * of them touching the service. Nothing is cached here: each getter reads the service when called,
 * so its answer can change after a refresh().
 */
#include "services/app_update/app_update_config.h"

#include "kivo/util/log.h"
#include "platform/remote_config/remote_config_service.h"
#include "platform/remote_config/remote_config_util.h"

namespace {
bool bound = false;

// A blank value counts as unset too, so callers get a non-empty version text in each case.
QString versionOrUnset(const QString& key) {
    if (!bound) return AppUpdateConfig::kUnsetVersion;
    const QString version = RemoteConfigService::instance().getString(key).trimmed();
    return version.isEmpty() ? AppUpdateConfig::kUnsetVersion : version;
}
}  // namespace

const QString AppUpdateConfig::kMinimumAppVersionKey = QStringLiteral("minimum_app_version");
const QString AppUpdateConfig::kPromptForVersionKey = QStringLiteral("prompt_for_version");
const QString AppUpdateConfig::kReleaseNotesKey = QStringLiteral("release_notes");
const QString AppUpdateConfig::kUnsetVersion = QStringLiteral("1.0.0");

void AppUpdateConfig::initialize() { bound = true; }

bool AppUpdateConfig::isInitialized() { return bound; }

void AppUpdateConfig::reset() { bound = false; }

QCoro::Task<void> AppUpdateConfig::refresh() {
    if (!bound) co_return;
    // A caller can await this without handling a failed fetch, since a std::exception ends here.
    try {
        co_await RemoteConfigService::instance().fetchAndActivate();
    } catch (const std::exception& e) {
        logLine(QStringLiteral("[AppUpdate]"), QStringLiteral("remote config refresh failed: ") + QString::fromUtf8(e.what()));
    }
}

QString AppUpdateConfig::minimumAppVersion() { return versionOrUnset(kMinimumAppVersionKey); }

QString AppUpdateConfig::promptForVersion() { return versionOrUnset(kPromptForVersionKey); }

QString AppUpdateConfig::getReleaseNotes(const QString& languageTag) {
    if (!bound) return {};
    return remoteConfigTextByLanguage(kReleaseNotesKey, languageTag);
}
