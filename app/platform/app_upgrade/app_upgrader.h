#pragma once

#include <QNetworkAccessManager>
#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>

// The upgrade prompt's facility: the installed version (the build's), the latest
// released version and its release page (the release endpoint's GET answers
// {"version": ..., "release_page": ...}), the last alert and an ignored version (kept in
// the preferences store, so they hold across restarts), and opening the release page.
// Its own decision shows the prompt when a newer version is out and either the installed
// one is blocked or the last alert is a period old and the new version is not ignored.
class AppUpgrader {
public:
    static constexpr qint64 kDefaultAlertPeriodMs = 24LL * 3600 * 1000;
    static constexpr int kLookupTimeoutMs = 15000;
    // Where the memory of alerts is kept.
    static const QString kLastAlertMsKey;
    static const QString kLastAlertVersionKey;
    static const QString kIgnoredVersionKey;

    struct Settings {
        QString installedVersion;
        QString releaseEndpoint;
        qint64 alertPeriodMs = kDefaultAlertPeriodMs;
    };

    explicit AppUpgrader(Settings settings);
    virtual ~AppUpgrader();
    AppUpgrader(const AppUpgrader&) = delete;
    AppUpgrader& operator=(const AppUpgrader&) = delete;

    // Versions below it are blocked until updated.
    void setMinAppVersion(const QString& version) { minAppVersion_ = version; }
    const QString& minAppVersion() const { return minAppVersion_; }

    // Looks up the latest release. Throws std::runtime_error when the endpoint cannot be
    // reached or answers no version; nothing is known of the latest release then.
    virtual QCoro::Task<void> initialize();

    std::optional<QString> installedVersion() const;
    std::optional<QString> latestVersion() const { return latestVersion_; }
    QString releasePage() const { return releasePage_; }

    bool isUpdateAvailable() const;
    // The installed version is known and lower than the minimum version.
    virtual bool blocked() const;
    virtual bool shouldDisplayUpgrade() const;

    // The alert is shown now: the period starts again for the latest version.
    void recordAlert();
    // Opens the release page with the desktop's handler; only an https page is opened.
    bool openReleasePage() const;

private:
    bool alertPeriodPassed() const;
    bool latestIgnored() const;

    Settings settings_;
    QString minAppVersion_;
    std::optional<QString> latestVersion_;
    QString releasePage_;
    QNetworkAccessManager network_;
};
