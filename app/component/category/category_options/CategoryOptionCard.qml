import QtQuick
import Dovra

// The box of an option card: an edit entry and a red delete entry, each a whole-row
// tap target. Fades in while moving 10 points down, once.
Rectangle {
    id: card
    property string editText
    property string deleteText
    signal editTapped()
    signal deleteTapped()

    implicitWidth: 220
    implicitHeight: entries.implicitHeight + 16
    radius: 12
    color: KivoTheme.secondaryBackground
    border.width: 1
    border.color: KivoTheme.alternate
    opacity: 0
    transform: Translate { id: shift; y: 0 }

    ParallelAnimation {
        running: true
        NumberAnimation { target: card; property: "opacity"; from: 0; to: 1; duration: 600; easing.type: Easing.InOutQuad }
        NumberAnimation { target: shift; property: "y"; from: 0; to: 10; duration: 600; easing.type: Easing.InOutQuad }
    }

    Column {
        id: entries
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 8 }
        Repeater {
            model: [
                {name: "optionEdit", icon: "edit", label: card.editText, danger: false},
                {name: "optionDelete", icon: "delete", label: card.deleteText, danger: true}
            ]
            Item {
                objectName: modelData.name
                width: entries.width
                height: 44
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    x: 16
                    spacing: 12
                    KivoIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: modelData.icon
                        size: 16
                        color: modelData.danger ? KivoTheme.error : KivoTheme.primaryText
                    }
                    KivoText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.label
                        textStyle: KivoTheme.bodyMedium
                    }
                }
                TapHandler {
                    onTapped: modelData.danger ? card.deleteTapped() : card.editTapped()
                }
            }
        }
    }
}
