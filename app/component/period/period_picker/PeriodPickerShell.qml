import QtQuick
import QtQuick.Controls
import Dovra

// The frame of every period picker: a tap beside the card closes the dialog without a
// pick; the card (at most 360 wide, 24 from the edges) holds the title strip and the
// body, which scrolls when the screen is too short.
MouseArea {
    id: shell
    property string title
    default property alias body: bodyColumn.data
    // Closes the dialog without a result.
    signal dismissed()

    anchors.fill: parent
    onClicked: dismissed()

    KivoShadow { target: card; color: "#22000000"; offsetY: 2; blur: 8 }
    Rectangle {
        id: card
        objectName: "pickerCard"
        anchors.centerIn: parent
        width: Math.min(360, shell.width - 48)
        height: Math.min(titleStrip.height + bodyColumn.implicitHeight + 32, shell.height - 48)
        radius: AppRadius.xxlAll
        color: KivoTheme.secondaryBackground
        clip: true

        // Taps inside the card go only to its controls.
        MouseArea { anchors.fill: parent }

        Rectangle {
            id: titleStrip
            width: parent.width
            height: 52
            color: KivoTheme.primary
            radius: AppRadius.xxlAll
            // Square lower corners under the rounded card top.
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: parent.radius; color: parent.color }
            KivoText {
                objectName: "pickerTitle"
                anchors.centerIn: parent
                text: shell.title
                textStyle: TextStyleHelper.override(KivoTheme.titleMedium, {color: "white"})
            }
        }
        Flickable {
            anchors.top: titleStrip.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            contentHeight: bodyColumn.implicitHeight + 32
            boundsBehavior: Flickable.StopAtBounds
            interactive: contentHeight > height
            clip: true
            Column {
                id: bodyColumn
                x: 16
                y: 16
                width: parent.width - 32
            }
        }
    }
}
