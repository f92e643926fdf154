#include "services/powersync/power_sync_service.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <qcoro/qcorosignal.h>

#include "kivo/util/log.h"
#include "platform/analytics/crash_reporter.h"
#include "platform/app_directories/app_directories.h"
#include "platform/remote_config/remote_config_util.h"
#include "platform/sync_client/crud_set_aside.h"
#include "services/powersync/dovra_backend_connector.h"
#include "services/powersync/local_sync_schema.h"
#include "auth/supabase_auth/signed_in_user.h"

namespace {

const QString kInitTag = QStringLiteral("[PowerSync init]");
const QString kFileName = QStringLiteral("dovra_powersync.db");

std::unique_ptr<PowerSyncService>& slot() {
    static std::unique_ptr<PowerSyncService> service;
    return service;
}

// The folder of one user's database, or empty for an id that could name more than a
// single folder (user ids are UUIDs; anything else is refused rather than trusted).
QString userFolder(const QString& userId) {
    static const QRegularExpression safe(QStringLiteral("^[A-Za-z0-9_-]{1,128}$"));
    if (!safe.match(userId).hasMatch()) return {};
    return AppDirectories::support() + QStringLiteral("/powersync/") + userId;
}

}  // namespace

PowerSyncService& PowerSyncService::instance() {
    if (!slot()) slot().reset(new PowerSyncService());
    return *slot();
}

void PowerSyncService::resetForTesting() {
    if (slot()) {
        slot()->client_.reset();
        slot()->db_.reset();
    }
    slot().reset();
}

QString PowerSyncService::databasePathFor(const QString& userId) {
    const QString folder = userFolder(userId);
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + kFileName;
}

SyncDatabase& PowerSyncService::db() const {
    if (!db_ || !initialized_) throw PowerSyncNotInitializedError();
    return *db_;
}

QCoro::Task<bool> PowerSyncService::waitReady(std::optional<std::chrono::milliseconds> limit) {
    if (ready_.isOpen()) co_return true;
    if (!limit) {
        co_await qCoro(&ready_, &OneShotGate::opened);
        co_return true;
    }
    const auto opened = co_await qCoro(&ready_, &OneShotGate::opened, *limit);
    co_return opened.has_value() || ready_.isOpen();
}

QCoro::Task<void> PowerSyncService::initialize() {
    const QString userId = signedInUserId();
    if (initialized_ && userId_ == userId) {
        ready_.open();
        co_return;
    }
    if (opening_) {
        // Another call is opening it; this one ends with it.
        co_await qCoro(this, &PowerSyncService::openingFinished);
        co_return;
    }
    opening_ = true;
    try {
        co_await close();
        if (userId.isEmpty()) {
            logLine(kInitTag, QStringLiteral("no user signed in — online-only until sign-in"));
        } else {
            co_await initializeInternal(userId);
            initialized_ = true;
            userId_ = userId;
        }
    } catch (const std::exception& e) {
        initialized_ = false;
        client_.reset();
        db_.reset();
        userId_.clear();
        const QString text = QString::fromUtf8(e.what());
        logLine(kInitTag, QStringLiteral("failed — falling back to online-only: ") + text);
        CrashReporter::recordError(text, {}, QStringLiteral("PowerSync initialize() failed — fell back to online-only"));
    }
    opening_ = false;
    ready_.open();
    emit openingFinished();
}

QCoro::Task<void> PowerSyncService::initializeInternal(const QString& userId) {
    const QString path = databasePathFor(userId);
    if (path.isEmpty()) throw std::runtime_error("the user id cannot name a database folder");
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) throw std::runtime_error("cannot create the database folder");
    db_ = std::make_unique<SyncDatabase>(path, localSyncSchema());
    co_await db_->initialize();
    // Dropped and made on every start, so a changed definition takes effect.
    co_await db_->executeWithoutUpload(QStringLiteral("DROP VIEW IF EXISTS input_view"));
    co_await db_->executeWithoutUpload(localInputViewSql());
    co_await db_->executeWithoutUpload(QStringLiteral("DROP VIEW IF EXISTS wallet_view_with_members"));
    co_await db_->executeWithoutUpload(localWalletViewWithMembersSql());
    client_ = std::make_unique<SyncClient>(*db_);
    client_->setTimings(timings_);
    QObject::connect(client_.get(), &SyncClient::firstSyncCompleted, this, &PowerSyncService::firstSyncCompleted);
    QObject::connect(client_.get(), &SyncClient::statusChanged, this, &PowerSyncService::statusChanged);
}

QCoro::Task<void> PowerSyncService::close() {
    if (client_) co_await client_->disconnectAndWait();
    initialized_ = false;
    userId_.clear();
    client_.reset();
    db_.reset();  // waits for the statements already handed to its worker
}

QCoro::Task<bool> PowerSyncService::syncEnabled() {
    co_await remoteConfigReady();
    co_return isPowerSyncEnabled();
}

QCoro::Task<void> PowerSyncService::connect() {
    // A sign-in may be another user's than the one whose database is open.
    if (!initialized_ || userId_ != signedInUserId()) co_await initialize();
    if (!initialized_) co_return;
    const bool enabled = co_await syncEnabled();
    if (!enabled || !client_) co_return;
    client_->connectWith(std::make_shared<DovraBackendConnector>(userId_, timings_.requestTimeoutMs));
}

QCoro::Task<void> PowerSyncService::ensureConnected() {
    if (!initialized_) co_return;
    try {
        const bool enabled = co_await syncEnabled();
        const SyncConnectionStatus now = status();
        const bool active = now == SyncConnectionStatus::Connected || now == SyncConnectionStatus::Connecting;
        if (enabled && !active) co_await connect();
        if (!enabled && active) co_await disconnect();
    } catch (const std::exception& e) {
        logLine(kInitTag, QStringLiteral("could not bring the connection in line: ") + QString::fromUtf8(e.what()));
    }
}

QCoro::Task<void> PowerSyncService::disconnect() {
    if (!initialized_ || !client_) co_return;
    co_await client_->disconnectAndWait();
}

QCoro::Task<void> PowerSyncService::closeForSignOut() {
    co_await close();
}

QCoro::Task<void> PowerSyncService::removeLocalData(QString userId) {
    const QString path = databasePathFor(userId);
    if (path.isEmpty()) co_return;
    if (userId_ == userId) co_await close();
    QStringList files;
    files << path << path + QStringLiteral("-wal") << path + QStringLiteral("-shm");
    for (const QString& file : files) QFile::remove(file);
    QDir(userFolder(userId)).removeRecursively();
}

SyncConnectionStatus PowerSyncService::status() const {
    return client_ ? client_->status() : SyncConnectionStatus::Disconnected;
}

bool PowerSyncService::hasSynced() const { return client_ && client_->hasSynced(); }

QCoro::Task<bool> PowerSyncService::waitForFirstSync(std::chrono::milliseconds limit) {
    if (hasSynced()) co_return true;
    const auto done = co_await qCoro(this, &PowerSyncService::firstSyncCompleted, limit);
    co_return done.has_value() || hasSynced();
}

QCoro::Task<int> PowerSyncService::queuedEntryCount() {
    if (!initialized_) co_return 0;
    co_return co_await db().queuedEntryCount();
}

QCoro::Task<int> PowerSyncService::setAsideEntryCount() {
    if (!initialized_) co_return 0;
    co_return co_await ::setAsideEntryCount(db());
}

void PowerSyncService::setRetryDelayMs(int ms) {
    timings_.retryDelayMs = ms;
    if (client_) client_->setRetryDelayMs(ms);
}

void PowerSyncService::setTimings(const SyncTimings& timings) {
    timings_ = timings;
    if (client_) client_->setTimings(timings);
}
