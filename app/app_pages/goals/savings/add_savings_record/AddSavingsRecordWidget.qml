import QtQuick
import Dovra

// The add savings record page: the shared record form with the transfer question.
GoalRecordFormPage {
    id: page
    objectName: "addSavingsRecordPage"
    property var savings: ({})

    formState: AddSavingsRecordWidgetState {
        savings: page.savings
    }
    asksTransfer: true
    keys: ({heading: "6jw8yq2u", subtitle: "ysd7t01u", item: "nsar0lxc", amount: "ioumps9c", date: "v234mgyo",
            question: "28653fce", yes: "09w1bany", no: "423z96og", fromWallet: "4kyqs1yb", save: "9uoqichp"})
}
