/*
 * Connects presses, the frame timer and three animations. A press or release only redirects the
 * fill; `tick` then moves everything and emits the signals for what is shown. The end of the fill
 * starts the celebration, and the end of that leaves the page, both through `onCompleted`
 * callbacks run from inside a tick.
 */
#include "app_pages/onboarding/onboarding_commitment/onboarding_commitment_widget_state.h"

#include "app_pages/onboarding/onboarding_commitment/commitment_geometry.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/widgets/haptic_feedback.h"
#include "platform/analytics/dovra_analytics.h"
#include "platform/analytics/log_firebase_event.h"

using namespace Qt::StringLiterals;

OnboardingCommitmentWidgetState::OnboardingCommitmentWidgetState(QObject* parent)
    : OnboardingPageState(OnboardingStep::commitment, parent),
      model_(createModel<OnboardingCommitmentModel>({}, [] { return std::make_shared<OnboardingCommitmentModel>(); })) {
    model_->waveController->repeat();
    // Passing `this` as the timer's context drops the pending call if the page is destroyed first.
    model_->celebrationController->onCompleted = [this] {
        // After this tick, so the page is not taken down inside its own frame.
        QTimer::singleShot(0, this, [this] { goOn({}); });
    };
    model_->fillController->onCompleted = [this] { completed(); };
    frames_.setInterval(16);
    connect(&frames_, &QTimer::timeout, this, &OnboardingCommitmentWidgetState::tick);
    frames_.start();
}

OnboardingCommitmentWidgetState::~OnboardingCommitmentWidgetState() { model_->maybeDispose(); }

double OnboardingCommitmentWidgetState::wavePhase() const { return model_->waveController->value(); }
double OnboardingCommitmentWidgetState::celebration() const { return model_->celebrationController->value(); }
double OnboardingCommitmentWidgetState::robotScale() const { return robotCelebrationScale(celebration()); }
double OnboardingCommitmentWidgetState::robotOffsetY() const { return robotCelebrationOffsetY(celebration()); }
double OnboardingCommitmentWidgetState::circleScale() const { return circleCelebrationScale(celebration()); }
double OnboardingCommitmentWidgetState::fillValue() const { return model_->fillController->value(); }

QString OnboardingCommitmentWidgetState::userName() const {
    // An empty name would read "I, , am ...": it counts as none.
    return received(u"userName"_s).value_or(QString()).trimmed();
}

QString OnboardingCommitmentWidgetState::pledge(const QString& languageCode, const QString& name) {
    const FFLocalizations texts(FFLocalizations::createLocale(languageCode));
    return texts.getText(u"commitment_i"_s) + (name.isEmpty() ? texts.getText(u"commitment_user"_s) : name) +
           texts.getText(u"commitment_committed"_s);
}

void OnboardingCommitmentWidgetState::holdStart() {
    // The flag stays set after completion, so a later press can't restart the fill and `completed`
    // runs just once.
    if (model_->isHolding) return;
    HapticFeedback::instance().impact(HapticFeedback::Impact::Medium);
    model_->isHolding = true;
    model_->isPressed = true;
    emit holdChanged();
    model_->fillController->forward();
    tick();
}

void OnboardingCommitmentWidgetState::holdEnd() {
    const bool wasPressed = model_->isPressed;
    model_->isPressed = false;
    // Must be tested before the rewind, since `animateTo` clears the completed state. A full
    // circle therefore stays full when the finger lifts.
    if (model_->fillController->isCompleted()) {
        if (wasPressed) emit holdChanged();
        return;
    }
    // Starts from the level reached. If a new hold interrupts the rewind at 0.4, it needs 2000 *
    // 0.6 = 1200 ms more.
    model_->fillController->animateTo(0, OnboardingCommitmentModel::kRewindMs, commitmentEaseOut);
    model_->isHolding = false;
    emit holdChanged();
    tick();
}

// Besides the timer, `holdStart` and `holdEnd` call this so that their change shows without
// waiting for the next frame.
void OnboardingCommitmentWidgetState::tick() {
    // The animations are null once the model is disposed.
    if (!model_->fillController) return;
    model_->waveController->tick();
    emit waveChanged();
    // May run `completed` before it returns, which starts the celebration; the check further down
    // then sees it running in this same tick.
    model_->fillController->tick();
    const double level = commitmentEaseInOut(model_->fillController->value());
    if (level != model_->fillLevel) {
        model_->fillLevel = level;
        emit fillChanged();
    }
    // Tested before the step, so the tick that reaches 1 still emits its final value.
    if (model_->celebrationController->isRunning()) {
        model_->celebrationController->tick();
        emit celebrationChanged();
    }
}

// Called by the fill's animation. `isCommitted` is set before the signal, so that its listeners
// read the new state.
void OnboardingCommitmentWidgetState::completed() {
    HapticFeedback::instance().impact(HapticFeedback::Impact::Heavy);
    logFirebaseEvent(u"onboarding_completed"_s, {});
    DovraAnalytics::capture(u"onboarding_completed"_s);
    model_->isCommitted = true;
    emit holdChanged();
    model_->celebrationController->forward();
}
