import QtQuick
import Dovra

// "Question? " followed by its link in the primary colour; the whole line is the link.
// Where the two do not fit side by side (longer languages), the link goes below.
Item {
    id: root
    property string leadText
    property string linkText
    // The room the line may take; the column it sits in.
    property real maxWidth: parent ? parent.width : lead.implicitWidth + link.implicitWidth
    readonly property bool stacked: lead.implicitWidth + link.implicitWidth > maxWidth
    signal activated()

    implicitWidth: line.implicitWidth
    implicitHeight: Math.max(44, line.implicitHeight)

    Grid {
        id: line
        anchors.centerIn: parent
        columns: root.stacked ? 1 : 2
        horizontalItemAlignment: Grid.AlignHCenter
        KivoText {
            id: lead
            width: Math.min(implicitWidth, root.maxWidth)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: root.leadText
            textStyle: KivoTheme.bodyMedium
        }
        KivoText {
            id: link
            width: Math.min(implicitWidth, root.maxWidth)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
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
