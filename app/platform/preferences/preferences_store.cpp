/*
 * Serves typed preferences from a cached JSON object that is checked against the file on each
 * read. The typed getters share one path: compare the file's stamp, reload if it differs, then
 * match the entry's type tag. Changes go through one locked read-change-replace step, which
 * updates the cache only after the commit; the setters and remove() announce their key once that
 * step has succeeded.
 */
#include "platform/preferences/preferences_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLockFile>
#include <QSaveFile>
#include <cmath>
#include <sys/stat.h>

#include "kivo/util/log.h"
#include "platform/app_directories/app_directories.h"

namespace {
const char kTypeKey[] = "type";
const char kValueKey[] = "value";

std::unique_ptr<PreferencesStore>& installed() {
    static std::unique_ptr<PreferencesStore> store;
    return store;
}
}  // namespace

PreferencesStore::PreferencesStore(QString filePath, QObject* parent)
    : QObject(parent), filePath_(std::move(filePath)) {
    // The folder must exist before the first write, since the lock file and the temporary file are
    // created beside the preferences file.
    QDir().mkpath(QFileInfo(filePath_).absolutePath());
    reloadIfChanged();
}

PreferencesStore& PreferencesStore::instance() {
    auto& store = installed();
    if (!store) {
        store = std::make_unique<PreferencesStore>(AppDirectories::support() +
                                                   QStringLiteral("/preferences.json"));
    }
    return *store;
}

// The previous store is destroyed here, so references taken from instance() must not be used
// afterwards; installing null makes the next instance() build the default store.
void PreferencesStore::install(std::unique_ptr<PreferencesStore> store) { installed() = std::move(store); }

QJsonObject PreferencesStore::readFile() const {
    QFile file(filePath_);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        logLine(QStringLiteral("[prefs]"), QStringLiteral("unreadable preferences file, starting empty"));
        return {};
    }
    return doc.object();
}

// A missing file gives the default stamp, whose size of -1 no real file has. Otherwise the time is
// one number of nanoseconds: 2 s and 5 ns become 2000000005.
PreferencesStore::FileStamp PreferencesStore::stampOf(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return {};
    return {static_cast<quint64>(st.st_ino),
            static_cast<qint64>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
            static_cast<qint64>(st.st_size)};
}

void PreferencesStore::reloadIfChanged() const {
    // The stamp is taken before the read: if a writer swaps the file in between, the newer content
    // is kept under the old stamp and the next call simply reads again. The other order could hide
    // that write.
    const FileStamp stamp = stampOf(filePath_);
    if (stamp.size < 0) {
        values_ = {};
        loaded_ = {};
        return;
    }
    if (stamp == loaded_) return;
    values_ = readFile();
    loaded_ = stamp;
}

// The tag must match exactly, so a key last written by setInt() is absent for getString(),
// although its value is stored as text.
std::optional<QJsonObject> PreferencesStore::entry(const QString& key, const char* type) const {
    reloadIfChanged();
    const QJsonValue v = values_.value(key);
    if (!v.isObject()) return std::nullopt;
    const QJsonObject e = v.toObject();
    if (e.value(QLatin1String(kTypeKey)).toString() != QLatin1String(type)) return std::nullopt;
    return e;
}

std::optional<bool> PreferencesStore::getBool(const QString& key) const {
    auto e = entry(key, "bool");
    if (!e || !e->value(QLatin1String(kValueKey)).isBool()) return std::nullopt;
    return e->value(QLatin1String(kValueKey)).toBool();
}

std::optional<qint64> PreferencesStore::getInt(const QString& key) const {
    auto e = entry(key, "int");
    if (!e) return std::nullopt;
    // Stored as text: a JSON number cannot hold every 64-bit integer exactly.
    bool ok = false;
    const qint64 v = e->value(QLatin1String(kValueKey)).toString().toLongLong(&ok);
    return ok ? std::optional<qint64>(v) : std::nullopt;
}

std::optional<double> PreferencesStore::getDouble(const QString& key) const {
    auto e = entry(key, "double");
    if (!e || !e->value(QLatin1String(kValueKey)).isDouble()) return std::nullopt;
    return e->value(QLatin1String(kValueKey)).toDouble();
}

std::optional<QString> PreferencesStore::getString(const QString& key) const {
    auto e = entry(key, "string");
    if (!e || !e->value(QLatin1String(kValueKey)).isString()) return std::nullopt;
    return e->value(QLatin1String(kValueKey)).toString();
}

std::optional<QStringList> PreferencesStore::getStringList(const QString& key) const {
    auto e = entry(key, "stringList");
    if (!e || !e->value(QLatin1String(kValueKey)).isArray()) return std::nullopt;
    QStringList out;
    for (const QJsonValue& item : e->value(QLatin1String(kValueKey)).toArray()) {
        // One item that is not a string makes the whole list absent, instead of giving a shortened
        // one.
        if (!item.isString()) return std::nullopt;
        out << item.toString();
    }
    return out;
}

bool PreferencesStore::mutate(const std::function<void(QJsonObject&)>& change) {
    QLockFile lock(filePath_ + QStringLiteral(".lock"));
    lock.setStaleLockTime(5000);
    if (!lock.tryLock(5000)) {
        logLine(QStringLiteral("[prefs]"), QStringLiteral("could not lock the preferences file"));
        return false;
    }
    loaded_ = {};  // always start from what is on disk now
    reloadIfChanged();
    // The change works on a copy, so a failed open or commit leaves the cache equal to what was
    // read from disk.
    QJsonObject next = values_;
    change(next);
    QSaveFile file(filePath_);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(QJsonDocument(next).toJson(QJsonDocument::Compact));
    if (!file.commit()) {
        logLine(QStringLiteral("[prefs]"), QStringLiteral("could not write the preferences file"));
        return false;
    }
    values_ = next;
    // Taken while the lock is still held, so the stamp belongs to the file just written and the
    // next read needs no reload.
    loaded_ = stampOf(filePath_);
    return true;
}

bool PreferencesStore::write(const QString& key, const char* type, const QJsonValue& value) {
    const bool ok = mutate([&](QJsonObject& all) {
        // setInt("n", 5) stores {"n":{"type":"int","value":"5"}}; insert() replaces an older entry
        // together with its type.
        all.insert(key, QJsonObject{{QLatin1String(kTypeKey), QLatin1String(type)},
                                    {QLatin1String(kValueKey), value}});
    });
    // mutate() has released the lock by now, so a slot may itself write to the store.
    if (ok) emit changed(key);
    return ok;
}

bool PreferencesStore::setBool(const QString& key, bool value) { return write(key, "bool", value); }
bool PreferencesStore::setInt(const QString& key, qint64 value) {
    return write(key, "int", QString::number(value));
}
bool PreferencesStore::setDouble(const QString& key, double value) {
    if (!std::isfinite(value)) return false;  // JSON has no NaN or infinity
    return write(key, "double", value);
}
bool PreferencesStore::setString(const QString& key, const QString& value) {
    return write(key, "string", value);
}
bool PreferencesStore::setStringList(const QString& key, const QStringList& value) {
    return write(key, "stringList", QJsonArray::fromStringList(value));
}

bool PreferencesStore::remove(const QString& key) {
    const bool ok = mutate([&](QJsonObject& all) { all.remove(key); });
    if (ok) emit changed(key);
    return ok;
}

bool PreferencesStore::clear() {
    return mutate([](QJsonObject& all) { all = {}; });
}

// An entry of whatever type counts here, so this can be true while a typed getter gives nothing.
bool PreferencesStore::containsKey(const QString& key) const {
    reloadIfChanged();
    return values_.contains(key);
}

QStringList PreferencesStore::keys() const {
    reloadIfChanged();
    return values_.keys();
}
