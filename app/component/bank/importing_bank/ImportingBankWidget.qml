import QtQuick
import QtQuick.Layouts
import Dovra

// The card shown while bank transactions are imported. It has no button and a tap
// only takes the keyboard focus away: the import closes it.
Item {
    id: root
    objectName: "importingBankDialog"
    property ImportingBankModel viewState
    implicitWidth: parent ? parent.width : 440
    implicitHeight: parent ? parent.height : 300
    anchors.fill: parent

    TapHandler { onTapped: root.forceActiveFocus() }

    Rectangle {
        id: card
        anchors.centerIn: parent
        width: Math.min(440, root.width - 48)
        height: content.implicitHeight + 48
        radius: 24
        color: KivoTheme.secondaryBackground
        border.color: KivoTheme.alternate
        border.width: 1

        ColumnLayout {
            id: content
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 24
            spacing: 12
            KivoIcon {
                Layout.alignment: Qt.AlignHCenter
                name: "add_task"
                size: 48
                color: KivoTheme.primary
            }
            KivoText {
                objectName: "importingTitle"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: CatalogueText.get("6wmda0qh", LocalizationsScope.languageCode) // Importing your transactions
                textStyle: KivoTheme.titleLarge
            }
            KivoText {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: CatalogueText.get("q185cihk", LocalizationsScope.languageCode) // We are importing ...
                textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {color: KivoTheme.secondaryText})
            }
            KivoText {
                id: holdOn
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: CatalogueText.get("qxtixllx", LocalizationsScope.languageCode) // Please hold on...
                textStyle: KivoTheme.labelLarge
                SequentialAnimation on opacity {
                    loops: Animation.Infinite
                    NumberAnimation { from: 0; to: 1; duration: 2000; easing.type: Easing.InOutQuad }
                }
            }
        }
    }
}
