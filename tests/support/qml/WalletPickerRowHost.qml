import QtQuick
import QtQuick.Controls.Basic
import Dovra

// Stands for the export and import pages: keeps the chosen wallet id and hands it back.
ApplicationWindow {
    width: 390
    height: 120
    visible: true
    color: KivoTheme.primaryBackground
    property var chosenId: null
    property int changes: 0
    property alias pickerRow: picker

    WalletPickerRow {
        id: picker
        objectName: "hostedPickerRow"
        x: 16
        y: 38
        width: parent.width - 32
        selectedWalletId: chosenId
        onChanged: function (wallet) {
            chosenId = wallet.id
            changes += 1
        }
    }
}
