import QtQuick
import Dovra

// The account-deletion sheet's card; its host closes it on `closeRequested`.
Item {
    id: root
    objectName: "removeAccountSheet"
    readonly property RemoveAccountWidgetState sheetState: removeState
    signal closeRequested()
    function t(key) { return LocalizationsScope.languageCode, LocalizationsScope.getText(key) }

    RemoveAccountWidgetState {
        id: removeState
        onCloseRequested: root.closeRequested()
    }

    Rectangle {
        id: card
        anchors.centerIn: parent
        width: Math.min(440, root.width - 32)
        height: body.implicitHeight + 48
        radius: 16
        color: KivoTheme.secondaryBackground
        border.color: KivoTheme.alternate
        border.width: 1

        Column {
            id: body
            x: 24
            y: 24
            width: parent.width - 48
            spacing: 12

            KivoText {
                width: parent.width
                wrapMode: Text.WordWrap
                text: root.t("h09ah6lg") // Are you sure you want to delete your account?
                textStyle: TextStyleHelper.override(KivoTheme.titleLarge, {fontWeight: 600})
            }
            KivoText {
                width: parent.width
                wrapMode: Text.WordWrap
                text: root.t("t92d72ww") // All your data will be deleted and you won't be able to re...
                textStyle: KivoTheme.bodyMedium
                color: KivoTheme.secondaryText
            }
            Item {
                width: parent.width
                height: 52
                FFButtonWidget {
                    objectName: "removeAccountCancel"
                    anchors { left: parent.left; bottom: parent.bottom }
                    width: (parent.width - 12) / 2
                    text: root.t("1ygyt42j") // Cancel
                    action: function () { removeState.cancel() }
                    options: FFButtonOptions {
                        height: 40
                        color: KivoTheme.lightGrey
                        textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {color: KivoTheme.primaryText})
                    }
                }
                FFButtonWidget {
                    objectName: "removeAccountConfirm"
                    anchors { right: parent.right; bottom: parent.bottom }
                    width: (parent.width - 12) / 2
                    text: root.t("a4huwbfx") // Confirm
                    action: function () { return removeState.confirm() }
                    options: FFButtonOptions { height: 40; color: KivoTheme.error }
                }
            }
        }
    }
}
