import QtQuick
import Dovra

// Placed over a page's own currency display: a transparent tap area with a down-arrow
// at its end that opens the currency sheet on the code chosen last. Tab reaches it;
// Space or Enter opens the sheet as a tap does.
Item {
    id: picker
    objectName: "currencyPickerv2"
    // The code to mark; a page that rebuilds with another code moves the mark there.
    property string initialCode
    readonly property alias pickerState: pickerState
    implicitWidth: parent ? parent.width : 120
    implicitHeight: parent ? parent.height : 48
    activeFocusOnTab: true
    Accessible.role: Accessible.ComboBox

    function openSheet() {
        sheet.showCurrencySelectionSheet(pickerState.selectedCurrency, function (entry) { pickerState.choose(entry) })
    }
    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            picker.openSheet()
            event.accepted = true
        }
    }

    CurrencyPickerv2State {
        id: pickerState
        selectedCurrency: picker.initialCode
    }

    KivoIcon {
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        name: "keyboard_arrow_down"
        size: 22
        color: KivoTheme.secondaryText
    }
    MouseArea {
        anchors.fill: parent
        onClicked: picker.openSheet()
    }
    CurrencySelectionWidget { id: sheet }
}
