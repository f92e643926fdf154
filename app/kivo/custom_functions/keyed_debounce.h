#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>

// One pending action per key for the whole process: each call under a key restarts
// its wait and replaces its action, so only the last call runs, once the key has been
// quiet for the wait. The action belongs to a context object and is dropped when that
// object is gone before the wait ends (a closed page).
class KeyedDebouncer {
public:
    static KeyedDebouncer& instance();

    void debounce(const QString& key, int waitMs, QObject* context, std::function<void()> action);
    void cancel(const QString& key);
    // Runs the key's pending action now, as its wait ending would (nothing when none).
    void flush(const QString& key);
    bool isPending(const QString& key) const;

private:
    struct Pending {
        QTimer* timer = nullptr;
        QPointer<QObject> context;
        std::function<void()> action;
    };
    void fire(const QString& key);

    QHash<QString, Pending> pending_;
};
