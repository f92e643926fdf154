import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dovra

// Stand-in for the home page's spending-details card until it comes: the period's
// expense, income, transfer and total (with the initial balance for all time), from
// the figures the page state hands over.
KivoPopup {
    id: dialog
    objectName: "spendingDetails"
    property var details: ({})

    function show(figures) {
        details = figures
        open()
    }

    anchors.centerIn: parent
    width: Math.min(400, (parent ? parent.width : 400) - 48)
    padding: 20
    background: Rectangle { color: KivoTheme.secondaryBackground; radius: 16 }

    contentItem: ColumnLayout {
        spacing: 10
        TapHandler { onTapped: dialog.forceActiveFocus() }
        Repeater {
            model: [
                // Initial balance
                {key: "sfu4lbbr", text: dialog.details.initialBalanceText, shown: dialog.details.showInitialBalance === true},
                {key: "9hv2khiw", text: dialog.details.expenseText, shown: true}, // Expense
                {key: "6bhx211m", text: dialog.details.incomeText, shown: true}, // Income
                {key: "uixxzuzp", text: dialog.details.transferText, shown: true}, // Transfer
                {key: "lkaqg0ip", text: dialog.details.totalText, shown: true} // Total
            ]
            delegate: RowLayout {
                required property var modelData
                visible: modelData.shown
                Layout.fillWidth: true
                KivoText {
                    Layout.fillWidth: true
                    text: CatalogueText.get(modelData.key, LocalizationsScope.languageCode)
                    textStyle: KivoTheme.bodyLarge
                }
                KivoText { text: modelData.text || ""; textStyle: KivoTheme.titleSmall }
            }
        }
    }
}
