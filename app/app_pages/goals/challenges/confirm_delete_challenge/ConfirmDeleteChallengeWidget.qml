import QtQuick
import Dovra

// The dialog that deletes a challenge for all its members: the question with its
// title, Cancel and a red Confirm. A confirmed delete closes the dialog and the page
// under it.
DeleteConfirmationPopup {
    id: dialog
    objectName: "confirmDeleteChallenge"
    property alias challenge: model.challenge
    readonly property alias dialogModel: model

    question: model.question
    deleting: model.deleting
    cancelKey: "hb3yycgi"
    confirmKey: "kbqygfh9"
    namePrefix: "deleteChallenge"
    confirm: function () { return model.deleteTask() }

    ConfirmDeleteChallengeModel {
        id: model
        onDeleted: dialog.close()
    }
}
