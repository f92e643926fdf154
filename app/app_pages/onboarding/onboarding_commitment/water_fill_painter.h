#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// The water in the commitment circle, clipped to it: two waves and the front one's
// crest at a fill level and wave phase (commitment_geometry.h). It paints again only
// when the level, the phase or the colour changed.
class WaterFillPainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double fillLevel READ fillLevel WRITE setFillLevel NOTIFY changed)
    Q_PROPERTY(double wavePhase READ wavePhase WRITE setWavePhase NOTIFY changed)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)
public:
    explicit WaterFillPainter(QQuickItem* parent = nullptr);

    double fillLevel() const { return fillLevel_; }
    void setFillLevel(double level);
    double wavePhase() const { return wavePhase_; }
    void setWavePhase(double phase);
    QColor color() const { return color_; }
    void setColor(const QColor& color);

    void paint(QPainter* painter) override;

signals:
    void changed();

private:
    void changedDrawing();

    double fillLevel_ = 0;
    double wavePhase_ = 0;
    QColor color_;
};
