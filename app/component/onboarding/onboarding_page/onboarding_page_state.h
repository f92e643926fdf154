#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>

#include "component/onboarding/onboarding_flow/onboarding_flow.h"
#include "component/onboarding/onboarding_progress_bar/onboarding_step.h"

// What every onboarding page's state shares: its step (and so its route and bar), the
// route's values, whether it can be left backwards, the "screen_view" it logs when it
// is made, and moving on through the flow's table.
class OnboardingPageState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the onboarding pages' states")
    Q_PROPERTY(int step READ stepNumber CONSTANT)
    Q_PROPERTY(QVariantMap parameters READ parameters WRITE setParameters NOTIFY parametersChanged)
    Q_PROPERTY(bool backArrow READ backArrow NOTIFY parametersChanged)
    Q_PROPERTY(bool blocksBack READ blocksBack NOTIFY parametersChanged)
public:
    explicit OnboardingPageState(OnboardingStep step, QObject* parent = nullptr);

    OnboardingStep step() const { return step_; }
    int stepNumber() const { return int(step_); }
    // The route's values, present ones only.
    QVariantMap parameters() const { return parameters_; }
    void setParameters(const QVariantMap& parameters);
    bool backArrow() const { return back().arrow; }
    bool blocksBack() const { return !back().gesture; }

signals:
    void parametersChanged();

protected:
    // A route value as text, none when the route did not carry it.
    std::optional<QString> received(const QString& name) const;
    // The answers this page received, to hand on with its own.
    OnboardingInputs receivedAnswers() const;
    // Follows the flow's transition from this page; false without a router.
    bool goOn(const OnboardingInputs& inputs, OnboardingTrigger trigger = OnboardingTrigger::Continue);

private:
    OnboardingBack back() const;

    OnboardingStep step_;
    QVariantMap parameters_;
};
