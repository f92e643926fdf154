import QtQuick
import QtQuick.Layouts
import Dovra

// The card shown while the import writes its rows: how many are to be written and a
// pulsing "Please hold on". No button, and a tap beside it does nothing: the import
// closes it.
Item {
    id: root
    objectName: "importingCsvDialog"
    required property ImportingCSVModel viewState
    readonly property string lang: LocalizationsScope.languageCode
    anchors.fill: parent

    TapHandler { onTapped: root.forceActiveFocus() }

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(440, root.width - 48)
        height: content.implicitHeight + 48
        radius: 24
        color: KivoTheme.secondaryBackground
        border.color: KivoTheme.alternate
        border.width: 1

        ColumnLayout {
            id: content
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 24 }
            spacing: 12
            KivoIcon { Layout.alignment: Qt.AlignHCenter; name: "add_task"; size: 40; color: KivoTheme.primary }
            KivoText {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: CatalogueText.get("5ei0pxys", root.lang) // Importing your transactions
                textStyle: KivoTheme.titleLarge
            }
            KivoText {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: CatalogueText.get("pt9jdizo", root.lang) // We are importing your transactions ...
                textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {color: KivoTheme.secondaryText})
            }
            KivoText {
                objectName: "importingCsvCount"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: root.viewState.rowCount + " " + CatalogueText.get("pr6qgezw", root.lang) // transactions to be imported.
                textStyle: KivoTheme.bodyLarge
            }
            KivoText {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: CatalogueText.get("5w1p47il", root.lang) // Please hold on...
                textStyle: KivoTheme.labelLarge
                SequentialAnimation on opacity {
                    loops: Animation.Infinite
                    NumberAnimation { from: 0; to: 1; duration: 2000; easing.type: Easing.InOutQuad }
                }
            }
        }
    }
}
