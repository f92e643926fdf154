#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

// The key-value preferences store: typed values (bool, int, double, string, string
// list) kept in one JSON file. Every write is read-modify-write under a lock file and
// lands atomically (write-then-rename), so a killed writer never leaves a torn file and
// a second store on the same file (another process, the widget side) sees each
// committed write. Reading a key as the wrong type gives "absent".
class PreferencesStore : public QObject {
    Q_OBJECT
public:
    explicit PreferencesStore(QString filePath, QObject* parent = nullptr);

    std::optional<bool> getBool(const QString& key) const;
    std::optional<qint64> getInt(const QString& key) const;
    std::optional<double> getDouble(const QString& key) const;
    std::optional<QString> getString(const QString& key) const;
    std::optional<QStringList> getStringList(const QString& key) const;

    bool setBool(const QString& key, bool value);
    bool setInt(const QString& key, qint64 value);
    bool setDouble(const QString& key, double value);
    bool setString(const QString& key, const QString& value);
    bool setStringList(const QString& key, const QStringList& value);
    bool remove(const QString& key);
    bool clear();

    bool containsKey(const QString& key) const;
    QStringList keys() const;
    QString filePath() const { return filePath_; }

    // The store of the process, in the support folder unless one was installed.
    static PreferencesStore& instance();
    static void install(std::unique_ptr<PreferencesStore> store);

signals:
    void changed(const QString& key);

private:
    std::optional<QJsonObject> entry(const QString& key, const char* type) const;
    bool write(const QString& key, const char* type, const QJsonValue& value);
    bool mutate(const std::function<void(QJsonObject&)>& change);
    void reloadIfChanged() const;
    QJsonObject readFile() const;

    QString filePath_;
    mutable QJsonObject values_;
    // Identity of the file last read; each write renames a new file into place, so the
    // inode changes even when two writes land within the same clock tick.
    struct FileStamp {
        quint64 inode = 0;
        qint64 modifiedNs = 0;
        qint64 size = -1;
        bool operator==(const FileStamp&) const = default;
    };
    static FileStamp stampOf(const QString& path);
    mutable FileStamp loaded_;
};
