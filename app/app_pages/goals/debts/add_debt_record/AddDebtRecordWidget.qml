import QtQuick
import Dovra

// The add debt record page: the shared record form with the transfer question.
GoalRecordFormPage {
    id: page
    objectName: "addDebtRecordPage"
    property var debt: ({})

    formState: AddDebtRecordWidgetState {
        debt: page.debt
    }
    asksTransfer: true
    keys: ({heading: "8z05r9xa", subtitle: "kioom107", item: "tiqzk8gj", amount: "k3or3u9u", date: "6tbw71ku",
            question: "ehrxjeqm", yes: "5qxlrk5u", no: "43ejsg9a", fromWallet: "li6gc2fc", save: "r6d9xs0n"})
}
