import QtQuick
import QtQuick.Layouts
import Dovra

// The dismissible notice strip at the top of the home page. Closing it sets the
// app-wide flag through `closed`; the page stops placing the strip.
Rectangle {
    id: root
    property string text
    signal closed()

    implicitHeight: row.implicitHeight + 24
    color: KivoTheme.secondaryBackground
    // Only the two bottom corners are rounded.
    radius: 8
    Rectangle {
        id: bottomLeftRadiusFill
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: parent.radius
        color: parent.color
    }

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.topMargin: 12
        anchors.bottomMargin: 12
        spacing: 12
        KivoIcon { name: "campaign"; size: 24; color: KivoTheme.primaryText }
        KivoText {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: root.text.length > 0 ? root.text : "text"
            textStyle: KivoTheme.bodyMedium
        }
        KivoIcon {
            name: "close"; size: 24; color: KivoTheme.primaryText
            MouseArea { objectName: "noticeClose"; anchors.fill: parent; onClicked: root.closed() }
        }
    }
}
