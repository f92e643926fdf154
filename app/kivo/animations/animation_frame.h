#pragma once

#include <QColor>
#include <QQmlEngine>

// How an animated control is drawn at one moment: the combined state of its effects.
// Offsets are in points; slide is in fractions of the control's own size.
struct AnimationFrame {
    Q_GADGET
    QML_VALUE_TYPE(animationFrame)
    Q_PROPERTY(bool visible MEMBER visible)
    Q_PROPERTY(qreal opacity MEMBER opacity)
    Q_PROPERTY(qreal offsetX MEMBER offsetX)
    Q_PROPERTY(qreal offsetY MEMBER offsetY)
    Q_PROPERTY(qreal slideX MEMBER slideX)
    Q_PROPERTY(qreal slideY MEMBER slideY)
    Q_PROPERTY(qreal scaleX MEMBER scaleX)
    Q_PROPERTY(qreal scaleY MEMBER scaleY)
    Q_PROPERTY(qreal tiltXDegrees READ tiltXDegrees)
    Q_PROPERTY(qreal tiltYDegrees READ tiltYDegrees)
    Q_PROPERTY(qreal flipDegrees READ flipDegrees)
    Q_PROPERTY(qreal tint MEMBER tint)
    Q_PROPERTY(QColor tintColor MEMBER tintColor)
    Q_PROPERTY(qreal shimmer MEMBER shimmer)
    Q_PROPERTY(QColor shimmerColor MEMBER shimmerColor)
public:
    bool visible = true;
    qreal opacity = 1;
    qreal offsetX = 0;
    qreal offsetY = 0;
    qreal slideX = 0;
    qreal slideY = 0;
    qreal scaleX = 1;
    qreal scaleY = 1;
    qreal tiltX = 0;  // radians about the horizontal axis
    qreal tiltY = 0;  // radians about the vertical axis
    qreal flip = 0;   // turns (0.5 is upside down)
    qreal tint = 0;
    QColor tintColor;
    qreal shimmer = -1;  // progress of the highlight; below 0 when there is none
    QColor shimmerColor;

    qreal tiltXDegrees() const { return qRadiansToDegrees(tiltX); }
    qreal tiltYDegrees() const { return qRadiansToDegrees(tiltY); }
    qreal flipDegrees() const { return flip * 360.0; }
};
