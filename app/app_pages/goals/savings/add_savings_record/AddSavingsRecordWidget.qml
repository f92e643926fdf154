import QtQuick
import Dovra

// The add savings record page: the shared record form with the transfer question.
Item {
    id: page
    objectName: "addSavingsRecordPage"
    property RoutePageEntry routePage
    property var savings: ({})
    property var availableWallet: []
    readonly property alias pageState: formState

    AddSavingsRecordWidgetState {
        id: formState
        savings: page.savings
        availableWallet: page.availableWallet
    }
    GoalRecordFormPage {
        anchors.fill: parent
        formState: formState
        asksTransfer: true
        keys: ({heading: "6jw8yq2u", subtitle: "ysd7t01u", item: "nsar0lxc", amount: "ioumps9c", date: "v234mgyo",
                question: "28653fce", yes: "09w1bany", no: "423z96og", fromWallet: "4kyqs1yb", save: "9uoqichp"})
    }
    Component.onCompleted: Qt.callLater(formState.start)
}
