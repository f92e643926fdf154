import QtQuick
import Dovra

// The edit challenge record page: the shared record form over the stored record, with
// "Delete record" and its dialog.
GoalRecordFormPage {
    id: page
    objectName: "editChallengeRecordPage"
    property var challenge: ({})
    property var challengeTransaction: ({})

    formState: EditChallengeRecordWidgetState {
        challenge: page.challenge
        challengeTransaction: page.challengeTransaction
    }
    keys: ({heading: "ikbucozl", item: "sajs4va2", amount: "m4rcnplf", date: "j1w1x252", fromWallet: "7n36s5oq",
            save: "dvyi679q", remove: "7ixmz2kw"})
    deleteDialog: ConfirmDeleteChallengeRecordWidget {
        record: page.challengeTransaction
    }
}
