#pragma once

#include <QColor>
#include <QEasingCurve>
#include <QObject>
#include <QPointF>
#include <QQmlEngine>
#include <QVariant>

// One effect of an animation: a kind, when it starts (delay) and how long it runs,
// its curve, and its begin and end values (a real for fade, shimmer, flip and tint;
// a point for move, scale, slide and tilt; a boolean for visibility). Tilt is the kit's
// own: its point is the rotation about the horizontal and vertical axes, in radians.
class AnimationEffect : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Kind kind MEMBER kind NOTIFY changed)
    Q_PROPERTY(int delay MEMBER delayMs NOTIFY changed)
    Q_PROPERTY(int duration MEMBER durationMs NOTIFY changed)
    Q_PROPERTY(QEasingCurve::Type curve MEMBER curve NOTIFY changed)
    Q_PROPERTY(QVariant begin MEMBER begin NOTIFY changed)
    Q_PROPERTY(QVariant end MEMBER end NOTIFY changed)
    Q_PROPERTY(QColor color MEMBER color NOTIFY changed)
public:
    enum Kind { Visibility, Fade, Move, Scale, Slide, Shimmer, Flip, Tint, Tilt };
    Q_ENUM(Kind)

    explicit AnimationEffect(QObject* parent = nullptr) : QObject(parent) {}
    AnimationEffect(Kind kind, int delayMs, int durationMs, QVariant begin, QVariant end,
                    QEasingCurve::Type curve = QEasingCurve::InOutQuad, QObject* parent = nullptr)
        : QObject(parent), kind(kind), delayMs(delayMs), durationMs(durationMs), curve(curve),
          begin(std::move(begin)), end(std::move(end)) {}

    Kind kind = Kind::Fade;
    int delayMs = 0;
    int durationMs = 300;
    QEasingCurve::Type curve = QEasingCurve::InOutQuad;
    QVariant begin;
    QVariant end;
    QColor color;

signals:
    void changed();

public:
    int endMs() const { return delayMs + durationMs; }
    // Eased progress of this effect at a moment of the whole animation.
    qreal progressAt(qreal elapsedMs) const;
};
