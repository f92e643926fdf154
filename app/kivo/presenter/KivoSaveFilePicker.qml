import QtQuick
import QtQuick.Controls
import Dovra

// The app's save dialog on this desktop: the path to save at, starting from the one the
// presenter suggests, with Save and Cancel. It shows while the presenter waits for a path
// and hands the choice (or nothing) back.
KivoPopup {
    id: saver
    objectName: "saveFilePicker"
    property bool saved: false

    anchors.centerIn: parent
    width: parent ? Math.min(parent.width - 32, 440) : 360
    padding: 20
    visible: AppPresenter.savePickOpen
    onAboutToShow: {
        saved = false
        pathField.text = AppPresenter.savePickSuggestedPath
    }
    onClosed: if (!saved) AppPresenter.finishSavePath("")

    background: Rectangle { radius: 20; color: KivoTheme.secondaryBackground }

    contentItem: Column {
        spacing: 16
        TextField {
            id: pathField
            objectName: "saveFilePickerPath"
            width: parent.width
            color: KivoTheme.primaryText
            font: KivoTheme.bodyMedium.font
            selectByMouse: true
            background: Rectangle { radius: 12; color: KivoTheme.primaryBackground; border.color: KivoTheme.alternate }
            onAccepted: saveButton.action()
        }
        Row {
            anchors.right: parent.right
            spacing: 12
            FFButtonWidget {
                objectName: "saveFilePickerCancel"
                text: AppPresenter.filePickCancelText
                showLoadingIndicator: false
                options.paddingHorizontal: 16
                options.height: 40
                options.borderRadius: 12
                options.color: KivoTheme.lightGrey
                options.textStyle: KivoTheme.bodyMedium
                action: function () { saver.close() }
            }
            FFButtonWidget {
                id: saveButton
                objectName: "saveFilePickerSave"
                text: AppPresenter.savePickSaveText
                showLoadingIndicator: false
                options.paddingHorizontal: 16
                options.height: 40
                options.borderRadius: 12
                options.color: KivoTheme.primary
                options.textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {color: "white"})
                action: function () {
                    if (pathField.text.trim().length === 0) return
                    saver.saved = true
                    AppPresenter.finishSavePath(pathField.text.trim())
                    saver.close()
                }
            }
        }
    }
}
