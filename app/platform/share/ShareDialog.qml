import QtQuick
import QtQuick.Controls
import Dovra

// This desktop's share sheet: the shared text, a button that copies it and one that
// hands it to the mail program. It shows what ShareSheet.share was given.
KivoPopup {
    id: dialog
    objectName: "shareDialog"
    property string copyText: "Copy"
    property string mailText: "E-mail"
    x: (parent.width - width) / 2
    y: (parent.height - height) / 2
    width: Math.min(440, parent ? parent.width - 48 : 440)
    padding: 20
    visible: ShareSheet.open
    onClosed: ShareSheet.close()
    background: Rectangle {
        radius: 20
        color: KivoTheme.secondaryBackground
        border.width: 1
        border.color: KivoTheme.alternate
    }
    contentItem: Column {
        spacing: 16
        KivoText {
            objectName: "shareText"
            width: parent.width
            wrapMode: Text.WrapAnywhere
            text: ShareSheet.text
            textStyle: KivoTheme.bodyMedium
        }
        Row {
            anchors.right: parent.right
            spacing: 8
            FFButtonWidget {
                objectName: "shareCopy"
                text: dialog.copyText
                iconName: "content_copy"
                options.height: 40
                options.borderRadius: 12
                options.color: KivoTheme.lightGrey
                options.textStyle: KivoTheme.bodyMedium
                action: function () {
                    ShareSheet.copyText()
                    dialog.close()
                }
            }
            FFButtonWidget {
                objectName: "shareMail"
                text: dialog.mailText
                iconName: "mail"
                options.height: 40
                options.borderRadius: 12
                options.color: KivoTheme.primary
                options.textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {color: "white"})
                action: function () {
                    ShareSheet.sendByMail()
                    dialog.close()
                }
            }
        }
    }
}
