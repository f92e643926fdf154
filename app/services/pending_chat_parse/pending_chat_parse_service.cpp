/*
 * Queues chat messages that wait for the server, replays them one by one, oldest first, and keeps
 * the queue in the preferences with attached bytes in files. The enqueue methods build an item and
 * pass it to _add, which stores the list and starts processQueue; a returning connection, a
 * sign-in change and a manual retry start it too. runQueue moves an item from pending to
 * processing, then removes it or puts it back as pending or failed. Items are looked up again by
 * localId after a suspension, because the list may have changed meanwhile. Changes to items_ are
 * followed by _persist and _notify.
 */
#include "services/pending_chat_parse/pending_chat_parse_service.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QSaveFile>
#include <QUuid>
#include <algorithm>

#include "auth/supabase_auth/signed_in_user.h"
#include "kivo/util/async.h"
#include "kivo/util/log.h"
#include "platform/app_directories/app_directories.h"
#include "platform/preferences/preferences_store.h"
#include "platform/remote_config/remote_config_util.h"
#include "services/connectivity/connectivity_service.h"

namespace {

const QString kTag = QStringLiteral("[PendingChat]");
const QString kQueueKey = QStringLiteral("pending_chat_parse_queue");
const QString kProgressKey = QStringLiteral("pending_chat_parse_progress");
// An entry that cannot be read is kept under a key of its own, so nothing is lost.
const QString kUnreadablePrefix = QStringLiteral("pending_chat_parse_queue_unreadable_");

// Holding the pointer in a function-local static creates it on first use, whatever the order in
// which other statics are set up. The returned reference lets instance() and install() fill the
// same slot.
std::unique_ptr<PendingChatParseService>& installed() {
    static std::unique_ptr<PendingChatParseService> service;
    return service;
}

QString newLocalId() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

// A message queued without its wallet could never be saved.
void requireWallet(qint64 walletId) {
    if (walletId <= 0) throw std::invalid_argument("no wallet to queue the message in");
}

}  // namespace

PendingChatParseService::PendingChatParseService(QObject* parent) : QObject(parent) {}

PendingChatParseService& PendingChatParseService::instance() {
    if (!installed()) installed() = std::make_unique<PendingChatParseService>();
    return *installed();
}

// The previous service, if there is one, is destroyed by this assignment, so references taken
// earlier from instance() no longer hold. Coroutines of the old object rely on their QPointer to
// notice.
void PendingChatParseService::install(std::unique_ptr<PendingChatParseService> service) {
    installed() = std::move(service);
}

// A remote setting that cannot be read counts as on, so a failing lookup does not stop the queue.
bool PendingChatParseService::isEnabled() {
    try {
        return getRemoteConfigBool(QStringLiteral("offline_chat_queue_enabled"));
    } catch (...) {
        return true;
    }
}

QString PendingChatParseService::queueDirectoryPath() {
    return QDir(AppDirectories::documents()).filePath(QStringLiteral("pending_chat"));
}

QCoro::Task<void> PendingChatParseService::initialize() {
    if (isInitialized_) co_return;
    // The flag goes up before any work, so a repeated call neither reloads the list over newer
    // items nor subscribes twice.
    isInitialized_ = true;
    prefs_ = &PreferencesStore::instance();
    // Needs prefs_ from the line above, and comes before the subscription and the first run so
    // that both find the stored items in items_.
    _load();
    connection_ = ConnectivityService::instance().connectionStream().listen(
        [this](const bool& connected) { onConnection(connected); });
    startTask(processQueue(), kTag);
}

// A returning connection gives failed items another chance, but retryCount is kept. An item that
// had used up its attempts therefore gets one replay, and a further failure marks it failed again
// at once.
void PendingChatParseService::onConnection(bool connected) {
    if (!connected) return;
    bool changed = false;
    for (PendingChatItem& item : items_) {
        if (item.status != PendingStatus::failed) continue;
        item.status = PendingStatus::pending;
        changed = true;
    }
    if (changed) {
        _persist();
        _notify();
    }
    startTask(processQueue(), kTag);
}

// runQueue skips items of other users, so a change of user can make waiting items eligible.
void PendingChatParseService::onAuthChanged() { startTask(processQueue(), kTag); }

// Enqueue

PendingChatItem PendingChatParseService::_build(QString localId, PendingSource source, const PendingChatContext& context,
                                                QString userId, qint64 walletId) const {
    PendingChatItem item;
    item.localId = std::move(localId);
    item.source = source;
    item.walletId = walletId;
    item.userId = std::move(userId);
    item.createdAtMs = QDateTime::currentMSecsSinceEpoch();
    item.snapshot = context;
    return item;
}

QString PendingChatParseService::_saveBytes(const QString& localId, const QByteArray& bytes, const QString& fileName) {
    const QString folder = queueDirectoryPath();
    if (!QDir().mkpath(folder)) throw std::runtime_error("pending chat folder cannot be made: " + folder.toStdString());
    // The localId makes the name unique, so two uploads called photo.jpg do not overwrite each
    // other; the original name contributes just its extension.
    const QString path = QDir(folder).filePath(localId + QLatin1Char('.') + pendingFileExtension(fileName));
    // QSaveFile writes to a temporary file and moves it into place on commit, so a failed or
    // interrupted write leaves no partial file under this path.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() || !file.commit())
        throw std::runtime_error("pending chat file not written: " + path.toStdString());
    return path;
}

QCoro::Task<void> PendingChatParseService::enqueueText(QString content, PendingChatContext context, QString userId,
                                                       qint64 walletId, QString localId) {
    // A caller may supply the id, for instance to recognise the message later in itemProcessed; an
    // empty one is replaced by a fresh UUID.
    if (localId.isEmpty()) localId = newLocalId();
    PendingChatItem item = _build(std::move(localId), PendingSource::text, context, std::move(userId), walletId);
    item.content = std::move(content);
    co_await _add(std::move(item));
}

QCoro::Task<void> PendingChatParseService::enqueueVoice(QByteArray bytes, PendingChatContext context,
                                                        std::optional<QString> deviceLanguage, QString fileName,
                                                        QString userId, qint64 walletId) {
    // _add checks the wallet too, but by then the bytes would be on disk; checking first means a
    // refused message leaves no file behind.
    requireWallet(walletId);
    const QString localId = newLocalId();
    const QString path = _saveBytes(localId, bytes, fileName);
    PendingChatItem item = _build(localId, PendingSource::voice, context, std::move(userId), walletId);
    item.filePath = path;
    item.fileName = std::move(fileName);
    item.deviceLanguage = std::move(deviceLanguage);
    co_await _add(std::move(item));
}

QCoro::Task<void> PendingChatParseService::enqueueImage(QByteArray bytes, PendingChatContext context, QString fileName,
                                                        QString imageRuleMode, QString userId, qint64 walletId) {
    requireWallet(walletId);
    const QString localId = newLocalId();
    const QString path = _saveBytes(localId, bytes, fileName);
    PendingChatItem item = _build(localId, PendingSource::image, context, std::move(userId), walletId);
    item.filePath = path;
    item.fileName = std::move(fileName);
    item.imageRuleMode = std::move(imageRuleMode);
    co_await _add(std::move(item));
}

// Either the item is in memory and stored, or the caller gets an exception and nothing remains.
// There is no suspension between append and removeLast, so the last entry is still this item when
// it is rolled back, and its file goes with it.
QCoro::Task<void> PendingChatParseService::_add(PendingChatItem item) {
    requireWallet(item.walletId);
    items_.append(item);
    if (!_persist()) {
        items_.removeLast();
        _deleteFile(item);
        throw std::runtime_error("pending chat queue not stored");
    }
    _notify();
    startTask(processQueue(), kTag);
    co_return;
}

// Reading and listing

QList<PendingChatItem> PendingChatParseService::itemsForWallet(qint64 walletId) const {
    const QString user = signedInUserId();
    QList<PendingChatItem> list;
    for (const PendingChatItem& item : items_)
        if ((item.walletId == walletId || item.walletId <= 0) && !user.isEmpty() && item.userId == user) list.append(item);
    // The stable sort keeps queue order for items created in the same millisecond.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.createdAtMs < b.createdAtMs; });
    return list;
}

int PendingChatParseService::indexOf(const QString& localId) const {
    for (int i = 0; i < items_.size(); ++i)
        if (items_[i].localId == localId) return i;
    return -1;
}

// Hand actions

void PendingChatParseService::retryItem(const QString& localId, qint64 chatWalletId) {
    const int at = indexOf(localId);
    if (at < 0 || items_[at].status == PendingStatus::processing) return;
    // An item without a wallet adopts the one of the chat it is retried from; an item that has a
    // wallet keeps it, whichever chat is open. Without this step runQueue would mark it failed
    // again.
    if (items_[at].walletId <= 0) items_[at].walletId = chatWalletId;
    items_[at].status = PendingStatus::pending;
    _persist();
    _notify();
    startTask(processQueue(), kTag);
}

// Removes the item, its file and its replay progress but neither stores the queue nor signals, so
// callers can remove several items and do both once. Each caller must follow up with _persist and
// _notify.
void PendingChatParseService::removeItem(const QString& localId) {
    const int at = indexOf(localId);
    if (at < 0) return;
    const PendingChatItem item = items_.takeAt(at);
    _deleteFile(item);
    dropProgress(localId);
}

void PendingChatParseService::discardItem(const QString& localId) {
    if (indexOf(localId) < 0) return;
    removeItem(localId);
    _persist();
    _notify();
}

void PendingChatParseService::removeUserItems(const QString& userId) {
    // The ids are collected first because removeItem changes items_, which must not happen while
    // the loop walks it.
    QStringList ids;
    for (const PendingChatItem& item : items_)
        if (item.userId == userId) ids << item.localId;
    if (ids.isEmpty()) return;
    for (const QString& id : ids) removeItem(id);
    _persist();
    _notify();
}

// The replay run

QCoro::Task<void> PendingChatParseService::processQueue() {
    // Starting a run is cheap and harmless at any time: it returns here when one is active, the
    // feature is off or the queue is empty. No suspension lies between this check and raising
    // isProcessing_, so two runs cannot overlap.
    if (isProcessing_ || !isEnabled() || items_.isEmpty()) co_return;
    ConnectivityService& connectivity = ConnectivityService::instance();
    if (signedInUserId().isEmpty()) co_return;
    if (!connectivity.hasNetworkInterface() || !connectivity.isConnected()) {
        // Nothing else may ask the server while the chat just waits: the probe goes on
        // until it answers, and the connection's return starts the run.
        if (connectivity.hasNetworkInterface()) connectivity.lookAgain();
        co_return;
    }
    isProcessing_ = true;
    QPointer<PendingChatParseService> self = this;
    // The exception is held until the flag has been lowered and then passed on; leaving with the
    // flag still raised would block later runs.
    std::exception_ptr escaped;
    try {
        co_await runQueue();
    } catch (...) {
        escaped = std::current_exception();
    }
    // The service may have been destroyed while runQueue was suspended, so members are touched
    // only if the guard still points to it.
    if (self) isProcessing_ = false;
    if (escaped) std::rethrow_exception(escaped);
}

QCoro::Task<void> PendingChatParseService::runQueue() {
    QPointer<PendingChatParseService> self = this;
    // The run walks a sorted copy, since items_ can be changed during a replay. An item appears
    // once in it, so one that fails and returns to pending is not tried twice in the same run.
    QList<PendingChatItem> run = items_;
    std::stable_sort(run.begin(), run.end(), [](const auto& a, const auto& b) { return a.createdAtMs < b.createdAtMs; });
    for (const PendingChatItem& queued : run) {
        if (!self || !ConnectivityService::instance().isConnected()) co_return;
        // The copy may be out of date: the live entry decides whether the item still exists and is
        // still pending, and the user is compared again because a sign-out or a switch can happen
        // during the run.
        const int at = indexOf(queued.localId);
        if (at < 0 || queued.userId != signedInUserId()) continue;
        if (items_[at].status != PendingStatus::pending) continue;
        if (items_[at].walletId <= 0) {
            // Nowhere to save it: it waits, shown as failed, for a retry from a chat.
            items_[at].status = PendingStatus::failed;
            _persist();
            _notify();
            continue;
        }
        // Marked before the replay starts, which makes retryItem ignore the item while it is being
        // sent.
        items_[at].status = PendingStatus::processing;
        _persist();
        _notify();
        bool replayed = false;
        try {
            co_await _processItem(items_[at]);
            replayed = true;
        } catch (const std::exception& e) {
            logLine(kTag, QStringLiteral("replay of %1 failed: %2").arg(queued.localId, QString::fromUtf8(e.what())));
        }
        if (!self) co_return;
        // The earlier index may be stale after the co_await: if the item stood at 2 and the one at
        // 0 was discarded, it is now at 1.
        const int now = indexOf(queued.localId);
        if (replayed) {
            // The item may have been discarded while its replay was finishing; success is
            // announced either way. The signal comes after removal and storing, so its receivers
            // no longer find the item in the queue.
            if (now >= 0) removeItem(queued.localId);
            _persist();
            _notify();
            emit itemProcessed(queued.localId);
            continue;
        }
        if (now < 0) continue;  // discarded meanwhile
        PendingChatItem& item = items_[now];
        item.retryCount += 1;
        // The count is raised before the comparison, so the failure that brings it to kMaxAttempts
        // is the one that marks the item failed; earlier ones leave it pending for a later run.
        item.status = item.retryCount < kMaxAttempts ? PendingStatus::pending : PendingStatus::failed;
        _persist();
        _notify();
        // Perhaps the server went away: a probe finds out, and its return runs the queue.
        ConnectivityService::instance().lookAgain();
    }
}

// Storage

void PendingChatParseService::_load() {
    if (!prefs_) return;
    const std::optional<QString> stored = prefs_->getString(kQueueKey);
    if (!stored || stored->isEmpty()) return;
    // The key ends in the first 12 hex digits of the text's SHA-1, so setting the same text aside
    // again reuses its key instead of piling up copies.
    auto setAside = [this](const QString& raw) {
        const QString digest = QString::fromLatin1(
            QCryptographicHash::hash(raw.toUtf8(), QCryptographicHash::Sha1).toHex().left(12));
        prefs_->setString(kUnreadablePrefix + digest, raw);
        logLine(kTag, QStringLiteral("an unreadable queue entry was set aside under ") + kUnreadablePrefix + digest);
    };
    const QJsonDocument doc = QJsonDocument::fromJson(stored->toUtf8());
    // Text that is not a JSON array is moved aside whole and its key removed, so the next start
    // finds an empty queue rather than the same unreadable text.
    if (!doc.isArray()) {
        setAside(*stored);
        prefs_->remove(kQueueKey);
        return;
    }
    items_.clear();
    bool setAsideAny = false;
    for (const QJsonValue& entry : doc.array()) {
        try {
            if (!entry.isObject()) throw std::invalid_argument("not an object");
            PendingChatItem item = PendingChatItem::fromJson(entry.toObject());
            // No replay is running at load time, so processing here means the app ended in the
            // middle of one. As runQueue takes up pending items alone, the entry would otherwise
            // never be tried again.
            if (item.status == PendingStatus::processing) item.status = PendingStatus::pending;
            items_.append(item);
        } catch (const std::exception&) {
            // One bad entry does not cost the others: it is kept aside, wrapped in an array
            // because QJsonDocument needs one, and the loop goes on.
            setAside(QString::fromUtf8(QJsonDocument(QJsonArray{entry}).toJson(QJsonDocument::Compact)));
            setAsideAny = true;
        }
    }
    // Writes the queue back without the entries set aside, so they are not met again at the next
    // start.
    if (setAsideAny) _persist();
    _notify();
}

// Rewrites the whole queue as one JSON array, [] when empty. Without a store it reports success,
// and the queue then lives in memory only; false means the store refused the text, which _add
// answers by rolling back.
bool PendingChatParseService::_persist() {
    if (!prefs_) return true;
    QString text = QStringLiteral("[");
    for (int i = 0; i < items_.size(); ++i) {
        if (i) text += QLatin1Char(',');
        text += items_[i].toJsonText();
    }
    text += QLatin1Char(']');
    if (prefs_->setString(kQueueKey, text)) return true;
    logLine(kTag, QStringLiteral("queue not stored"));
    return false;
}

void PendingChatParseService::_notify() { emit itemsChanged(); }

void PendingChatParseService::_deleteFile(const PendingChatItem& item) {
    if (item.filePath && QFile::exists(*item.filePath)) QFile::remove(*item.filePath);
}

// Progress for all items sits in one JSON object keyed by localId. Missing or unreadable text
// parses to an empty object, so the item simply starts from fresh progress.
PendingChatProgress PendingChatParseService::progressOf(const QString& localId) const {
    PendingChatProgress progress;
    if (prefs_) {
        const QJsonObject all = QJsonDocument::fromJson(prefs_->getString(kProgressKey).value_or(QString()).toUtf8()).object();
        if (all.contains(localId)) progress = PendingChatProgress::fromJson(all.value(localId).toObject());
    }
    // Set after reading, so the seed is the item's own id whether progress was found or not, and
    // stays the same across attempts.
    progress.journal.seed = localId;
    return progress;
}

// Throws when progress cannot be stored as well as when the item is gone. Thrown inside a replay,
// the exception ends it, and runQueue then finds no entry for a discarded item and moves on.
void PendingChatParseService::saveProgress(const QString& localId, const PendingChatProgress& progress) {
    // A discarded item writes nothing further.
    if (indexOf(localId) < 0) throw std::runtime_error("the queued item was discarded");
    if (!prefs_) return;
    // The object is read afresh and a single entry replaced, so progress kept for other items
    // survives the write.
    QJsonObject all = QJsonDocument::fromJson(prefs_->getString(kProgressKey).value_or(QString()).toUtf8()).object();
    all.insert(localId, progress.toJson());
    if (!prefs_->setString(kProgressKey, QString::fromUtf8(QJsonDocument(all).toJson(QJsonDocument::Compact))))
        throw std::runtime_error("replay progress not stored");
}

void PendingChatParseService::dropProgress(const QString& localId) {
    if (!prefs_) return;
    QJsonObject all = QJsonDocument::fromJson(prefs_->getString(kProgressKey).value_or(QString()).toUtf8()).object();
    if (!all.contains(localId)) return;
    all.remove(localId);
    // The key itself is removed with the last entry, so no empty object stays behind in the
    // preferences.
    if (all.isEmpty()) {
        prefs_->remove(kProgressKey);
    } else {
        prefs_->setString(kProgressKey, QString::fromUtf8(QJsonDocument(all).toJson(QJsonDocument::Compact)));
    }
}
