#pragma once

#include <QObject>
#include <QVariantAnimation>
#include <QtQml/qqmlregistration.h>
#include <functional>

// The horizontal swipe between periods: the list follows the finger, and at the end of
// the drag either snaps back or leaves to one side, moves the period one step and
// comes in from the other. While a completed swipe animates, drags are ignored, so one
// swipe moves exactly one step; a snap-back sets no guard and a new drag may overtake it.
class PeriodSwipeMixin : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by its page")
    Q_PROPERTY(double swipeOffset READ swipeOffset NOTIFY swipeOffsetChanged)
    Q_PROPERTY(bool isSwipeAnimating READ isSwipeAnimating NOTIFY swipeOffsetChanged)
public:
    static constexpr int kOutMs = 200;
    static constexpr int kInMs = 250;
    static constexpr int kSnapBackMs = 200;

    // kind: the current period kind; step: moves the period one step (forward or back).
    PeriodSwipeMixin(std::function<int()> kind, std::function<void(bool forward)> step, QObject* parent = nullptr);

    double swipeOffset() const { return offset_; }
    bool isSwipeAnimating() const { return animating_; }

    Q_INVOKABLE void onDragUpdate(double deltaX);
    // velocity in points per second (0 when unknown), width of the page.
    Q_INVOKABLE void onDragEnd(double velocity, double width);
    void completeSwipe(bool forward, double width);
    void snapBack();

signals:
    void swipeOffsetChanged();

private:
    void setOffset(double offset);
    void runPhase(double from, double to, int ms, QEasingCurve curve, std::function<void()> then);

    std::function<int()> kind_;
    std::function<void(bool)> step_;
    QVariantAnimation animation_;
    QMetaObject::Connection finished_;
    double offset_ = 0;
    bool animating_ = false;
};
