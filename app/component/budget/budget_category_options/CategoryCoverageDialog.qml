import QtQuick
import QtQuick.Controls
import Dovra

// The coverage dialog of a budget's category: title, message, "Add it to the other
// wallets" and "Track only these N wallets". A tap outside closes it without an answer.
KivoPopup {
    id: dialog
    objectName: "coverageDialog"
    property CategoryCoverageDialogRequest request: null

    x: 0; y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    padding: 0
    dim: true
    background: Item {}
    visible: request !== null
    onClosed: if (request) request.dismiss()

    contentItem: MouseArea {
        objectName: "coverageDialogFrame"
        onClicked: dialog.close()

        KivoShadow { target: card; color: "#33000000"; offsetY: 1; blur: 3 }
        AppDialogShell {
            id: card
            anchors.centerIn: parent
            width: Math.min(400, parent.width - 48)
            height: implicitHeight
            title: dialog.request ? dialog.request.title : ""
            message: dialog.request ? dialog.request.message : ""

            Column {
                width: parent.width
                spacing: 10
                FFButtonWidget {
                    objectName: "coverageAddButton"
                    width: parent.width
                    text: dialog.request ? dialog.request.addText : ""
                    action: function () { dialog.request.addToAllWallets() }
                    options.height: 48
                    options.color: KivoTheme.primary
                    options.borderRadius: AppRadius.lgAll
                    options.textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {fontWeight: 600, color: "white"})
                }
                FFButtonWidget {
                    objectName: "coverageTrackButton"
                    width: parent.width
                    text: dialog.request ? dialog.request.trackText : ""
                    action: function () { dialog.request.trackCoveredOnly() }
                    options.height: 48
                    options.color: KivoTheme.lightGrey
                    options.borderRadius: AppRadius.lgAll
                    options.textStyle: TextStyleHelper.override(KivoTheme.bodyLarge, {fontWeight: 500})
                }
            }
        }
    }
}
