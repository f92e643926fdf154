/*
 * Moves the step from 1 to 5 on one single-shot timer, which advance() re-arms after each step
 * until the last, so the run ends by itself.
 */
#include "component/budget/a_i_budget_setting_up/a_i_budget_setting_up_model.h"

#include <QStringList>

AIBudgetSettingUpModel::AIBudgetSettingUpModel(QObject* parent) : QObject(parent) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &AIBudgetSettingUpModel::advance);
}

QString AIBudgetSettingUpModel::stepKey() const {
    static const QStringList keys{
        QStringLiteral("f0jox3wv"),  // "Analyzing your data…"
        QStringLiteral("wj3wju8r"),  // "Applying smart budgeting rules…"
        QStringLiteral("a60ha3hg"),  // "Matching categories to your needs…"
        QStringLiteral("dl2o2t0h"),  // "Allocating your budget…"
        QStringLiteral("g602ks4x"),  // "Finalizing your plan…"
    };
    // Step 1 reads index 0; value() gives an empty string for an index outside the list.
    return keys.value(step_ - 1);
}

int AIBudgetSettingUpModel::waitAfterStep(int step) { return step == 1 ? 5000 : 7500; }

void AIBudgetSettingUpModel::start() {
    // A repeated call neither restarts a wait in progress nor rewinds the steps.
    if (timer_.isActive() || step_ != 1) return;
    timer_.start(waitAfterStep(step_));
}

void AIBudgetSettingUpModel::advance() {
    if (step_ >= kLastStep) return;
    ++step_;
    emit stepChanged();
    if (step_ < kLastStep) timer_.start(waitAfterStep(step_));
}
