#include "services/dovra_island/dovra_island_service.h"

#include <QCoro/QCoroSignal>
#include <QJsonDocument>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "backend/supabase/database/supa_serialize.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "kivo/util/async.h"
#include "kivo/util/clock.h"
#include "kivo/util/log.h"
#include "kivo/util/signal_gate.h"
#include "platform/preferences/preferences_store.h"
#include "platform/widget_store/widget_keys.h"
#include "platform/widget_store/widget_store.h"
#include "repositories/chat_history_repository.h"
#include "repositories/dovra_island_repository.h"
#include "repositories/input_repository.h"
#include "repositories/repository_registry.h"

namespace {

const QString kTag = QStringLiteral("[DovraIsland]");
const QString kKeyPrefix = QStringLiteral("dovra_island_");
const QString kStart = QStringLiteral("dovra_island_start");
const QString kLayoutKey = QStringLiteral("dovra_island_layout");
const QString kDigs = QStringLiteral("dovra_island_digs");
const QString kSeen = QStringLiteral("dovra_island_seen");
const QString kStand = QStringLiteral("dovra_island_stand");
const QString kIntroSeen = QStringLiteral("dovra_island_intro_seen");
const QString kDirty = QStringLiteral("dovra_island_dirty");
// The device-wide island's digs, kept under a name of their own.
const QString kDeviceDigs = QStringLiteral("dovra_island_digs_v5");

// The end of the upload chain: the gate the next upload waits for.
std::shared_ptr<SignalGate>& lastUpload() {
    static std::shared_ptr<SignalGate> gate;
    return gate;
}

QDate today() { return Clock::instance().now().toLocalTime().date(); }

QString compactJson(const QJsonArray& list) { return QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact)); }

std::optional<QJsonArray> decodedList(const std::optional<QString>& text) {
    if (!text) return std::nullopt;
    const QJsonDocument doc = QJsonDocument::fromJson(text->toUtf8());
    if (!doc.isArray()) return std::nullopt;
    return doc.array();
}

bool isWholeNumber(const QJsonValue& v) {
    if (!v.isDouble()) return false;
    const double d = v.toDouble();
    return std::isfinite(d) && d == std::floor(d) && std::abs(d) < 9.0e15;
}

std::optional<QDate> storedStart(const PreferencesStore& prefs) {
    const std::optional<QString> text = prefs.getString(DovraIslandService::_k(kStart));
    if (!text) return std::nullopt;
    const QDate day = QDate::fromString(*text, QStringLiteral("yyyy-MM-dd"));
    if (!day.isValid()) return std::nullopt;
    return day;
}

// One picture of the snapshot: anything but a data URL (or one the store refuses)
// leaves the earlier file and key as they were.
void savePicture(WidgetStore& store, WidgetKey<QString> key, const QJsonValue& value) {
    if (!value.isString() || !value.toString().contains(u',')) return;
    if (!store.savePicture(key, value.toString()))
        logLine(kTag, QStringLiteral("snapshot picture refused: ") + key.text());
}

}  // namespace

QString DovraIslandService::_k(const QString& name) { return name + QLatin1Char(':') + signedInUserId(); }

QString DovraIslandService::_ymd(const QDate& day) { return day.toString(QStringLiteral("yyyy-MM-dd")); }

QJsonArray DovraIslandService::_digs(const PreferencesStore& prefs) {
    if (prefs.getInt(_k(kLayoutKey)) != kLayout) return {};
    return decodedList(prefs.getString(_k(kDigs)).value_or(QStringLiteral("[]"))).value_or(QJsonArray());
}

QJsonValue DovraIslandService::_stand(const PreferencesStore& prefs) {
    if (prefs.getInt(_k(kLayoutKey)) != kLayout) return QJsonValue::Null;
    if (const std::optional<QJsonArray> stand = decodedList(prefs.getString(_k(kStand)))) return *stand;
    return QJsonValue::Null;
}

void DovraIslandService::_adoptDeviceIsland(PreferencesStore& prefs) {
    const std::optional<QString> deviceStart = prefs.getString(kStart);
    if (!deviceStart) return;
    if (!prefs.containsKey(_k(kStart))) {
        prefs.setString(_k(kStart), *deviceStart);
        if (const std::optional<qint64> seen = prefs.getInt(kSeen)) prefs.setInt(_k(kSeen), *seen);
        prefs.setString(_k(kDigs), prefs.getString(kDeviceDigs).value_or(QStringLiteral("[]")));
        prefs.setInt(_k(kLayoutKey), kLayout);
        prefs.setBool(_k(kDirty), true);
    }
    // An island of the device whose user has one already is dropped.
    for (const QString& key : prefs.keys()) {
        if (key.startsWith(kKeyPrefix) && !key.contains(u':')) prefs.remove(key);
    }
}

QCoro::Task<void> DovraIslandService::_pull(PreferencesStore& prefs) {
    const QString userId = signedInUserId();
    if (userId.isEmpty()) co_return;
    // The device copy has changes the server lacks: it wins, unread.
    if (prefs.getBool(_k(kDirty)).value_or(false)) {
        co_await _save();
        co_return;
    }
    try {
        const std::optional<DovraIslandRow> row =
            co_await RepositoryRegistry::instance().dovraIsland().queryOwn(userId, kServerLimitMs);
        if (!row) {
            if (prefs.containsKey(_k(kStart))) co_await _save();
            co_return;
        }
        const QJsonObject server = row->data();
        const QJsonValue start = server.value(QStringLiteral("start_day"));
        if (!start.isString()) throw std::runtime_error("the row's start_day is not a day");
        prefs.setString(_k(kStart), start.toString().left(10));
        const QJsonValue digs = server.value(QStringLiteral("digs"));
        const bool current = server.value(QStringLiteral("layout")).toInteger(-1) == kLayout && digs.isArray();
        prefs.setString(_k(kDigs), current ? compactJson(digs.toArray()) : QStringLiteral("[]"));
        prefs.setInt(_k(kLayoutKey), kLayout);
        const QJsonValue seen = server.value(QStringLiteral("seen"));
        if (seen.isDouble()) prefs.setInt(_k(kSeen), qint64(std::floor(seen.toDouble())));
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("load from server failed, using the device copy: ") + QString::fromUtf8(e.what()));
    }
}

QDate DovraIslandService::_startDay(PreferencesStore& prefs) {
    if (const std::optional<QDate> start = storedStart(prefs)) return *start;
    const QDate start = today().addDays(-13);
    prefs.setString(_k(kStart), _ymd(start));
    prefs.setInt(_k(kLayoutKey), kLayout);
    startTask(_save(), kTag);
    return start;
}

QCoro::Task<QList<QDateTime>> DovraIslandService::_logTimes(QDate start) {
    const QString userId = signedInUserId();
    if (userId.isEmpty()) co_return QList<QDateTime>{};
    // Stored times are UTC: a day early, and the exact day is chosen by _loggedDays.
    const QString since = _ymd(start.addDays(-1));
    QList<QDateTime> times = co_await RepositoryRegistry::instance().input().queryLogTimesSince(userId, since);
    try {
        times += co_await RepositoryRegistry::instance().chatHistory().queryUserMessageTimesSince(userId, since,
                                                                                                  kServerLimitMs);
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("chat messages not loaded, counting transactions only: ") +
                          QString::fromUtf8(e.what()));
    }
    co_return times;
}

QCoro::Task<QSet<QDate>> DovraIslandService::_loggedDays(QDate start) {
    QSet<QDate> days;
    for (const QDateTime& at : co_await _logTimes(start)) {
        const QDate day = at.toLocalTime().date();
        if (day >= start) days.insert(day);
    }
    co_return days;
}

void DovraIslandService::_saveLastLogDay(const QSet<QDate>& days) {
    WidgetStore& store = WidgetStore::instance();
    if (days.isEmpty()) {
        store.save(WidgetStore::Batch().unset(WidgetKeys::islandLastLogDay));
        return;
    }
    store.save(WidgetKeys::islandLastLogDay, _ymd(*std::max_element(days.begin(), days.end())));
}

QCoro::Task<void> DovraIslandService::_save() {
    const std::shared_ptr<SignalGate> previous = lastUpload();
    const auto mine = std::make_shared<SignalGate>();
    lastUpload() = mine;
    if (previous && !previous->isOpen()) co_await qCoro(previous.get(), &SignalGate::opened);
    try {
        co_await _uploadOnce();
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("save to server failed, retried on the next open: ") + QString::fromUtf8(e.what()));
    }
    mine->open();
}

QCoro::Task<void> DovraIslandService::_uploadOnce() {
    PreferencesStore& prefs = PreferencesStore::instance();
    const QString userId = signedInUserId();
    if (userId.isEmpty()) co_return;
    const std::optional<QString> start = prefs.getString(_k(kStart));
    if (!start) co_return;
    prefs.setBool(_k(kDirty), true);
    QJsonObject row;
    row.insert(QStringLiteral("start_day"), *start);
    row.insert(QStringLiteral("digs"), _digs(prefs));
    const std::optional<qint64> seen = prefs.getInt(_k(kSeen));
    row.insert(QStringLiteral("seen"), seen ? QJsonValue(*seen) : QJsonValue(QJsonValue::Null));
    row.insert(QStringLiteral("layout"), kLayout);
    row.insert(QStringLiteral("updated_at"), supaDateTimeText(Clock::instance().nowUtc()));
    co_await RepositoryRegistry::instance().dovraIsland().upsertOwn(userId, row, kServerLimitMs);
    prefs.setBool(_k(kDirty), false);
}

QCoro::Task<void> DovraIslandService::uploadsSettled() {
    const std::shared_ptr<SignalGate> last = lastUpload();
    if (last && !last->isOpen()) co_await qCoro(last.get(), &SignalGate::opened);
}

void DovraIslandService::_refreshWidget() { WidgetStore::instance().reloadKind(WidgetKinds::island); }

QCoro::Task<QJsonObject> DovraIslandService::history() {
    PreferencesStore& prefs = PreferencesStore::instance();
    _adoptDeviceIsland(prefs);
    co_await _pull(prefs);
    const QDate start = _startDay(prefs);
    const QDate now = today();
    const QSet<QDate> days = co_await _loggedDays(start);
    try {
        _saveLastLogDay(days);
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("latest logged day not written: ") + QString::fromUtf8(e.what()));
    }
    QString logs;
    for (QDate d = start; d < now; d = d.addDays(1)) logs.append(days.contains(d) ? u'1' : u'0');
    QJsonObject state;
    state.insert(QStringLiteral("logs"), logs);
    state.insert(QStringLiteral("today"), days.contains(now));
    const std::optional<qint64> seen = prefs.getInt(_k(kSeen));
    state.insert(QStringLiteral("seen"), seen ? QJsonValue(*seen) : QJsonValue(QJsonValue::Null));
    state.insert(QStringLiteral("digs"), _digs(prefs));
    state.insert(QStringLiteral("stand"), _stand(prefs));
    state.insert(QStringLiteral("intro"), !prefs.getBool(_k(kIntroSeen)).value_or(false));
    co_return state;
}

QCoro::Task<void> DovraIslandService::markSeen(qint64 events) {
    PreferencesStore& prefs = PreferencesStore::instance();
    if (prefs.getInt(_k(kSeen)) == events) co_return;
    prefs.setInt(_k(kSeen), events);
    startTask(_save(), kTag);
}

QCoro::Task<void> DovraIslandService::addDig(QJsonValue dig) {
    PreferencesStore& prefs = PreferencesStore::instance();
    QJsonArray digs = _digs(prefs);
    digs.append(dig);
    prefs.setString(_k(kDigs), compactJson(digs));
    prefs.setInt(_k(kLayoutKey), kLayout);
    startTask(_save(), kTag);
    co_return;
}

QCoro::Task<void> DovraIslandService::saveStand(QJsonArray at) {
    if (at.size() != 3 || !std::all_of(at.begin(), at.end(), isWholeNumber)) co_return;
    PreferencesStore::instance().setString(_k(kStand), compactJson(at));
}

QCoro::Task<void> DovraIslandService::markIntroSeen() {
    PreferencesStore::instance().setBool(_k(kIntroSeen), true);
    co_return;
}

QCoro::Task<void> DovraIslandService::saveSnapshot(QJsonObject message) {
    try {
        WidgetStore& store = WidgetStore::instance();
        savePicture(store, WidgetKeys::islandSmallPath, message.value(QStringLiteral("small")));
        savePicture(store, WidgetKeys::islandMediumPath, message.value(QStringLiteral("medium")));
        const QJsonValue moods = message.value(QStringLiteral("dovra"));
        if (moods.isObject()) {
            const QJsonObject m = moods.toObject();
            savePicture(store, WidgetKeys::islandDovraWaitPath, m.value(QStringLiteral("wait")));
            savePicture(store, WidgetKeys::islandDovraHappyPath, m.value(QStringLiteral("happy")));
            savePicture(store, WidgetKeys::islandDovraWorriedPath, m.value(QStringLiteral("worried")));
            savePicture(store, WidgetKeys::islandDovraSleepyPath, m.value(QStringLiteral("sleepy")));
        }
        const QJsonValue item = message.value(QStringLiteral("item"));
        const QJsonValue holding = message.value(QStringLiteral("holding"));
        if (!item.isString() && !item.isNull() && !item.isUndefined()) throw std::invalid_argument("item is not a text");
        if (!holding.isBool() && !holding.isNull() && !holding.isUndefined())
            throw std::invalid_argument("holding is not a switch");
        WidgetStore::Batch status;
        if (item.isString()) status.set(WidgetKeys::islandItem, item.toString());
        else status.unset(WidgetKeys::islandItem);
        if (holding.isBool()) status.set(WidgetKeys::islandHolding, holding.toBool());
        else status.unset(WidgetKeys::islandHolding);
        if (message.value(QStringLiteral("today")).toBool()) status.set(WidgetKeys::islandSnapshotDay, _ymd(today()));
        else status.unset(WidgetKeys::islandSnapshotDay);
        status.set(WidgetKeys::islandUpdated, QString::number(Clock::instance().nowUtc().toMSecsSinceEpoch()));
        store.save(status);
        _refreshWidget();
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("widget snapshot failed: ") + QString::fromUtf8(e.what()));
    }
    co_return;
}

QCoro::Task<void> DovraIslandService::syncAfterLog() {
    try {
        PreferencesStore& prefs = PreferencesStore::instance();
        _adoptDeviceIsland(prefs);
        // The island page was never opened for this user here: the widget keeps its state.
        if (!prefs.containsKey(_k(kStart))) co_return;
        const QSet<QDate> days = co_await _loggedDays(_startDay(prefs));
        if (!days.contains(today())) co_return;
        _saveLastLogDay(days);
        _refreshWidget();
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("widget status sync failed: ") + QString::fromUtf8(e.what()));
    }
}
