/*
 * Reads and writes one bool in the preferences store, with an absent key meaning off, and signals
 * QML when setEnabled() changes it.
 */
#include "platform/reduce_motion/reduce_motion.h"

#include <QJSEngine>

#include "platform/preferences/preferences_store.h"

const QString ReduceMotion::kPreferenceKey = QStringLiteral("reduce_motion");

ReduceMotion& ReduceMotion::instance() {
    static ReduceMotion* setting = new ReduceMotion();  // lives for the process
    return *setting;
}

ReduceMotion* ReduceMotion::create(QQmlEngine*, QJSEngine*) {
    // Without this the QML engine would take ownership and could delete the shared object when it
    // shuts down.
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

bool ReduceMotion::enabled() const {
    return PreferencesStore::instance().getBool(kPreferenceKey).value_or(false);
}

void ReduceMotion::setEnabled(bool enabled) {
    if (enabled == this->enabled()) return;
    PreferencesStore::instance().setBool(kPreferenceKey, enabled);
    emit enabledChanged();
}
