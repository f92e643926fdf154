#pragma once

#include <QtQml/qqmlregistration.h>

#include "app_pages/goals/challenges/challenge_record_form/challenge_record_form_state.h"

// The add challenge record page: a saving towards the challenge, dated now until a day
// is picked, and, while "Yes" is chosen, out of the chosen wallet (the first at first)
// as a leg beside the record; both carry the challenge. Without wallets "Yes" is off.
class AddChallengeRecordWidgetState : public ChallengeRecordFormState {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit AddChallengeRecordWidgetState(QObject* parent = nullptr);

    bool showsWallets() const override { return transfer(); }

    // After the first frame.
    Q_INVOKABLE void start();

protected:
    QCoro::Task<bool> confirmOtherCurrency() override;
    QCoro::Task<void> write(Values values) override;
};
