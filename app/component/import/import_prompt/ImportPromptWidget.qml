import QtQuick
import QtQuick.Layouts
import Dovra

// The import offer's card in its dialog (opened by showImportPromptCard): the assistant
// asking in its bubble, the invitation, "Import now" and "Skip". A tap beyond the card's
// margin closes it as Skip does.
MouseArea {
    id: view
    objectName: "importPromptCard"
    required property ImportPromptModel viewState
    readonly property string lang: LocalizationsScope.languageCode
    anchors.fill: parent
    onClicked: view.viewState.skip()

    Item {
        id: margin
        anchors.centerIn: parent
        width: Math.min(440 + 48, view.width)
        height: card.height + 48
        // The card and its margin take taps; a tap on the card drops the keyboard focus.
        MouseArea { anchors.fill: parent; onClicked: card.forceActiveFocus() }

        KivoShadow { target: card; color: Qt.rgba(0, 0, 0, 0.2); offsetY: 1; blur: 3 }
        Rectangle {
            id: card
            x: 24; y: 24
            width: parent.width - 48
            height: content.implicitHeight + 40
            radius: 24
            color: KivoTheme.secondaryBackground
            border.color: KivoTheme.primaryBackground
            border.width: 1

            ColumnLayout {
                id: content
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: 20 }
                spacing: 16
                opacity: 0
                transform: Translate { id: slide; y: -10 }
                ParallelAnimation {
                    running: true
                    NumberAnimation { target: content; property: "opacity"; to: 1; duration: ReduceMotion.enabled ? 0 : 800; easing.type: Easing.InOutQuad }
                    NumberAnimation { target: slide; property: "y"; to: 0; duration: ReduceMotion.enabled ? 0 : 800; easing.type: Easing.InOutQuad }
                }

                Row {
                    id: strip
                    Layout.fillWidth: true
                    Layout.preferredHeight: 140
                    Layout.leftMargin: 80
                    spacing: 8
                    DovraPersonalityWidget { id: avatar; anchors.bottom: parent.bottom }
                    OnboardingSpeechBubble {
                        objectName: "importPromptBubble"
                        delay: 0
                        // At most 140, and never past the card on a narrow screen.
                        maxSize: Math.max(60, Math.min(140, strip.width - avatar.width - strip.spacing))
                        text: CatalogueText.get("wy83oazg", view.lang) // Do you want to import your data into Dovra?
                    }
                }
                KivoText {
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: CatalogueText.get("q6l2quat", view.lang) // If you've got spending data elsewhere ...
                    textStyle: KivoTheme.bodyMedium
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 12
                    FFButtonWidget {
                        objectName: "importPromptImportNow"
                        Layout.fillWidth: true
                        text: CatalogueText.get("qlb23ziy", view.lang) // Import now
                        action: function () { view.viewState.importNow(view.Window.window) }
                        options.height: 50
                        options.borderRadius: 16
                        options.textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {fontWeight: 600, color: "white"})
                    }
                    FFButtonWidget {
                        objectName: "importPromptSkip"
                        Layout.fillWidth: true
                        text: CatalogueText.get("ctjbf4f5", view.lang) // Skip
                        action: function () { view.viewState.skip() }
                        options.height: 50
                        options.borderRadius: 16
                        options.color: KivoTheme.lightGrey
                        options.textStyle: TextStyleHelper.override(KivoTheme.bodyLarge, {color: KivoTheme.primaryText})
                    }
                }
            }
        }
    }
}
