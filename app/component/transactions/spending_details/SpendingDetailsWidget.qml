import QtQuick
import QtQuick.Layouts
import Dovra

// The spending details card: initial balance (all time only), expense, income,
// transfer and the total. It presents the figures it is given.
Item {
    id: card
    objectName: "spendingDetailsCard"
    readonly property alias detailsState: details
    property alias expense: details.expense
    property alias income: details.income
    property alias transfer: details.transfer
    property alias showInitialBalance: details.showInitialBalance
    property alias initialBalance: details.initialBalance
    property alias currencySymbol: details.currencySymbol

    SpendingDetailsWidgetState { id: details }

    implicitWidth: 440
    implicitHeight: box.implicitHeight + 48

    function toneColor(tone) {
        return tone === AmountTones.Negative ? KivoTheme.error
             : tone === AmountTones.Positive ? KivoTheme.success : KivoTheme.primaryText
    }

    KivoAnimated {
        x: 24
        y: 24
        width: card.width - 48
        height: box.implicitHeight
        info: AnimationInfo {
            AnimationEffect { kind: AnimationEffect.Fade; duration: 600; begin: 0.0; end: 1.0; curve: Easing.InOutQuad }
            AnimationEffect { kind: AnimationEffect.Move; duration: 600; begin: Qt.point(0, 0); end: Qt.point(0, 20); curve: Easing.InOutQuad }
        }
        KivoShadow { target: box; color: Qt.rgba(0, 0, 0, 0.2); offsetY: 1; blur: 3 }
        Rectangle {
            id: box
            width: parent.width
            implicitHeight: rows.implicitHeight + 40
            radius: 24
            color: KivoTheme.secondaryBackground
            border.width: 1
            border.color: KivoTheme.primaryBackground
            TapHandler { onTapped: box.forceActiveFocus() }
            ColumnLayout {
                id: rows
                x: 20
                y: 20
                width: parent.width - 40
                spacing: 8
                Repeater {
                    model: [
                        {name: "initialBalance", key: "sfu4lbbr", text: details.initialBalanceText, color: KivoTheme.primaryText, shown: details.showInitialBalance}, // Initial balance
                        {name: "expense", key: "9hv2khiw", text: details.expenseText, color: KivoTheme.error, shown: true}, // Expense
                        {name: "income", key: "6bhx211m", text: details.incomeText, color: KivoTheme.success, shown: true}, // Income
                        {name: "transfer", key: "uixxzuzp", text: details.transferText, color: card.toneColor(details.transferTone), shown: true} // Transfer
                    ]
                    delegate: RowLayout {
                        required property var modelData
                        objectName: "spendingRow_" + modelData.name
                        visible: modelData.shown
                        Layout.fillWidth: true
                        KivoText {
                            Layout.fillWidth: true
                            text: CatalogueText.get(modelData.key, LocalizationsScope.languageCode)
                            textStyle: KivoTheme.bodyMedium
                        }
                        KivoText {
                            objectName: "spendingAmount_" + modelData.name
                            text: modelData.text
                            textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {color: modelData.color})
                        }
                    }
                }
                RowLayout {
                    objectName: "spendingRow_total"
                    Layout.fillWidth: true
                    Layout.topMargin: 8
                    KivoText {
                        Layout.fillWidth: true
                        text: CatalogueText.get("lkaqg0ip", LocalizationsScope.languageCode) // Total
                        textStyle: KivoTheme.titleLarge
                    }
                    KivoText {
                        objectName: "spendingAmount_total"
                        text: details.totalText
                        textStyle: KivoTheme.titleLarge
                    }
                }
            }
        }
    }
}
