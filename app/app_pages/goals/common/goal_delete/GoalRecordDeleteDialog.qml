import QtQuick
import Dovra

// The dialog that deletes a goal's record with its wallet leg: "Are you sure?", what
// goes, Cancel and a red Confirm, in the words of its model (a GoalRecordDeleteModel).
// A confirmed delete closes the dialog and the page under it.
DeleteConfirmationPopup {
    id: dialog
    property GoalRecordDeleteModel dialogModel

    question: dialogModel ? dialogModel.title : "" // Are you sure?
    message: dialogModel ? dialogModel.message : ""
    cancelText: dialogModel ? dialogModel.cancelText : ""
    confirmText: dialogModel ? dialogModel.confirmText : ""
    deleting: dialogModel ? dialogModel.deleting : false
    namePrefix: "deleteRecord"
    confirm: function () { return dialog.dialogModel.deleteTask() }

    Connections {
        target: dialog.dialogModel
        function onDeleted() { dialog.close() }
    }
}
