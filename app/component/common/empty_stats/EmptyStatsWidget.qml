import QtQuick
import QtQuick.Layouts
import Dovra

// The empty-list illustration with a title and a message that grow into place.
ColumnLayout {
    id: root
    property string title
    property string message
    spacing: 0

    component GrowIn: AnimationInfo {
        AnimationEffect { kind: AnimationEffect.Fade; delay: 300; duration: 600; begin: 0.0; end: 1.0 }
        AnimationEffect { kind: AnimationEffect.Scale; delay: 300; duration: 600; begin: Qt.point(2, 2); end: Qt.point(1, 1) }
    }

    // An empty tray: the illustration of an empty list.
    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: 140
        Rectangle {
            anchors.centerIn: parent
            width: 110; height: 110; radius: 55
            color: KivoTheme.primary100
            KivoIcon { anchors.centerIn: parent; name: "inbox"; size: 64; color: KivoTheme.primary }
        }
    }
    KivoAnimated {
        Layout.fillWidth: true
        Layout.leftMargin: 28
        Layout.rightMargin: 28
        Layout.bottomMargin: 4
        implicitHeight: titleText.implicitHeight
        info: GrowIn {}
        KivoText {
            id: titleText
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.title
            textStyle: KivoTheme.bodyMedium
        }
    }
    KivoAnimated {
        Layout.fillWidth: true
        Layout.leftMargin: 28
        Layout.rightMargin: 28
        implicitHeight: messageText.implicitHeight
        info: GrowIn {}
        KivoText {
            id: messageText
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.message
            textStyle: KivoTheme.bodyMedium
        }
    }
}
