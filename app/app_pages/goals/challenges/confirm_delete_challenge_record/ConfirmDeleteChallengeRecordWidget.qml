import QtQuick
import Dovra

// The dialog that deletes a challenge record with its wallet leg in one request.
GoalRecordDeleteDialog {
    objectName: "confirmDeleteChallengeRecord"
    property alias record: model.record

    dialogModel: ConfirmDeleteChallengeRecordModel { id: model }
}
