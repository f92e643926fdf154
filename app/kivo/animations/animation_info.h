#pragma once

#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QQmlListProperty>
#include <QVariantAnimation>
#include <functional>
#include <memory>
#include <optional>

#include "kivo/animations/animation_effect.h"
#include "kivo/animations/animation_frame.h"

// Drives one animation from 0 to 1 over the effects' total time.
class KivoAnimationController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by createAnimation")
    Q_PROPERTY(qreal value READ value NOTIFY valueChanged)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
public:
    explicit KivoAnimationController(QObject* parent = nullptr);
    qreal value() const { return value_; }
    bool running() const { return animation_.state() == QAbstractAnimation::Running; }
    void setDurationMs(int ms) { animation_.setDuration(std::max(ms, 1)); }
    int durationMs() const { return animation_.duration(); }
    // Plays forward from `from`; with repeat, starts over from the beginning for ever.
    Q_INVOKABLE void forward(qreal from = 0, bool repeat = false);
    Q_INVOKABLE void stop() { animation_.stop(); }
    void setValue(qreal value);

signals:
    void valueChanged();
    void runningChanged();

private:
    QVariantAnimation animation_;
    qreal value_ = 0;
};

// One animation of one control: its trigger, its effects (made once, on first read)
// and, once createAnimation has run, its controller. QML may declare one with effects
// as children; page code gives makeEffects.
class AnimationInfo : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Trigger trigger MEMBER trigger NOTIFY settingsChanged)
    // QML cannot name the lower-case trigger values, so views ask this instead.
    Q_PROPERTY(bool playsOnPageLoad READ playsOnPageLoad NOTIFY settingsChanged)
    Q_PROPERTY(bool applyBeginState MEMBER applyBeginState NOTIFY settingsChanged)
    Q_PROPERTY(bool loop MEMBER loop NOTIFY settingsChanged)
    Q_PROPERTY(bool reverse MEMBER reverse NOTIFY settingsChanged)
    Q_PROPERTY(QQmlListProperty<AnimationEffect> effectItems READ effectItems)
    Q_PROPERTY(KivoAnimationController* controller READ controllerOrNull NOTIFY controllerChanged)
    Q_CLASSINFO("DefaultProperty", "effectItems")
public:
    // What starts an animation: showing the control, or page code.
    enum Trigger { onPageLoad, onActionTrigger };
    Q_ENUM(Trigger)
    using MakeEffects = std::function<QList<AnimationEffect*>(QObject* owner)>;

    explicit AnimationInfo(QObject* parent = nullptr) : QObject(parent) {}
    AnimationInfo(Trigger trigger, MakeEffects makeEffects, bool applyBeginState = false, bool loop = false,
                  QObject* parent = nullptr);

    Trigger trigger = Trigger::onPageLoad;
    bool applyBeginState = false;
    bool loop = false;
    bool reverse = false;  // kept with the animation; nothing plays it backwards

    bool playsOnPageLoad() const { return trigger == Trigger::onPageLoad; }
    const QList<AnimationEffect*>& effects();
    int totalDurationMs();
    // Throws std::logic_error before createAnimation.
    KivoAnimationController& controller() const;
    KivoAnimationController* controllerOrNull() const { return controller_; }
    void setController(KivoAnimationController* controller);

    // The control's state at a controller value (0 = begin, 1 = end).
    Q_INVOKABLE AnimationFrame frameAt(qreal value);
    // Makes the controller now if there is none (a control declared in QML alone).
    Q_INVOKABLE KivoAnimationController* ensureController();

    QQmlListProperty<AnimationEffect> effectItems();

signals:
    void controllerChanged();
    void settingsChanged();

private:
    MakeEffects makeEffects_;
    std::optional<QList<AnimationEffect*>> effects_;
    QList<AnimationEffect*> declared_;
    KivoAnimationController* controller_ = nullptr;
};

using AnimationTrigger = AnimationInfo::Trigger;
QString animationTriggerName(AnimationTrigger trigger);  // "AnimationTrigger.onPageLoad"

// Gives the info its controller, bound to the page (`owner` outlives neither).
void createAnimation(AnimationInfo& info, QObject* owner);
void setupAnimations(const QList<AnimationInfo*>& infos, QObject* owner);
