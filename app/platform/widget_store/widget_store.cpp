/*
 * Stores typed values in a SQLite table and pictures as PNG files in a folder beside it. Each
 * value becomes a row of key, type word and value, and the type word decides how it is read back.
 * Batches, single saves and update() all write through writeEntries() inside a transaction.
 * instance() needs setGroupId() first and keeps one store open for the current folder. Reload
 * requests are separate: a write does not send one by itself.
 */
#include "platform/widget_store/widget_store.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <stdexcept>

#include "platform/app_directories/app_directories.h"
#include "platform/sqlite/sqlite_connection.h"
#include "platform/widget_store/widget_reload_channel.h"
#include "platform/widget_store/widget_value_text.h"

namespace {

QString& configuredGroupId() {
    static QString id;
    return id;
}

// The group's folders hold the user's figures: readable by the user alone.
void makePrivateFolder(const QString& path) {
    if (!QDir().mkpath(path)) throw std::runtime_error("widget store: cannot create " + path.toStdString());
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// The value must hold something: an empty one ends in the last std::get, which throws, so
// writeEntries() deletes such keys instead.
QVariantList rowOf(const QString& key, const WidgetValue& value) {
    if (const auto* s = std::get_if<QString>(&value)) return {key, QStringLiteral("string"), *s};
    if (const auto* d = std::get_if<double>(&value)) return {key, QStringLiteral("number"), *d};
    return {key, QStringLiteral("bool"), std::get<bool>(value)};
}

WidgetValue valueOf(const QJsonObject& row) {
    const QString type = row.value(QStringLiteral("type")).toString();
    const QJsonValue v = row.value(QStringLiteral("value"));
    if (type == u"number") return v.toDouble();
    // SQLite has no boolean type, so a switch comes back as a number: 1 gives true, 0 gives false.
    if (type == u"bool") return v.toInt() != 0;
    return v.toString();
}

const QByteArray kPngSignature("\x89PNG\r\n\x1a\n", 8);

}  // namespace

WidgetStore::WidgetStore(const QString& folder) : folder_(folder) {
    // SQLite creates the database file but not its folder, so this comes first.
    makePrivateFolder(folder_);
    db_ = std::make_unique<SqliteConnection>(folder_ + QStringLiteral("/widget_store.sqlite"));
    // The widget program reads while the app writes; a writer of the other process waits.
    db_->exec(QStringLiteral("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA busy_timeout=5000;"
                             "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, type TEXT NOT NULL, value)"));
}

WidgetStore::~WidgetStore() = default;

WidgetStore& WidgetStore::instance() {
    static std::unique_ptr<WidgetStore> store;
    if (configuredGroupId().isEmpty()) throw std::runtime_error("widget store: no app group set yet");
    const QString folder = folderFor(AppDirectories::root(), configuredGroupId());
    // A changed data root or group replaces the store, so a reference from an earlier call must
    // not be kept across such a change.
    if (!store || store->folder() != folder) {
        // The old connection closes first; if opening the new one throws, store stays empty and
        // the next call tries again.
        store.reset();
        store = std::make_unique<WidgetStore>(folder);
    }
    return *store;
}

void WidgetStore::setGroupId(const QString& groupId) {
    // The id names a folder: a path of its own is refused.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9._-]+$"));
    // The names "." and ".." fit the pattern but would mean the data root or its parent, hence the
    // check on the leading dot.
    if (!plain.match(groupId).hasMatch() || groupId.startsWith(u'.'))
        throw std::invalid_argument("widget store: unusable app group id");
    configuredGroupId() = groupId;
}

QString WidgetStore::groupId() { return configuredGroupId(); }

QString WidgetStore::folderFor(const QString& dataRoot, const QString& groupId) {
    return dataRoot + QLatin1Char('/') + groupId;
}

QString WidgetStore::pictureFolder() const { return folder_ + QStringLiteral("/home_widget"); }

QString WidgetStore::reloadSocketPath() const { return folder_ + QStringLiteral("/reload.sock"); }

void WidgetStore::save(const Batch& batch) {
    db_->transaction([&] { writeEntries(batch); });
}

void WidgetStore::writeEntries(const Batch& batch) {
    // Entries are written in order, so for a key set twice in one batch the last value wins.
    for (const auto& [key, value] : batch.entries()) {
        if (std::holds_alternative<std::monostate>(value)) {
            db_->execute(QStringLiteral("DELETE FROM kv WHERE key = ?"), {key});
        } else {
            db_->execute(QStringLiteral("INSERT OR REPLACE INTO kv(key, type, value) VALUES (?, ?, ?)"),
                         rowOf(key, value));
        }
    }
}

WidgetValue WidgetStore::value(const QString& key) const {
    const auto rows = db_->query(QStringLiteral("SELECT type, value FROM kv WHERE key = ?"), {key});
    if (rows.isEmpty()) return {};
    return valueOf(rows.first());
}

std::optional<QString> WidgetStore::text(const QString& key) const { return widgetValueText(value(key)); }

void WidgetStore::update(WidgetKey<QString> key, const TextUpdate& fn) {
    db_->transaction([&] {
        const std::optional<QString> next = fn(text(key.text()));
        Batch batch;
        if (next) batch.set(key, *next);
        else batch.unset(key);
        // Not save(), which would start a transaction inside this one.
        writeEntries(batch);
    });
}

bool WidgetStore::savePicture(WidgetKey<QString> key, const QString& dataUrl) {
    const qsizetype comma = dataUrl.indexOf(u',');
    if (comma < 0) return false;
    // Base64 grows bytes by a third: anything longer cannot fit the cap.
    if (dataUrl.size() - comma - 1 > kPictureByteLimit / 3 * 4 + 4) return false;
    // The length check lets through 4194304 / 3 * 4 + 4 = 5592408 characters, which without
    // padding decode to 4194306 bytes, so the decoded size is checked again. The text before the
    // comma is not examined: the PNG signature decides.
    const QByteArray bytes = QByteArray::fromBase64(dataUrl.mid(comma + 1).toLatin1());
    if (bytes.size() > kPictureByteLimit || !bytes.startsWith(kPngSignature)) return false;

    QString name = key.text();
    // The key "island_small_path" gives the file "island_small.png".
    if (name.endsWith(QStringLiteral("_path"))) name.chop(5);
    makePrivateFolder(pictureFolder());
    const QString path = QDir::cleanPath(pictureFolder() + QLatin1Char('/') + name + QStringLiteral(".png"));
    // Written beside and renamed into place, so a reader never sees half a picture.
    QSaveFile file(path);
    // Each step runs only if the one before it worked. A failure throws before the key is saved,
    // so a new path is not published ahead of its file.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error("widget store: cannot write " + path.toStdString());
    save(key, path);
    return true;
}

void WidgetStore::reloadKind(const char* kind) const {
    WidgetReloadChannel::send(reloadSocketPath(), QString::fromLatin1(kind));
}
