#pragma once

#include <QtQml/qqmlregistration.h>

#include "app_pages/goals/challenges/challenge_form/challenge_form_state.h"

// The create challenge page: title, currency (the one last chosen in the app), target
// amount and a picked end date. Save writes the challenge, the user's savings row and
// membership whole or not at all.
class CreateChallengeWidgetState : public ChallengeFormState {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit CreateChallengeWidgetState(QObject* parent = nullptr);

    QDateTime pickerInitialDate() const override;

    // After the first frame.
    Q_INVOKABLE void start();

protected:
    QCoro::Task<bool> write() override;
    QString titleRequiredKey() const override { return QStringLiteral("092pr172"); }
    // Today is shown while no end date is picked; it is not written.
    std::optional<QDateTime> fallbackTargetDate() const override;
    bool hasEndDate() const override { return selectedTargetDate().has_value(); }
};
