import QtQuick
import Dovra

// A view dialog drawn as the settings dialogs are: a card in the bare frame, its row a
// tap handler, nothing in the frame taking a press.
Item {
    property var viewState
    anchors.fill: parent
    Rectangle {
        anchors.centerIn: parent
        width: 260
        height: 160
        radius: 20
        color: KivoTheme.secondaryBackground
        Rectangle {
            objectName: "viewRow"
            anchors.centerIn: parent
            width: 220
            height: 44
            radius: 12
            color: KivoTheme.primary100
            TapHandler { onTapped: AppPresenter.currentView.finish("row") }
        }
    }
}
