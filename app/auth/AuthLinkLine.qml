import QtQuick
import Dovra

// "Question? " followed by its link in the primary colour; the whole line is the link.
Item {
    id: root
    property string leadText
    property string linkText
    signal activated()

    implicitWidth: line.implicitWidth
    implicitHeight: Math.max(44, line.implicitHeight)

    Row {
        id: line
        anchors.centerIn: parent
        KivoText { text: root.leadText; textStyle: KivoTheme.bodyMedium }
        KivoText {
            text: root.linkText
            textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {color: KivoTheme.primary, fontWeight: 600})
        }
    }
    MouseArea {
        objectName: root.objectName + "Tap"
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: root.activated()
    }
}
