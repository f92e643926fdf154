import QtQuick
import QtQuick.Layouts
import Dovra

// The card of a tour step, at most 300 wide: a round badge with the step's icon beside
// its title, and the text below.
Item {
    id: card
    objectName: "walkthroughCard"
    property string icon
    property string title
    property string text
    default property alias extra: extraSlot.data
    implicitWidth: 300
    implicitHeight: column.implicitHeight + 32
    width: Math.min(parent ? parent.width : 300, 300)
    height: implicitHeight

    KivoShadow { target: panel; color: Qt.rgba(0, 0, 0, 0.18); offsetY: 6; blur: 20 }
    Rectangle {
        id: panel
        anchors.fill: parent
        radius: 20
        color: KivoTheme.secondaryBackground
        border.width: 1
        border.color: Qt.rgba(KivoTheme.primary.r, KivoTheme.primary.g, KivoTheme.primary.b, 0.16)
    }
    ColumnLayout {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 16 }
        spacing: 12
        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            Rectangle {
                Layout.preferredWidth: 40
                Layout.preferredHeight: 40
                radius: 20
                color: KivoTheme.primary
                KivoIcon { anchors.centerIn: parent; name: card.icon; size: 20; color: "white" }
            }
            KivoText {
                objectName: "walkthroughCardTitle"
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: card.title
                textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {fontSize: 16, fontWeight: 700, color: KivoTheme.primaryText})
            }
        }
        KivoText {
            objectName: "walkthroughCardText"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            lineHeight: 1.45
            text: card.text
            textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {fontSize: 14, color: KivoTheme.secondaryText})
        }
        Item {
            id: extraSlot
            Layout.fillWidth: true
            visible: children.length > 0
            implicitHeight: childrenRect.height
        }
    }
}
