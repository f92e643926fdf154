/*
 * Starts the remote configuration and reads from it. Set-up gives the process's service its limits
 * and defaults, puts a closed gate in firstFetch() and starts a fetch that opens this gate when it
 * ends. Waiters join that gate with a timer, so a wait begun before set-up finds the initial open
 * gate and returns at once. The readers ask the service anew on each call, so an answer can change
 * once a fetch has activated its values.
 */
#include "platform/remote_config/remote_config_util.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <memory>
#include <qcoro/qcorosignal.h>

#include "kivo/util/async.h"
#include "kivo/util/log.h"
#include "platform/remote_config/one_shot_gate.h"
#include "platform/remote_config/remote_config_service.h"

namespace {

const QString kTag = QStringLiteral("[RemoteConfig]");
// Longer than the 3 s that remoteConfigReady waits by default: a fetch answered after 5 s still
// activates its values, but waiters have by then gone on with the earlier ones.
constexpr int kFetchTimeoutMs = 10000;
constexpr qint64 kMinimumFetchIntervalSeconds = 3600;

// Open until the first fetch is started, so waiting before set-up ends at once.
std::shared_ptr<OneShotGate>& firstFetch() {
    static std::shared_ptr<OneShotGate> gate = std::make_shared<OneShotGate>(true);
    return gate;
}

RemoteConfigWaitTimer& waitTimer() {
    static RemoteConfigWaitTimer timer;
    return timer;
}

// The gate is held by value, so the fetch opens the gate it was started with even if firstFetch()
// has been given another one meanwhile.
QCoro::Task<void> fetchThenOpen(std::shared_ptr<OneShotGate> gate) {
    try {
        co_await RemoteConfigService::instance().fetchAndActivate();
    } catch (const std::exception& e) {
        logLine(kTag, QString::fromUtf8(e.what()));
    }
    // Reached after a logged failure too; otherwise a failed fetch would hold each waiter until
    // its time-out.
    gate->open();
}

// The weak pointer lets the timer outlive the wait: when the fetch came first, the waiter's gate
// is gone, lock() gives null and nothing happens.
QCoro::Task<void> openAfter(std::weak_ptr<OneShotGate> gate, std::chrono::milliseconds timeout) {
    if (waitTimer()) {
        co_await waitTimer()(timeout);
    } else {
        co_await delayMs(int(timeout.count()));
    }
    if (auto open = gate.lock()) open->open();
}

}  // namespace

const QHash<QString, QString>& remoteConfigDefaults() {
    static const QHash<QString, QString> defaults = {
        {QStringLiteral("notice_enabled"), QStringLiteral("false")},
        {QStringLiteral("notice_text"), QStringLiteral("{}")},
        {QStringLiteral("minimum_app_version"), QStringLiteral("1.0.0")},
        {QStringLiteral("prompt_for_version"), QStringLiteral("1.0.0")},
        {QStringLiteral("release_notes"), QStringLiteral("{}")},
        {QStringLiteral("powersync_enabled"), QStringLiteral("false")},
        {QStringLiteral("powersync_tables"), QString()},
        {QStringLiteral("offline_chat_queue_enabled"), QStringLiteral("true")},
        {QStringLiteral("widgetPromoPlacement"), QStringLiteral("none")},
        {QStringLiteral("loadingAnimation"), QStringLiteral("default")},
        {QStringLiteral("emailCaptureOnboarding"), QStringLiteral("true")},
        {QStringLiteral("bankSyncEnabled"), QStringLiteral("false")},
        {QStringLiteral("supportedBanks"), QString()},
        {QStringLiteral("notificationCaptureApps"), QString()},
        {QStringLiteral("posthogSamplePercent"), QStringLiteral("15")},
    };
    return defaults;
}

QCoro::Task<void> initializeFirebaseRemoteConfig() {
    try {
        RemoteConfigService& service = RemoteConfigService::instance();
        service.setConfigSettings(kFetchTimeoutMs, kMinimumFetchIntervalSeconds);
        service.setDefaults(remoteConfigDefaults());
        auto gate = std::make_shared<OneShotGate>();
        // Stored before the task starts, so whoever waits from here on finds this fetch's gate and
        // not the open one.
        firstFetch() = gate;
        startTask(fetchThenOpen(gate), kTag);
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("set-up failed: ") + QString::fromUtf8(e.what()));
    }
    co_return;
}

QCoro::Task<void> remoteConfigReady(std::chrono::milliseconds timeout) {
    // This copy keeps the gate alive during the wait, even if firstFetch() is replaced.
    const std::shared_ptr<OneShotGate> fetch = firstFetch();
    if (fetch->isOpen()) co_return;
    auto ready = std::make_shared<OneShotGate>();
    QObject::connect(fetch.get(), &OneShotGate::opened, ready.get(), &OneShotGate::open);
    startTask(openAfter(ready, timeout), kTag);
    // An installed timer may finish at once and open the gate inside startTask. Awaiting the
    // signal after that would miss it, hence the check.
    if (!ready->isOpen()) co_await qCoro(ready.get(), &OneShotGate::opened);
}

QString getRemoteConfigString(const QString& key) { return RemoteConfigService::instance().getString(key); }
bool getRemoteConfigBool(const QString& key) { return RemoteConfigService::instance().getBool(key); }
qint64 getRemoteConfigInt(const QString& key) { return RemoteConfigService::instance().getInt(key); }

bool isPowerSyncEnabled() { return getRemoteConfigBool(QStringLiteral("powersync_enabled")); }
QString powerSyncTablesCsv() { return getRemoteConfigString(QStringLiteral("powersync_tables")); }

// With {"en":"Hi","de":"Hallo"}, "de" gives "Hallo" and "fr" gives "Hi". An own text that is empty
// is returned as it is; only a missing or non-text entry falls back to English.
QString remoteConfigTextByLanguage(const QString& key, const QString& languageCode) {
    const QJsonDocument doc = QJsonDocument::fromJson(getRemoteConfigString(key).toUtf8());
    if (!doc.isObject()) return {};
    const QJsonObject byLanguage = doc.object();
    const QJsonValue own = byLanguage.value(languageCode);
    if (own.isString()) return own.toString();
    const QJsonValue english = byLanguage.value(QStringLiteral("en"));
    return english.isString() ? english.toString() : QString();
}

QString getNoticeText(const QString& languageCode) {
    return remoteConfigTextByLanguage(QStringLiteral("notice_text"), languageCode);
}

void setRemoteConfigWaitTimer(RemoteConfigWaitTimer timer) { waitTimer() = std::move(timer); }

// Waits already running hold the earlier gate and still end with it or with their time-out.
void resetRemoteConfigFirstFetch() { firstFetch() = std::make_shared<OneShotGate>(true); }
