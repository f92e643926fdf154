import QtQuick
import Dovra

// What every delete dialog of the money goals shares over its model (a
// GoalDeleteModel): Confirm runs the model's delete, the dialog cannot be cancelled
// while it runs, and a confirmed delete closes the dialog (the model closes the page
// under it). Each dialog gives its model, its question and its buttons' words.
DeleteConfirmationPopup {
    id: dialog
    property GoalDeleteModel dialogModel

    deleting: dialogModel ? dialogModel.deleting : false
    confirm: function () { return dialog.dialogModel.deleteTask() }

    Connections {
        target: dialog.dialogModel
        function onDeleted() { dialog.close() }
    }
}
