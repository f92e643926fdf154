import QtQuick
import Dovra

// The edit challenge record page: the shared record form over the stored record, with
// "Delete record" and its dialog.
Item {
    id: page
    objectName: "editChallengeRecordPage"
    property RoutePageEntry routePage
    property var challenge: ({})
    property var challengeTransaction: ({})
    property var availableWallet: []
    readonly property alias pageState: formState
    readonly property alias deleteDialog: deleteDialog

    EditChallengeRecordWidgetState {
        id: formState
        challenge: page.challenge
        challengeTransaction: page.challengeTransaction
        availableWallet: page.availableWallet
    }
    GoalRecordFormPage {
        anchors.fill: parent
        formState: formState
        keys: ({heading: "ikbucozl", item: "sajs4va2", amount: "m4rcnplf", date: "j1w1x252", fromWallet: "7n36s5oq",
                save: "dvyi679q", remove: "7ixmz2kw"})
        onDeleteRequested: deleteDialog.open()
    }
    ConfirmDeleteChallengeRecordWidget {
        id: deleteDialog
        record: page.challengeTransaction
    }
    Component.onCompleted: Qt.callLater(formState.start)
}
