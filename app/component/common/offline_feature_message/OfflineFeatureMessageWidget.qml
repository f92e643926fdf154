import QtQuick
import QtQuick.Layouts
import Dovra

// "Not available offline": a compact block, or a whole page with a back button.
Item {
    id: root
    property bool compact: false
    // Called by the back button; the page that shows this pops itself when it can.
    signal backRequested()

    implicitHeight: compact ? block.implicitHeight + 64 : 400

    KivoIconButton {
        objectName: "backButton"
        visible: !root.compact
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.leftMargin: 4
        anchors.topMargin: 8
        iconName: "arrow_back"
        iconSize: 24
        buttonSize: 40
        borderRadius: 20
        action: function () { root.backRequested() }
    }
    ColumnLayout {
        id: block
        anchors.centerIn: parent
        width: parent.width - (root.compact ? 0 : 48)
        spacing: 16
        KivoIcon { Layout.alignment: Qt.AlignHCenter; name: "cloud_off"; size: 48; color: KivoTheme.secondaryText }
        KivoText {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            // This feature isn't available offline.
            text: CatalogueText.get("featoff1", LocalizationsScope.languageCode)
            textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {color: KivoTheme.secondaryText})
        }
    }
}
