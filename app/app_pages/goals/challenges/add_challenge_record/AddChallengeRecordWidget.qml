import QtQuick
import Dovra

// The add challenge record page: the shared record form with the transfer question.
GoalRecordFormPage {
    id: page
    objectName: "addChallengeRecordPage"
    property var challenge: ({})

    formState: AddChallengeRecordWidgetState {
        challenge: page.challenge
    }
    asksTransfer: true
    keys: ({heading: "f5c9qxj2", subtitle: "29bhcrnr", item: "xzvtwizk", amount: "vaq19wrl", date: "8i7racke",
            question: "ttpc93s0", yes: "mk76cpn9", no: "3186ftme", fromWallet: "36fpjt5f", save: "z6xkq1vs"})
}
