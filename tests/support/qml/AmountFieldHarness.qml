import QtQuick
import Dovra

Rectangle {
    id: page
    width: 390
    height: 200
    color: KivoTheme.primaryBackground
    property var stored: []
    property string pageValue: ""
    CommaTextField {
        objectName: "amountField"
        x: 16; y: 16
        width: 358
        hintText: "0"
        value: page.pageValue
        writesGlobalValue: false
        onValueEdited: function (plain) { page.stored = page.stored.concat([plain]) }
    }
}
