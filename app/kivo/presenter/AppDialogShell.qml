import QtQuick
import QtQuick.Layouts
import Dovra

// The dialog card: an optional status disc, the title, an optional message and the
// actions below. A lone title reads as body text.
Rectangle {
    id: shell
    property string title
    property string message
    property bool destructive: false
    property bool showDisc: false
    default property alias actions: actionsSlot.data

    implicitHeight: column.implicitHeight + 28 + 20
    radius: AppRadius.xxlAll
    color: KivoTheme.secondaryBackground
    border.color: KivoTheme.primaryBackground
    border.width: 1

    // Taps on the card never reach the frame behind it, which would close the dialog.
    MouseArea { anchors.fill: parent }

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        anchors.topMargin: 28
        spacing: 0

        Rectangle {
            objectName: "dialogStatusDisc"
            visible: shell.showDisc
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: 16
            width: 52; height: 52; radius: 26
            color: shell.destructive ? KivoTheme.error300 : KivoTheme.primary100
            KivoIcon {
                anchors.centerIn: parent
                name: "error_outline"
                size: 26
                color: shell.destructive ? KivoTheme.error : KivoTheme.primary700
            }
        }
        KivoText {
            objectName: "dialogTitle"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: shell.title
            textStyle: shell.message.length > 0
                       ? TextStyleHelper.override(KivoTheme.titleLarge, {fontWeight: 600, letterSpacing: -0.2, lineHeight: 1.25})
                       : TextStyleHelper.override(KivoTheme.bodyLarge, {fontWeight: 500, lineHeight: 1.45})
        }
        KivoText {
            objectName: "dialogMessage"
            visible: shell.message.length > 0
            Layout.fillWidth: true
            Layout.topMargin: 10
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: shell.message
            textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {lineHeight: 1.45})
        }
        Item {
            id: actionsSlot
            Layout.fillWidth: true
            Layout.topMargin: 24
            implicitHeight: childrenRect.height
        }
    }
}
