import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dovra

// The personality dialog's card: the question, two rows of three personality cards,
// the selected personality's description and Confirm. Behaviour lives in
// DovraPersonalitySelectionWidgetState; the custom personality opens above it.
Rectangle {
    id: root
    objectName: "dovraPersonalitySelection"
    required property DovraPersonalitySelectionWidgetState dialogState
    property real maxHeight: 720
    readonly property string lang: LocalizationsScope.languageCode
    function text(key) { return CatalogueText.get(key, root.lang) }
    function escaped(s) { return s.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;") }

    implicitHeight: Math.min(maxHeight, (dialogState.loaded ? content.implicitHeight : 80) + 48)
    radius: 24
    color: KivoTheme.secondaryBackground
    clip: true

    // The card takes its own taps: only a tap beside it closes the dialog.
    MouseArea { anchors.fill: parent; onClicked: root.forceActiveFocus() }

    InlineLoadingWidget {
        objectName: "personalitySelectionLoading"
        visible: !root.dialogState.loaded
        anchors.centerIn: parent
    }

    Flickable {
        anchors.fill: parent
        anchors.margins: 24
        visible: root.dialogState.loaded
        contentHeight: content.implicitHeight
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: content
            width: parent.width
            spacing: 16
            // The content settles from 10 above its place as it fades in.
            opacity: 0
            transform: Translate { id: slide; y: -10 }
            ParallelAnimation {
                running: root.dialogState.loaded
                NumberAnimation { target: content; property: "opacity"; to: 1; duration: ReduceMotion.enabled ? 0 : 800; easing.type: Easing.InOutQuad }
                NumberAnimation { target: slide; property: "y"; to: 0; duration: ReduceMotion.enabled ? 0 : 800; easing.type: Easing.InOutQuad }
            }

            RowLayout {
                width: parent.width
                KivoText {
                    objectName: "personalitySelectionTitle"
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: root.text("cf1p5w1u")  // "Which personality would you like Dovra to have?"
                    textStyle: TextStyleHelper.override(KivoTheme.titleMedium, {fontWeight: 600})
                }
                KivoIconButton {
                    objectName: "personalitySelectionClose"
                    visible: root.dialogState.showsCloseControl
                    iconName: "close"
                    action: function () { root.dialogState.dismiss() }
                }
            }

            Grid {
                id: grid
                width: parent.width
                columns: 3
                columnSpacing: 10
                rowSpacing: 10
                readonly property real cellWidth: (width - 2 * columnSpacing) / 3
                Repeater {
                    model: root.dialogState.cards
                    delegate: PersonalityCard {
                        objectName: "personalityCard" + modelData.id
                        width: grid.cellWidth
                        personalityId: modelData.id
                        name: root.text(modelData.nameKey)
                        locked: modelData.locked
                        lockedText: modelData.lockedTextKey.length > 0 ? root.text(modelData.lockedTextKey) : ""
                        selected: root.dialogState.selectedPersonalityId === modelData.id
                        onTapped: root.dialogState.tapCard(modelData.id)
                    }
                }
            }

            Rectangle { width: parent.width; height: 1; color: KivoTheme.alternate }

            Row {
                objectName: "personalityDescription"
                visible: root.dialogState.descriptionKey.length > 0
                width: parent.width
                spacing: 8
                KivoIcon { name: "info_outline"; size: 18; color: KivoTheme.secondaryText }
                Column {
                    width: parent.width - 26
                    spacing: 4
                    KivoText {
                        objectName: "personalityDescriptionText"
                        width: parent.width
                        wrapMode: Text.Wrap
                        text: root.dialogState.descriptionKey.length > 0 ? root.text(root.dialogState.descriptionKey) : ""
                        textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {color: KivoTheme.secondaryText, lineHeight: 1.4})
                    }
                    Column {
                        visible: root.dialogState.selectedPersonalityId === 100
                        leftPadding: 12
                        width: parent.width
                        spacing: 2
                        KivoText {
                            objectName: "personalityCustomMood"
                            width: parent.width - 12
                            wrapMode: Text.Wrap
                            textFormat: Text.StyledText
                            // "As: " and the mood in semi-bold
                            text: root.text("3no7lwif") + "<b>" + root.escaped(root.dialogState.customMood.length > 0
                                  ? root.dialogState.customMood : AssistantDialogTexts.moodPlaceholder(root.lang)) + "</b>"
                            textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {color: KivoTheme.secondaryText})
                        }
                        KivoText {
                            objectName: "personalityCustomTone"
                            width: parent.width - 12
                            wrapMode: Text.Wrap
                            textFormat: Text.StyledText
                            // "Speaks like: " and the tone in semi-bold
                            text: root.text("mgqopcf1") + "<b>" + root.escaped(root.dialogState.customResponseTone.length > 0
                                  ? root.dialogState.customResponseTone : AssistantDialogTexts.responseTonePlaceholder(root.lang)) + "</b>"
                            textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {color: KivoTheme.secondaryText})
                        }
                    }
                }
            }

            KivoText {
                objectName: "personalitySelectionError"
                visible: text.length > 0
                width: parent.width
                wrapMode: Text.Wrap
                text: root.dialogState.errorText
                textStyle: KivoTheme.bodySmall
                color: KivoTheme.error
            }

            FFButtonWidget {
                objectName: "personalitySelectionConfirm"
                width: parent.width
                text: root.text("u8v2y921")  // "Confirm"
                options.width: parent.width
                options.height: 50
                options.borderRadius: 40
                options.color: KivoTheme.primary
                options.disabledColor: KivoTheme.alternate
                options.textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {fontWeight: 600, color: "white"})
                action: root.dialogState.canConfirm ? function () { return root.dialogState.confirm() } : null
            }
        }
    }

    KivoPopup {
        id: customPopup
        objectName: "customPersonalityPopup"
        readonly property DovraCustomPersonalityWidgetState custom: root.dialogState.customDialog
        x: 0; y: 0
        width: Overlay.overlay ? Overlay.overlay.width : 0
        height: Overlay.overlay ? Overlay.overlay.height : 0
        padding: 0
        dim: true
        background: Item {}
        visible: custom !== null && !custom.closed
        onClosed: if (custom && !custom.closed) custom.dismiss()
        contentItem: MouseArea {
            onClicked: customPopup.close()
            Loader {
                id: customCard
                active: customPopup.custom !== null
                anchors.centerIn: parent
                width: Math.min(440, parent.width - 32)
                sourceComponent: DovraCustomPersonalityWidget {
                    dialogState: customPopup.custom
                    width: customCard.width
                    maxHeight: customPopup.height - 48
                }
            }
        }
    }
}
