/*
 * Works out page margins, clamped at 0, and closes the keyboard.
 */
#include "kivo/widgets/adaptive_layout.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QQuickItem>
#include <algorithm>

// A 1000 wide screen with maxWidth 600 leaves 200 on each side.
qreal AdaptiveLayout::sideSpace(qreal screenWidth, qreal maxWidth) { return std::max(0.0, (screenWidth - maxWidth) / 2); }

qreal AdaptiveLayout::reducedPadding(qreal padding, qreal side) { return std::max(0.0, padding - side); }

QCoro::Task<void> hideKeyboard() {
    if (auto* item = qobject_cast<QQuickItem*>(QGuiApplication::focusObject())) item->setFocus(false);
    // Runs even when no Quick item had the focus.
    QGuiApplication::inputMethod()->hide();
    co_return;
}
