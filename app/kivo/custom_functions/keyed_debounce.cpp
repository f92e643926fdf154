/*
 * Holds back actions per key until the key goes quiet. debounce stores the action and restarts the
 * key's timer, and both the timeout and flush end in fire. Entries stay in pending_ after firing
 * or cancel, so a key's timer is made once and reused, and isPending therefore asks the timer, not
 * just the map.
 */
#include "kivo/custom_functions/keyed_debounce.h"

KeyedDebouncer& KeyedDebouncer::instance() {
    static KeyedDebouncer debouncer;
    return debouncer;
}

void KeyedDebouncer::debounce(const QString& key, int waitMs, QObject* context, std::function<void()> action) {
    Pending& entry = pending_[key];
    if (!entry.timer) {
        entry.timer = new QTimer();
        entry.timer->setSingleShot(true);
        QObject::connect(entry.timer, &QTimer::timeout, [this, key] { fire(key); });
    }
    entry.context = context;
    entry.action = std::move(action);
    entry.timer->start(waitMs);
}

void KeyedDebouncer::cancel(const QString& key) {
    auto it = pending_.find(key);
    if (it == pending_.end()) return;
    it->timer->stop();
    it->action = {};
    it->context.clear();
}

void KeyedDebouncer::flush(const QString& key) {
    auto it = pending_.find(key);
    if (it == pending_.end() || !it->timer->isActive()) return;
    it->timer->stop();
    fire(key);
}

bool KeyedDebouncer::isPending(const QString& key) const {
    auto it = pending_.constFind(key);
    return it != pending_.constEnd() && it->timer->isActive();
}

void KeyedDebouncer::fire(const QString& key) {
    auto it = pending_.find(key);
    if (it == pending_.end()) return;
    // Taken out before running, since the action may debounce this key again or add another, which
    // can make the iterator stale.
    std::function<void()> action = std::exchange(it->action, {});
    const bool contextAlive = !it->context.isNull();
    it->context.clear();
    if (action && contextAlive) action();
}
