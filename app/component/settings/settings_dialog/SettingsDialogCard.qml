import QtQuick
import Dovra

// The frame every settings dialog shares: the caller's content in a centred card at most
// `maxWidth` wide, which fades and slides into place; a tap beside the card closes the
// dialog when it may be dismissed, a tap on the card takes the keyboard away.
MouseArea {
    id: frame
    property real maxWidth: 440
    property bool dismissible: true
    property real cardRadius: 24
    default property alias content: column.data
    property alias spacing: column.spacing
    anchors.fill: parent
    onClicked: if (dismissible && AppPresenter.currentView) AppPresenter.currentView.dismiss()

    Item {
        id: card
        objectName: "settingsDialogCard"
        anchors.centerIn: parent
        width: Math.min(frame.maxWidth, frame.width - 48)
        height: column.implicitHeight + 48
        opacity: 0
        transform: Translate { id: slide; y: -10 }

        KivoShadow { target: face; color: Qt.rgba(0, 0, 0, 0.12); offsetY: 6; blur: 24 }
        Rectangle {
            id: face
            anchors.fill: parent
            radius: frame.cardRadius
            color: KivoTheme.secondaryBackground
            border.width: 1
            border.color: KivoTheme.primaryBackground
        }
        MouseArea { anchors.fill: parent; onClicked: frame.forceActiveFocus() }

        Column {
            id: column
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 24 }
            spacing: 16
        }

        ParallelAnimation {
            running: true
            NumberAnimation { target: card; property: "opacity"; to: 1; duration: ReduceMotion.enabled ? 0 : 600; easing.type: Easing.InOutQuad }
            NumberAnimation { target: slide; property: "y"; to: 0; duration: ReduceMotion.enabled ? 0 : 600; easing.type: Easing.InOutQuad }
        }
    }
}
