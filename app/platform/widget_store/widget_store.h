#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

#include "platform/widget_store/widget_value.h"

class SqliteConnection;

// The store the app shares with the home-screen widget program: a small SQLite table
// kv(key, type, value) in WAL mode in the app group's folder (<data root>/<group id>/,
// private to the user), with the pictures in "home_widget/" beside it. The app writes,
// the widget program reads, opening it anew each time; both may run at once, so a
// read-modify-write goes through update(). Every call throws on failure; writers catch.
class WidgetStore {
public:
    // Writes that belong together, saved in one transaction.
    class Batch {
    public:
        template <typename T>
        Batch& set(WidgetKey<T> key, T value) {
            entries_.append({key.text(), WidgetValue(std::move(value))});
            return *this;
        }
        // The key loses its value; readers take that as absent.
        template <typename T>
        Batch& unset(WidgetKey<T> key) {
            entries_.append({key.text(), WidgetValue()});
            return *this;
        }
        const QList<QPair<QString, WidgetValue>>& entries() const { return entries_; }

    private:
        QList<QPair<QString, WidgetValue>> entries_;
    };

    // A store over the app group's folder (created when missing).
    explicit WidgetStore(const QString& folder);
    ~WidgetStore();
    WidgetStore(const WidgetStore&) = delete;
    WidgetStore& operator=(const WidgetStore&) = delete;

    // The app's store: under the current data root, in the folder of the app group named
    // at start-up (setGroupId). Before that nothing can be read or written. Opened again
    // when the data root changes (each test has its own).
    static WidgetStore& instance();
    static void setGroupId(const QString& groupId);
    static QString groupId();
    // <data root>/<group id>
    static QString folderFor(const QString& dataRoot, const QString& groupId);

    const QString& folder() const { return folder_; }
    QString pictureFolder() const;
    // The local socket a widget host listens on for reload requests.
    QString reloadSocketPath() const;
    static QString reloadSocketPathFor(const QString& folder);

    void save(const Batch& batch);
    template <typename T>
    void save(WidgetKey<T> key, T value) {
        save(Batch().set(key, std::move(value)));
    }

    WidgetValue value(const QString& key) const;
    // A text, or the text form of a number or switch; none when absent.
    std::optional<QString> text(const QString& key) const;
    template <typename T>
    std::optional<T> get(WidgetKey<T> key) const {
        if constexpr (std::is_same_v<T, QString>) {
            return text(key.text());
        } else {
            const WidgetValue v = value(key.text());
            if (const T* held = std::get_if<T>(&v)) return *held;
            return std::nullopt;
        }
    }

    // Reads the text and writes what fn makes of it (none: the key loses its value) in
    // one immediate transaction, so another process's update between the two cannot be
    // lost.
    using TextUpdate = std::function<std::optional<QString>(const std::optional<QString>& current)>;
    void update(WidgetKey<QString> key, const TextUpdate& fn);

    // Writes the picture of a data URL ("data:image/png;base64,...") as a PNG file named
    // after the key (its "_path" ending dropped) in the picture folder, then the file's
    // path under the key. Anything but PNG bytes within the size cap is skipped and keeps
    // the old file and key: false.
    bool savePicture(WidgetKey<QString> key, const QString& dataUrl);
    static constexpr qint64 kPictureByteLimit = 4 * 1024 * 1024;

    // Asks the widget host to reload one widget kind: one line on the group's socket.
    // Dropped when nobody listens.
    void reloadKind(const char* kind) const;

private:
    // Inside an open transaction.
    void writeEntries(const Batch& batch);

    QString folder_;
    std::unique_ptr<SqliteConnection> db_;
};
