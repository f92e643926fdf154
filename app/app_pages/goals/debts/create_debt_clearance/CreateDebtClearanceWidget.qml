import QtQuick
import Dovra

// The create debt page: the money goal form.
Item {
    id: page
    objectName: "createDebtClearancePage"
    property RoutePageEntry routePage
    readonly property alias pageState: formState

    CreateDebtClearanceWidgetState { id: formState }
    GoalFormPage {
        anchors.fill: parent
        formState: formState
        keys: ({heading: "okp7p1qr", subtitle: "debt_subtitle", title: "okbceg0m", titleHint: "bbi9kcn4",
                currency: "a02y7glb", amount: "unnesp35", targetDate: "3auwwfqx", save: "dhjuah7m"})
    }
    Component.onCompleted: Qt.callLater(formState.start)
}
