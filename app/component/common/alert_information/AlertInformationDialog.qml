import QtQuick
import Dovra

// The alert card in its dialog (opened by showAlertInformation): a tap beside the card
// closes it; taps on the card go only to its button.
MouseArea {
    id: view
    objectName: "alertInformationDialog"
    required property AlertInformationDialogState viewState
    anchors.fill: parent
    onClicked: AppPresenter.currentView.dismiss()

    AlertInformationWidget {
        anchors.centerIn: parent
        width: Math.min(implicitWidth, view.width)
        title: view.viewState.title
        message: view.viewState.message
        onCloseRequested: view.viewState.close()
        MouseArea { anchors.fill: parent; anchors.margins: 24; z: -1 }
    }
}
