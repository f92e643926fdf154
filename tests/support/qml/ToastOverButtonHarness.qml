import QtQuick
import QtQuick.Controls.Basic
import Dovra

// A page with its main button at the bottom, where the toast shows.
ApplicationWindow {
    width: 390
    height: 844
    visible: true
    color: KivoTheme.primaryBackground
    FFButtonWidget {
        objectName: "continueButton"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        text: "Continue"
        action: () => {}
    }
    PresenterHost {}
}
