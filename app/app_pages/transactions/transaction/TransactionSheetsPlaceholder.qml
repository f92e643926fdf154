import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dovra

// Stand-ins for the sheets that other features own, until they come: the period kind
// sheet, the wallet switcher (one wallet at a time) and the period pickers (a step
// back or forward). Each calls the page state as the real sheet would.
Popup {
    id: sheet
    property string kind: "period"  // "period", "wallet" or "picker"
    property TransactionWidgetState pageState

    parent: Overlay.overlay
    width: parent ? parent.width : 0
    x: 0
    y: parent ? parent.height - height : 0
    height: Math.min(content.implicitHeight + 40, parent ? parent.height * 0.7 : 400)
    modal: true
    padding: 20
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    background: Rectangle { color: KivoTheme.secondaryBackground; radius: 20 }

    readonly property var periodKinds: [
        {kind: 1, key: "0vbb9bdq"}, {kind: 2, key: "9ck5hbwe"}, {kind: 3, key: "qvoejvjw"},
        {kind: 4, key: "jhc0l0m2"}, {kind: 5, key: "pvilj0u7"}, {kind: 6, key: "h1xfcbek"}
    ]

    contentItem: ColumnLayout {
        id: content
        spacing: 8
        KivoText {
            visible: sheet.kind === "period"
            text: CatalogueText.get("mfrhxzhc", LocalizationsScope.languageCode)
            textStyle: KivoTheme.titleMedium
        }
        Repeater {
            model: sheet.kind === "period" ? sheet.periodKinds : []
            delegate: FFButtonWidget {
                required property var modelData
                objectName: "periodKind_" + modelData.kind
                Layout.fillWidth: true
                text: CatalogueText.get(modelData.key, LocalizationsScope.languageCode)
                options.color: sheet.pageState && sheet.pageState.periodKind === modelData.kind ? KivoTheme.primary : KivoTheme.lightGrey
                options.textStyle: TextStyleHelper.override(KivoTheme.bodyLarge, {
                    color: sheet.pageState && sheet.pageState.periodKind === modelData.kind ? "white" : KivoTheme.primaryText})
                action: function () { sheet.pageState.choosePeriodKind(modelData.kind); sheet.close() }
            }
        }
        Repeater {
            model: sheet.kind === "wallet" && sheet.pageState ? sheet.pageState.walletChoices : []
            delegate: FFButtonWidget {
                required property var modelData
                required property int index
                objectName: "walletChoice_" + index
                Layout.fillWidth: true
                text: modelData.name + "  ·  " + modelData.currency
                options.color: modelData.selected ? KivoTheme.primary : KivoTheme.lightGrey
                options.textStyle: TextStyleHelper.override(KivoTheme.bodyLarge, {color: modelData.selected ? "white" : KivoTheme.primaryText})
                action: function () { sheet.pageState.chooseWallet(index); sheet.close() }
            }
        }
        RowLayout {
            visible: sheet.kind === "picker"
            Layout.alignment: Qt.AlignHCenter
            spacing: 24
            KivoIconButton {
                objectName: "pickerPrevious"
                iconName: "chevron_left"
                action: function () { sheet.pageState._navigatePeriod(false) }
            }
            KivoText { text: sheet.pageState ? sheet.pageState.periodValueText : ""; textStyle: KivoTheme.titleMedium }
            KivoIconButton {
                objectName: "pickerNext"
                iconName: "chevron_right"
                action: function () { sheet.pageState._navigatePeriod(true) }
            }
        }
    }
}
