#include "services/powersync/power_sync_service.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <qcoro/qcorosignal.h>

#include "kivo/util/log.h"
#include "kivo/util/signal_within.h"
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

// Opens a user's database with its schema and local views. The database belongs to this
// frame until it is returned, so it lives on should the service go meanwhile.
QCoro::Task<std::unique_ptr<SyncDatabase>> openUserDatabase(QString userId) {
    const QString path = PowerSyncService::databasePathFor(userId);
    if (path.isEmpty()) throw std::runtime_error("the user id cannot name a database folder");
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) throw std::runtime_error("cannot create the database folder");
    auto db = std::make_unique<SyncDatabase>(path, localSyncSchema());
    co_await db->initialize();
    // Dropped and made on every start, so a changed definition takes effect.
    co_await db->executeWithoutUpload(QStringLiteral("DROP VIEW IF EXISTS input_view"));
    co_await db->executeWithoutUpload(localInputViewSql());
    co_await db->executeWithoutUpload(QStringLiteral("DROP VIEW IF EXISTS wallet_view_with_members"));
    co_await db->executeWithoutUpload(localWalletViewWithMembersSql());
    co_return db;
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
    const bool opened = co_await signalWithin(&ready_, &OneShotGate::opened, *limit);
    co_return opened || ready_.isOpen();
}

// Ends the turn taken by the coroutine that holds it, on every way out of it; nothing
// when the service has gone meanwhile.
class PowerSyncService::TurnEnd {
public:
    explicit TurnEnd(PowerSyncService& service) : service_(&service) {}
    ~TurnEnd() {
        if (service_) service_->endTurn();
    }
    TurnEnd(const TurnEnd&) = delete;
    TurnEnd& operator=(const TurnEnd&) = delete;

private:
    QPointer<PowerSyncService> service_;
};

bool PowerSyncService::TurnAwaiter::await_ready() const noexcept {
    if (service.turnTaken_) return false;
    service.turnTaken_ = true;
    return true;
}

void PowerSyncService::TurnAwaiter::await_suspend(std::coroutine_handle<> waiter) {
    service.waitingForTurn_.push_back(waiter);
}

void PowerSyncService::endTurn() {
    if (waitingForTurn_.empty()) {
        turnTaken_ = false;
        return;
    }
    // The turn passes straight to the next in line, resumed from the event loop rather
    // than from inside the coroutine that is ending; never once the service is gone.
    const std::coroutine_handle<> next = waitingForTurn_.front();
    waitingForTurn_.pop_front();
    QMetaObject::invokeMethod(this, [next] { next.resume(); }, Qt::QueuedConnection);
}

QCoro::Task<void> PowerSyncService::initialize() {
    QPointer<PowerSyncService> self(this);
    co_await takeTurn();
    TurnEnd turn(*this);
    // Whoever is signed in when the turn comes: a sign-in or sign-out meanwhile counts.
    const QString userId = signedInUserId();
    if (initialized_ && userId_ == userId) {
        ready_.open();
        co_return;
    }
    try {
        co_await close();
        if (!self) co_return;
        if (userId.isEmpty()) {
            logLine(kInitTag, QStringLiteral("no user signed in — online-only until sign-in"));
        } else {
            std::unique_ptr<SyncDatabase> opened = co_await openUserDatabase(userId);
            if (!self) co_return;
            useDatabase(std::move(opened), userId);
        }
    } catch (const std::exception& e) {
        if (!self) co_return;
        initialized_ = false;
        client_.reset();
        db_.reset();
        userId_.clear();
        const QString text = QString::fromUtf8(e.what());
        logLine(kInitTag, QStringLiteral("failed — falling back to online-only: ") + text);
        CrashReporter::recordError(text, {}, QStringLiteral("PowerSync initialize() failed — fell back to online-only"));
    }
    ready_.open();
    emit openingFinished();
}

void PowerSyncService::useDatabase(std::unique_ptr<SyncDatabase> db, const QString& userId) {
    db_ = std::move(db);
    client_ = std::make_unique<SyncClient>(*db_);
    client_->setTimings(timings_);
    QObject::connect(client_.get(), &SyncClient::firstSyncCompleted, this, &PowerSyncService::firstSyncCompleted);
    QObject::connect(client_.get(), &SyncClient::statusChanged, this, &PowerSyncService::statusChanged);
    initialized_ = true;
    userId_ = userId;
}

QCoro::Task<void> PowerSyncService::close() {
    QPointer<PowerSyncService> self(this);
    if (client_) co_await client_->disconnectAndWait();
    if (!self) co_return;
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
    QPointer<PowerSyncService> self(this);
    // A sign-in may be another user's than the one whose database is open.
    if (!initialized_ || userId_ != signedInUserId()) co_await initialize();
    if (!self || !initialized_) co_return;
    const bool enabled = co_await syncEnabled();
    if (!self || !enabled || !client_) co_return;
    client_->connectWith(std::make_shared<DovraBackendConnector>(userId_, timings_.requestTimeoutMs));
}

QCoro::Task<void> PowerSyncService::ensureConnected() {
    if (!initialized_) co_return;
    QPointer<PowerSyncService> self(this);
    try {
        const bool enabled = co_await syncEnabled();
        if (!self) co_return;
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
    co_await takeTurn();
    TurnEnd turn(*this);
    co_await close();
}

QCoro::Task<void> PowerSyncService::removeLocalData(QString userId) {
    const QString path = databasePathFor(userId);
    if (path.isEmpty()) co_return;
    // In turn, so no open of this user's file runs while it goes.
    co_await takeTurn();
    TurnEnd turn(*this);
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
    const bool done = co_await signalWithin(this, &PowerSyncService::firstSyncCompleted, limit);
    co_return done || hasSynced();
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
