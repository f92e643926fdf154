import QtQuick
import QtQuick.Controls
import Dovra

// This desktop's share sheet: the shared text, a button that copies it and one that
// hands it to the mail program. It shows what ShareSheet.share was given. After a copy
// the dialog stays and its copy button says so, so the user sees that it worked. A
// shared picture is shown above its text, with buttons that save it or copy it; a
// save that failed is said under the picture.
KivoPopup {
    id: dialog
    objectName: "shareDialog"
    property string copyText: "Copy"
    property string mailText: "E-mail"
    property string copiedText: "Copied"
    property string savePictureText: "Save picture"
    property string saveFailedText: "The picture could not be saved."
    property bool copied: false
    readonly property bool sharesPicture: ShareSheet.pictureSource.toString() !== ""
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
        Image {
            objectName: "sharePicture"
            visible: dialog.sharesPicture
            width: parent.width
            height: visible ? Math.min(320, width * 1.25) : 0
            fillMode: Image.PreserveAspectFit
            source: ShareSheet.pictureSource
        }
        KivoText {
            objectName: "shareSaveFailed"
            visible: ShareSheet.saveFailed
            width: parent.width
            wrapMode: Text.Wrap
            text: dialog.saveFailedText
            textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {color: KivoTheme.error})
        }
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
                objectName: "shareSavePicture"
                visible: dialog.sharesPicture
                text: dialog.savePictureText
                iconName: "file_download"
                options.height: 40
                options.borderRadius: 12
                options.paddingHorizontal: 16
                options.color: KivoTheme.primary
                options.textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {color: "white"})
                action: ShareSheet.saving ? null : function () { ShareSheet.savePicture() }
            }
            FFButtonWidget {
                objectName: "shareMail"
                visible: !dialog.sharesPicture
                text: dialog.mailText
                iconName: "mail"
                options.height: 40
                options.borderRadius: 12
                options.paddingHorizontal: 16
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
                options.paddingHorizontal: 16
                options.color: KivoTheme.lightGrey
                options.textStyle: KivoTheme.bodyMedium
                action: function () {
                    if (dialog.sharesPicture) ShareSheet.copyPicture()
                    else ShareSheet.copyText()
                    dialog.copied = true
                }
            }
        }
    }
}
