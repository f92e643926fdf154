import QtQuick
import Dovra

// The dialog that deletes a challenge record with its wallet leg in one request; the
// savings records' dialog with the challenge's texts.
ConfirmDeleteSavingsDebtRecordWidget {
    objectName: "confirmDeleteChallengeRecord"
    kind: ConfirmDeleteSavingsDebtRecordModel.Challenge
}
