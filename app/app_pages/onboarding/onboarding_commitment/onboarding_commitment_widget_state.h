#pragma once

#include <QString>
#include <QTimer>
#include <memory>

#include "app_pages/onboarding/onboarding_commitment/onboarding_commitment_model.h"
#include "component/onboarding/onboarding_page/onboarding_page_state.h"

// The last step: the user holds the robot's circle until the water has filled it (2 s,
// easing in and out). A release before then drains it over 500 ms, and a new hold goes
// on from the level reached. Completion gives a heavy haptic, logs
// "onboarding_completed" to both analytics channels and plays the 1.2 s celebration,
// after which the home page replaces the whole stack. Later presses do nothing.
// The animations run on the app's clock; a frame timer moves them.
class OnboardingCommitmentWidgetState : public OnboardingPageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isPressed READ isPressed NOTIFY holdChanged)
    Q_PROPERTY(bool isCommitted READ isCommitted NOTIFY holdChanged)
    Q_PROPERTY(double fillLevel READ fillLevel NOTIFY fillChanged)
    Q_PROPERTY(double wavePhase READ wavePhase NOTIFY waveChanged)
    Q_PROPERTY(double celebration READ celebration NOTIFY celebrationChanged)
    Q_PROPERTY(double robotScale READ robotScale NOTIFY celebrationChanged)
    Q_PROPERTY(double robotOffsetY READ robotOffsetY NOTIFY celebrationChanged)
    Q_PROPERTY(double circleScale READ circleScale NOTIFY celebrationChanged)
    // The route's name for the pledge, trimmed; empty without one.
    Q_PROPERTY(QString userName READ userName NOTIFY parametersChanged)
public:
    explicit OnboardingCommitmentWidgetState(QObject* parent = nullptr);
    ~OnboardingCommitmentWidgetState() override;

    bool isPressed() const { return model_->isPressed; }
    bool isCommitted() const { return model_->isCommitted; }
    double fillLevel() const { return model_->fillLevel; }
    double wavePhase() const;
    double celebration() const;
    double robotScale() const;
    double robotOffsetY() const;
    double circleScale() const;
    // The fill's own (linear) value, which sets the time a hold still needs.
    double fillValue() const;

    QString userName() const;
    // "I, <name>, am committed to use Dovra"; the fallback name for an empty one.
    Q_INVOKABLE static QString pledge(const QString& languageCode, const QString& name);

    // A long press recognised on the circle (or Space held on it).
    Q_INVOKABLE void holdStart();
    // The press ended or was cancelled, recognised as long or not.
    Q_INVOKABLE void holdEnd();
    // Moves the animations to the clock's time (the frame timer calls it).
    Q_INVOKABLE void tick();

signals:
    void holdChanged();
    void fillChanged();
    void waveChanged();
    void celebrationChanged();

private:
    void completed();

    std::shared_ptr<OnboardingCommitmentModel> model_;
    QTimer frames_;
};
