import QtQuick
import QtQuick.Layouts

// A caption at the leading edge and its amount at the trailing edge.
RowLayout {
    property alias label: caption.text
    property alias amount: figure.text
    property real labelSize: 12
    property real amountSize: 14
    property color labelColor
    property color amountColor
    property bool boldAmount: true
    property real amountMinimumScale: 0.7
    spacing: 6
    Text {
        id: caption
        font.pixelSize: parent.labelSize
        color: parent.labelColor
        elide: Text.ElideRight
        Layout.minimumWidth: implicitWidth
    }
    FitText {
        id: figure
        size: parent.amountSize
        minimumScale: parent.amountMinimumScale
        font.bold: parent.boldAmount
        color: parent.amountColor
        horizontalAlignment: Text.AlignRight
        Layout.fillWidth: true
        Layout.minimumWidth: 0
        Layout.preferredWidth: 0
    }
}
