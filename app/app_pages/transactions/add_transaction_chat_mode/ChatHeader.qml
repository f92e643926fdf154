import QtQuick
import QtQuick.Layouts
import Dovra

// The chat's header: back, the assistant greeting while the chat is short, and the
// preferences button.
Item {
    id: header
    objectName: "chatHeader"
    property var pageState
    readonly property bool showsAvatar: pageState.chatRowCount < 4
    // Tall enough for the whole figure, which is taller than the buttons' row.
    implicitHeight: showsAvatar ? Math.max(56, greetingRow.implicitHeight + 8) : 56

    function text(key) { return CatalogueText.get(key, LocalizationsScope.languageCode) }

    KivoBackButton {
        anchors.left: parent.left
        anchors.leftMargin: 8
        y: 8
    }
    Row {
        id: greetingRow
        visible: header.showsAvatar
        anchors.centerIn: parent
        spacing: 8
        DovraPersonalityWidget { objectName: "chatAvatar"; anchors.verticalCenter: parent.verticalCenter }
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: greeting.implicitWidth + 20
            height: greeting.implicitHeight + 12
            radius: 12
            color: KivoTheme.secondaryBackground
            KivoText {
                id: greeting
                objectName: "chatGreeting"
                anchors.centerIn: parent
                text: header.text("fc32w59v") // What’s your spend today?
                textStyle: KivoTheme.bodySmall
            }
        }
    }
    KivoIconButton {
        objectName: "chatPreferences"
        anchors.right: parent.right
        anchors.rightMargin: 8
        y: 8
        iconName: "tune"
        action: function () { header.pageState.openPreferences() }
    }
}
