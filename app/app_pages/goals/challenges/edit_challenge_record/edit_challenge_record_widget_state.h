#pragma once

#include <QtQml/qqmlregistration.h>

#include "app_pages/goals/challenges/challenge_record_form/challenge_record_form_state.h"

// The edit challenge record page: the record's note, amount and date and, for a record
// out of a wallet, the leg's wallet (chips by the wallets' order); the leg follows the
// record. A record without a leg never gets one here, nor a currency question.
class EditChallengeRecordWidgetState : public ChallengeRecordFormState {
    Q_OBJECT
    QML_ELEMENT
    // A row of input_challenge_view.
    Q_PROPERTY(QVariantMap challengeTransaction READ challengeTransaction WRITE setChallengeTransaction NOTIFY fieldsChanged)
public:
    explicit EditChallengeRecordWidgetState(QObject* parent = nullptr);

    QVariantMap challengeTransaction() const { return storedRecord().toVariantMap(); }
    void setChallengeTransaction(const QVariantMap& row) { keepStoredRecord(row); }
    bool showsWallets() const override { return storedLegId(storedRecord()).has_value(); }

    // After the first frame.
    Q_INVOKABLE void start();

protected:
    QVariantList orderedWallets() const override { return walletsBySequence(); }
    QCoro::Task<bool> confirmOtherCurrency() override;
    QCoro::Task<void> write(Values values) override { return updateStoredRecord(std::move(values)); }
};
