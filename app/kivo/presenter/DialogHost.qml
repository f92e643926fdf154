import QtQuick
import QtQuick.Controls
import Dovra

// Shows the presenter's current dialog. The frame fills the window: a tap anywhere
// outside the card, Escape or the back button closes it without a result.
KivoPopup {
    id: host
    objectName: "dialogHost"
    readonly property DialogRequest request: AppPresenter.currentDialog
    readonly property bool confirm: request !== null && request.kind === DialogRequest.Confirm

    x: 0; y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    padding: 0
    dim: true
    background: Item {}
    visible: request !== null
    onClosed: if (request) request.dismiss()

    contentItem: MouseArea {
        objectName: "dialogFrame"
        onClicked: host.close()

        KivoShadow { target: card; color: "#33000000"; offsetY: 1; blur: 3 }
        AppDialogShell {
            id: card
            objectName: "dialogCard"
            anchors.centerIn: parent
            width: Math.min(400, parent.width - 48)
            height: implicitHeight
            title: host.request ? host.request.title : ""
            message: host.request ? host.request.message : ""
            destructive: host.request ? host.request.destructive : false
            showDisc: host.request ? host.request.showDisc : false

            Row {
                width: parent.width
                spacing: 10
                visible: host.confirm
                FFButtonWidget {
                    objectName: "dialogCancelButton"
                    width: (parent.width - 10) / 2
                    text: host.request ? host.request.cancelText : ""
                    action: function () { host.request.answer(false) }
                    options.height: 44
                    options.paddingHorizontal: 12
                    options.color: KivoTheme.lightGrey
                    options.borderRadius: AppRadius.lgAll
                    options.textStyle: TextStyleHelper.override(KivoTheme.bodyLarge, {fontWeight: 500})
                }
                FFButtonWidget {
                    objectName: "dialogConfirmButton"
                    width: (parent.width - 10) / 2
                    text: host.request ? host.request.confirmText : ""
                    action: function () { host.request.answer(true) }
                    options.height: 44
                    options.paddingHorizontal: 12
                    options.color: host.request && host.request.destructive ? KivoTheme.error : KivoTheme.primary
                    options.borderRadius: AppRadius.lgAll
                    options.textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {fontWeight: 600, color: "white"})
                }
            }
            FFButtonWidget {
                objectName: "dialogNoticeButton"
                visible: !host.confirm
                width: parent.width
                text: host.request ? host.request.confirmText : ""
                action: function () { host.request.answer(true) }
                options.height: 50
                options.paddingHorizontal: 20
                options.color: KivoTheme.lightGrey
                options.borderRadius: AppRadius.lgAll
                options.textStyle: TextStyleHelper.override(KivoTheme.bodyLarge, {fontWeight: 500})
            }
        }
    }
}
