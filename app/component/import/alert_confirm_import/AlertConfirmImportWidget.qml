import QtQuick
import QtQuick.Layouts
import Dovra

// The import's question in its dialog (opened by showImportConfirm): the title, the
// message, the assistant's bubble, Cancel and Confirm. A tap beside the card answers no.
MouseArea {
    id: view
    objectName: "alertConfirmImport"
    required property AlertConfirmImportModel viewState
    readonly property string lang: LocalizationsScope.languageCode
    anchors.fill: parent
    onClicked: view.viewState.cancel()

    KivoAnimated {
        anchors.centerIn: parent
        width: Math.min(440, view.width - 48)
        height: card.height
        info: AnimationInfo {
            AnimationEffect { kind: AnimationEffect.Fade; duration: 600; begin: 0.0; end: 1.0 }
            AnimationEffect { kind: AnimationEffect.Move; duration: 600; begin: Qt.point(0, -10); end: Qt.point(0, 0) }
        }
        Rectangle {
            id: card
            width: parent.width
            height: content.implicitHeight + 40
            radius: 24
            color: KivoTheme.secondaryBackground
            border.color: KivoTheme.primaryBackground
            border.width: 1
            // Taps on the card go only to its buttons.
            MouseArea { anchors.fill: parent }
            ColumnLayout {
                id: content
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: 24; topMargin: 16 }
                spacing: 8
                KivoText {
                    objectName: "alertConfirmImportTitle"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: view.viewState.title.length > 0 ? view.viewState.title : "titleMessage"
                    textStyle: KivoTheme.titleLarge
                }
                KivoText {
                    objectName: "alertConfirmImportMessage"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: view.viewState.message
                    textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {color: KivoTheme.secondaryText})
                }
                AssistantBubbleRow {
                    Layout.fillWidth: true
                    Layout.topMargin: 8
                    Layout.bottomMargin: 8
                    sharpCorner: true
                    text: view.viewState.bubbleText
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 12
                    FFButtonWidget {
                        objectName: "alertConfirmImportCancel"
                        Layout.fillWidth: true
                        text: CatalogueText.get("4jocwvt0", view.lang) // Cancel
                        action: function () { view.viewState.cancel() }
                        options.height: 44
                        options.borderRadius: 12
                        options.color: KivoTheme.lightGrey
                        options.textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {color: KivoTheme.primaryText})
                    }
                    FFButtonWidget {
                        objectName: "alertConfirmImportConfirm"
                        Layout.fillWidth: true
                        text: CatalogueText.get("8wadjfqk", view.lang) // Confirm
                        action: function () { view.viewState.confirm() }
                        options.height: 44
                        options.borderRadius: 12
                        options.textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {fontWeight: 600, color: "white"})
                    }
                }
            }
        }
    }
}
