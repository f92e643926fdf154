import QtQuick
import Dovra

// The dialog that deletes a challenge for all its members: the question with its
// title, Cancel and a red Confirm.
GoalDeleteDialog {
    objectName: "confirmDeleteChallenge"
    property alias challenge: model.challenge

    question: model.question
    cancelKey: "hb3yycgi"
    confirmKey: "kbqygfh9"
    namePrefix: "deleteChallenge"
    dialogModel: ConfirmDeleteChallengeModel { id: model }
}
