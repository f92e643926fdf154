import QtQuick
import QtQuick.Layouts
import Dovra

// The alert card with the assistant's avatar and a speech bubble; its button asks
// the route that shows it to close.
Item {
    id: root
    property string title
    property string message
    signal closeRequested()

    implicitWidth: Math.min(440, card.implicitWidth) + 48
    implicitHeight: card.implicitHeight + 48

    KivoAnimated {
        anchors.fill: parent
        anchors.margins: 24
        info: AnimationInfo {
            AnimationEffect { kind: AnimationEffect.Fade; duration: 600; begin: 0.0; end: 1.0 }
            AnimationEffect { kind: AnimationEffect.Move; duration: 600; begin: Qt.point(0, -10); end: Qt.point(0, 0) }
        }
        Rectangle {
            id: card
            width: Math.min(440, parent.width)
            anchors.horizontalCenter: parent.horizontalCenter
            implicitWidth: 440
            implicitHeight: content.implicitHeight + 32
            radius: 24
            color: KivoTheme.secondaryBackground
            border.color: KivoTheme.primaryBackground
            border.width: 1
            ColumnLayout {
                id: content
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 24
                anchors.topMargin: 16
                spacing: 0
                KivoText {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: root.title.length > 0 ? root.title : "titleMessage"
                    textStyle: KivoTheme.titleLarge
                }
                AssistantBubbleRow {
                    Layout.fillWidth: true
                    Layout.topMargin: 16
                    Layout.bottomMargin: 16
                    text: root.message
                }
                FFButtonWidget {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: 4
                    text: CatalogueText.get("n48g0015", LocalizationsScope.languageCode) // Okay
                    action: function () { root.closeRequested() }
                    options.height: 40
                    options.paddingHorizontal: 20
                    options.borderRadius: AppRadius.lgAll
                    options.textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {fontWeight: 600, color: "white"})
                }
            }
        }
    }
}
