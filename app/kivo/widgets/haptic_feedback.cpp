/*
 * Keeps one counter object that C++ and QML share.
 */
#include "kivo/widgets/haptic_feedback.h"

#include <QQmlEngine>

HapticFeedback& HapticFeedback::instance() {
    static HapticFeedback* feedback = new HapticFeedback();
    return *feedback;
}

HapticFeedback* HapticFeedback::create(QQmlEngine*, QJSEngine*) {
    // Without this the QML engine would take ownership and delete the shared instance.
    QQmlEngine::setObjectOwnership(&instance(), QQmlEngine::CppOwnership);
    return &instance();
}

void HapticFeedback::impact(Impact kind) { ++counts_[int(kind)]; }
