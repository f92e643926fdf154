#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// Marks an area the app's toast keeps clear of, such as a page's bottom button: a toast
// that appears while the mark is shown stands above it, so a message never hides the
// way on. Placed over the area (anchors.fill: parent); it draws nothing.
class ToastClearance : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit ToastClearance(QQuickItem* parent = nullptr);
    ~ToastClearance() override;

    // How far above the bottom edge of `area` a toast in it must end to clear every mark
    // shown in the same window; 0 when none is shown.
    static qreal clearanceAbove(const QQuickItem* area);
};
