#include "platform/app_upgrade/app_upgrader.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QUrl>
#include <memory>
#include <qcoro/qcoronetworkreply.h>
#include <stdexcept>

#include "kivo/util/clock.h"
#include "platform/app_upgrade/app_version.h"
#include "platform/preferences/preferences_store.h"
#include "platform/url_opener/url_opener.h"

const QString AppUpgrader::kLastAlertMsKey = QStringLiteral("upgrader_last_alert_ms");
const QString AppUpgrader::kLastAlertVersionKey = QStringLiteral("upgrader_last_alert_version");
const QString AppUpgrader::kIgnoredVersionKey = QStringLiteral("upgrader_ignored_version");

AppUpgrader::AppUpgrader(Settings settings) : settings_(std::move(settings)) {}

AppUpgrader::~AppUpgrader() = default;

QCoro::Task<void> AppUpgrader::initialize() {
    QNetworkRequest request{QUrl(settings_.releaseEndpoint)};
    request.setTransferTimeout(kLookupTimeoutMs);
    std::unique_ptr<QNetworkReply> reply(network_.get(request));
    co_await reply.get();
    if (reply->error() != QNetworkReply::NoError)
        throw std::runtime_error("release lookup failed: " + reply->errorString().toStdString());
    const QJsonObject release = QJsonDocument::fromJson(reply->readAll()).object();
    const QString version = release.value(QStringLiteral("version")).toString().trimmed();
    if (version.isEmpty()) throw std::runtime_error("release lookup answered no version");
    latestVersion_ = version;
    releasePage_ = release.value(QStringLiteral("release_page")).toString().trimmed();
}

std::optional<QString> AppUpgrader::installedVersion() const {
    const QString version = settings_.installedVersion.trimmed();
    if (version.isEmpty()) return std::nullopt;
    return version;
}

bool AppUpgrader::isUpdateAvailable() const {
    const std::optional<QString> installed = installedVersion();
    return installed && latestVersion_ && isVersionLower(*installed, *latestVersion_);
}

bool AppUpgrader::blocked() const {
    const std::optional<QString> installed = installedVersion();
    return installed && isVersionLower(*installed, minAppVersion_);
}

bool AppUpgrader::shouldDisplayUpgrade() const {
    if (!isUpdateAvailable()) return false;
    return blocked() || (alertPeriodPassed() && !latestIgnored());
}

bool AppUpgrader::alertPeriodPassed() const {
    const std::optional<qint64> last = PreferencesStore::instance().getInt(kLastAlertMsKey);
    return !last || Clock::instance().nowMsSinceEpoch() - *last >= settings_.alertPeriodMs;
}

bool AppUpgrader::latestIgnored() const {
    const std::optional<QString> ignored = PreferencesStore::instance().getString(kIgnoredVersionKey);
    return ignored && latestVersion_ && *ignored == *latestVersion_;
}

void AppUpgrader::recordAlert() {
    PreferencesStore& store = PreferencesStore::instance();
    store.setInt(kLastAlertMsKey, Clock::instance().nowMsSinceEpoch());
    store.setString(kLastAlertVersionKey, latestVersion_.value_or(QString()));
}

bool AppUpgrader::openReleasePage() const {
    // The page comes from the network: nothing but a web page over https is opened.
    const QUrl page(releasePage_, QUrl::StrictMode);
    if (!page.isValid() || page.scheme() != QStringLiteral("https") || page.host().isEmpty()) return false;
    return UrlOpener::instance().open(page.toString());
}
