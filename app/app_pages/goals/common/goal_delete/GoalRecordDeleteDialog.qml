import QtQuick
import Dovra

// The dialog that deletes a goal's record with its wallet leg: "Are you sure?", what
// goes, Cancel and a red Confirm, in the words of its model (a GoalRecordDeleteModel).
GoalDeleteDialog {
    question: dialogModel ? dialogModel.title : "" // Are you sure?
    message: dialogModel ? dialogModel.message : ""
    cancelText: dialogModel ? dialogModel.cancelText : ""
    confirmText: dialogModel ? dialogModel.confirmText : ""
    namePrefix: "deleteRecord"
}
