import QtQuick
import QtQuick.Controls
import Dovra

// The spending details card in a centred, transparent dialog that a tap outside
// closes; `show` takes the figures a page hands over.
KivoPopup {
    id: dialog
    objectName: "spendingDetails"
    property var details: ({})

    function show(figures) {
        details = figures
        open()
    }

    anchors.centerIn: parent
    width: Math.min(440, parent ? parent.width : 440)
    padding: 0
    background: Item {}

    contentItem: SpendingDetailsWidget {
        expense: dialog.details.expense || 0
        income: dialog.details.income || 0
        transfer: dialog.details.transfer || 0
        showInitialBalance: dialog.details.showInitialBalance === true
        initialBalance: dialog.details.initialBalance || 0
        currencySymbol: dialog.details.currencySymbol || ""
    }
}
