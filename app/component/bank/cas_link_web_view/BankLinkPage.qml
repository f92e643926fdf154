import QtQuick
import Dovra

// The full-screen bank link page: a bar with the title, centred, and a close button on
// the leading side; below it the bank's page. Escape, the back key and the mouse's back
// button close it without a result, also while the bank's page holds the keyboard.
Rectangle {
    id: page
    objectName: "bankLinkPage"
    required property BankLinkPageState viewState
    color: KivoTheme.primaryBackground
    implicitWidth: parent ? parent.width : 390
    implicitHeight: parent ? parent.height : 844
    width: implicitWidth
    height: implicitHeight
    focus: true

    Shortcut {
        sequences: [StandardKey.Cancel, "Back"]
        onActivated: page.viewState.close()
    }

    Item {
        id: bar
        objectName: "bankLinkBar"
        width: parent.width
        height: 56
        KivoIconButton {
            objectName: "bankLinkClose"
            anchors.left: parent.left
            anchors.leftMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            iconName: "close"
            Accessible.name: page.viewState.closeText
            action: function () { page.viewState.close() }
        }
        Text {
            objectName: "bankLinkTitle"
            anchors.centerIn: parent
            width: parent.width - 128
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: page.viewState.title
            font: KivoTheme.titleMedium.font
            color: KivoTheme.primaryText
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: KivoTheme.alternate
        }
    }

    CasLinkWebView {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        linkState: page.viewState.webView
    }

    // The bank's page would take the mouse's back button as its own history step.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.BackButton
        onClicked: page.viewState.close()
    }
}
