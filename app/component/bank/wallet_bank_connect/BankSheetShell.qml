import QtQuick
import Dovra

// The frame of the bank sheets: a panel at the bottom of the window with its top
// corners rounded, a drag handle, the title and subtitle centred, the content in a
// scrolling column and an optional footer pinned under it. A tap beside the panel
// closes the sheet without an answer.
MouseArea {
    id: shell
    property string title
    property string subtitle
    default property alias content: column.data
    property alias footer: footerSlot.data
    anchors.fill: parent
    onClicked: AppPresenter.currentView.dismiss()

    Item {
        id: panel
        objectName: "bankSheetPanel"
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, 600)
        // The head's top margin (10), the gaps around the scrolling part (12 and 8) and
        // the bottom margin (20) come on top of the three parts.
        height: Math.min(head.height + column.implicitHeight + footerSlot.childrenRect.height + 50,
                         AppSheet.maxHeight(shell.height, 0, 620))

        KivoShadow { target: face; color: Qt.rgba(0, 0, 0, 0.14); offsetY: -2; blur: 16 }
        Rectangle {
            id: face
            anchors.fill: parent
            anchors.bottomMargin: -24
            radius: 24
            color: KivoTheme.secondaryBackground
        }
        // Taps on the panel stay on it.
        MouseArea { anchors.fill: parent }

        Column {
            id: head
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 20; topMargin: 10 }
            spacing: 8
            Rectangle { width: 40; height: 4; radius: 2; color: KivoTheme.alternate; anchors.horizontalCenter: parent.horizontalCenter }
            KivoText {
                objectName: "bankSheetTitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: shell.title
                textStyle: KivoTheme.headlineSmall
            }
            KivoText {
                width: parent.width
                visible: shell.subtitle.length > 0
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: shell.subtitle
                textStyle: TextStyleHelper.override(KivoTheme.labelMedium, {color: KivoTheme.secondaryText})
            }
        }
        Flickable {
            anchors { left: parent.left; right: parent.right; top: head.bottom; bottom: footerSlot.top; margins: 20; topMargin: 12; bottomMargin: 8 }
            contentHeight: column.implicitHeight
            clip: true
            Column { id: column; width: parent.width; spacing: 12 }
        }
        Item {
            id: footerSlot
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 20 }
            height: childrenRect.height
        }
    }
}
