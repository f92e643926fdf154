import QtQuick
import Dovra

// The edit challenge page: the shared challenge form over the challenge, with
// "Delete challenge" and its dialog while no one else has joined.
Item {
    id: page
    objectName: "editChallengePage"
    property RoutePageEntry routePage
    property var challenge: ({})
    readonly property alias pageState: formState
    readonly property alias deleteDialog: deleteDialog

    EditChallengeWidgetState {
        id: formState
        challenge: page.challenge
    }
    ChallengeFormPage {
        anchors.fill: parent
        formState: formState
        titleOnly: formState.titleOnly
        keys: ({heading: "k17hzeb9", title: "q3ew5mvu", titleHint: "sq4smeyz", titleOnlyNote: "b0waznag",
                currency: "jlowcsie", amount: "bzt7losw", targetDate: "y7bol87a", save: "f0t3joi0",
                remove: "2fkde6z4"})
        onDeleteRequested: deleteDialog.open()
    }
    ConfirmDeleteChallengeWidget {
        id: deleteDialog
        challenge: page.challenge
    }
    Component.onCompleted: Qt.callLater(formState.start)
}
