import QtQuick
import Dovra

// A page that shows the delete dialog open, for the kinds its callers pass.
Item {
    id: harness
    property int kind: 0
    property var item: ({})
    readonly property alias dialogModel: dialog.dialogModel

    Rectangle { anchors.fill: parent; color: KivoTheme.primaryBackground }
    ConfirmDeleteSavingsDebtGoalWidget {
        id: dialog
        kind: harness.kind
        item: harness.item
    }
    // Once the harness stands in its window.
    Component.onCompleted: Qt.callLater(dialog.open)
}
