import QtQuick
import QtQuick.Controls
import Dovra

// This desktop's share sheet: the shared text, a button that copies it and one that
// hands it to the mail program. It shows what ShareSheet.share was given. After a copy
// the dialog stays and its copy button says so, so the user sees that it worked.
KivoPopup {
    id: dialog
    objectName: "shareDialog"
    property string copyText: "Copy"
    property string mailText: "E-mail"
    property string copiedText: "Copied"
    property bool copied: false
    x: (parent.width - width) / 2
    y: (parent.height - height) / 2
    width: Math.min(440, parent ? parent.width - 48 : 440)
    padding: 20
    visible: ShareSheet.open
    onAboutToShow: copied = false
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
            // Words stay whole; only a run longer than a line (a link) breaks inside.
            wrapMode: Text.Wrap
            text: ShareSheet.text
            textStyle: KivoTheme.bodyMedium
        }
        // The buttons move to a second line rather than past the dialog's edge.
        Flow {
            width: parent.width
            layoutDirection: Qt.RightToLeft
            spacing: 8
            // Right to left: the mail button keeps the right-hand place.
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
            FFButtonWidget {
                objectName: "shareCopy"
                text: dialog.copied ? dialog.copiedText : dialog.copyText
                iconName: dialog.copied ? "check" : "content_copy"
                options.height: 40
                options.borderRadius: 12
                options.color: KivoTheme.lightGrey
                options.textStyle: KivoTheme.bodyMedium
                action: function () {
                    ShareSheet.copyText()
                    dialog.copied = true
                }
            }
        }
    }
}
