import QtQuick
import QtQuick.Layouts
import Dovra

// One archived wallet: its name and the button that brings it back, a spinner while
// that write runs.
Rectangle {
    id: card
    property string name
    property bool busy: false
    property string buttonText
    signal unarchiveTapped()

    height: 56
    radius: 14
    color: KivoTheme.primaryBackground
    border.width: 1
    border.color: KivoTheme.alternate
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 8
        spacing: 12
        KivoIcon { name: "archive"; size: 22; color: KivoTheme.secondaryText }
        KivoText {
            Layout.fillWidth: true
            elide: Text.ElideRight
            text: card.name
            textStyle: KivoTheme.bodyLarge
        }
        Item {
            Layout.preferredWidth: Math.max(button.implicitWidth, 24) + 16
            Layout.fillHeight: true
            InlineLoadingWidget {
                anchors.centerIn: parent
                visible: card.busy
                size: 18
            }
            KivoText {
                id: button
                objectName: card.objectName + "_unarchive"
                anchors.centerIn: parent
                visible: !card.busy
                text: card.buttonText
                textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {color: KivoTheme.primary, fontWeight: 600})
            }
            MouseArea {
                anchors.fill: parent
                enabled: !card.busy
                onClicked: card.unarchiveTapped()
            }
        }
    }
}
