import QtQuick
import QtQuick.Layouts
import Dovra

// The home coach mark's card: a receipt badge and the line that points at the + button.
Item {
    id: card
    objectName: "walkthroughHomepageCard"
    WalkthroughHomepageModel {}
    property string text
    implicitWidth: 300
    implicitHeight: row.implicitHeight + 32
    width: Math.min(parent ? parent.width : 300, 300)

    KivoShadow { target: panel; color: Qt.rgba(0, 0, 0, 0.18); offsetY: 6; blur: 20 }
    Rectangle {
        id: panel
        anchors.fill: parent
        radius: 20
        border.width: 1
        border.color: Qt.rgba(KivoTheme.primary.r, KivoTheme.primary.g, KivoTheme.primary.b, 0.16)
        gradient: Gradient {
            GradientStop { position: 0; color: KivoTheme.secondaryBackground }
            GradientStop { position: 1; color: Qt.tint(KivoTheme.secondaryBackground, Qt.rgba(KivoTheme.primary.r, KivoTheme.primary.g, KivoTheme.primary.b, 0.05)) }
        }
    }
    RowLayout {
        id: row
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 16 }
        spacing: 12
        Rectangle {
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            radius: 20
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: KivoTheme.primary }
                GradientStop { position: 1; color: KivoTheme.primaryDeep }
            }
            KivoIcon { anchors.centerIn: parent; name: "receipt_long"; size: 20; color: "white" }
        }
        KivoText {
            objectName: "walkthroughHomepageText"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            lineHeight: 1.35
            text: card.text
            textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {fontSize: 14, fontWeight: 600, color: KivoTheme.primaryText})
            font.letterSpacing: -0.1
        }
    }
}
