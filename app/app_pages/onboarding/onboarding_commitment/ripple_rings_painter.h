#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// The celebration's three rings growing out of the commitment circle at a celebration
// value (commitment_geometry.h). It paints again only when the value or the colour
// changed.
class RippleRingsPainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double progress READ progress WRITE setProgress NOTIFY changed)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)
public:
    explicit RippleRingsPainter(QQuickItem* parent = nullptr);

    double progress() const { return progress_; }
    void setProgress(double progress);
    QColor color() const { return color_; }
    void setColor(const QColor& color);

    void paint(QPainter* painter) override;

signals:
    void changed();

private:
    double progress_ = 0;
    QColor color_;
};
