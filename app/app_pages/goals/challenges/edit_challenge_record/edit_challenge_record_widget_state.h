#pragma once

#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "app_pages/goals/challenges/challenge_record_form/challenge_record_form_state.h"

// The edit challenge record page: the record's note, amount and date and, for a record
// out of a wallet, the leg's wallet (chips by the wallets' order); the leg follows the
// record. A record without a leg never gets one here, nor a currency question.
class EditChallengeRecordWidgetState : public ChallengeRecordFormState {
    Q_OBJECT
    QML_ELEMENT
    // A row of input_challenge_view.
    Q_PROPERTY(QVariantMap challengeTransaction READ storedRecordMap WRITE keepStoredRecord NOTIFY fieldsChanged)
public:
    explicit EditChallengeRecordWidgetState(QObject* parent = nullptr);
};
