import QtQuick
import QtQuick.Layouts
import Dovra

// The Back Tap instructions: a back button, the raised-hand picture, the introduction,
// the four numbered step cards (the first with "Open Shortcuts app") and the note on
// devices and voice. Behaviour lives in BackTapOnboardingWidgetState.
Item {
    id: page
    objectName: "backTapOnboardingPage"
    property RoutePageEntry routePage
    readonly property alias pageState: backTap

    BackTapOnboardingWidgetState { id: backTap }

    Rectangle { anchors.fill: parent; color: KivoTheme.primaryBackground }
    TapHandler { onTapped: page.forceActiveFocus() }

    KivoIconButton {
        id: backButton
        objectName: "backButton"
        x: 16
        y: 16
        activeFocusOnTab: true
        iconName: "chevron_left"
        iconSize: 28
        buttonSize: 40
        borderRadius: 20
        fillColor: KivoTheme.secondaryBackground
        action: function () { backTap.back() }
    }

    Flickable {
        id: body
        objectName: "backTapBody"
        anchors { left: parent.left; right: parent.right; top: backButton.bottom; bottom: parent.bottom; topMargin: 8 }
        contentHeight: column.implicitHeight + 40
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: column
            x: 16
            y: 8
            width: Math.min(body.width - 32, 600)
            spacing: 14

            Rectangle {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 80
                Layout.preferredHeight: 80
                radius: 40
                color: KivoTheme.primary100
                KivoIcon { anchors.centerIn: parent; name: "back_hand"; size: 40; color: KivoTheme.primary }
            }
            KivoText {
                objectName: "backTapIntro"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: backTap.texts.intro
                textStyle: KivoTheme.bodyMedium
                color: KivoTheme.secondaryText
            }

            Repeater {
                model: backTap.steps
                // One step: its number in a circle, then its title, body and control.
                delegate: Rectangle {
                    id: card
                    required property var modelData
                    objectName: "backTapStep_" + modelData.number
                    Layout.fillWidth: true
                    implicitHeight: stepRow.implicitHeight + 32
                    radius: 16
                    color: KivoTheme.secondaryBackground
                    border.width: 1
                    border.color: KivoTheme.alternate

                    RowLayout {
                        id: stepRow
                        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 16 }
                        spacing: 12
                        Rectangle {
                            Layout.alignment: Qt.AlignTop
                            Layout.preferredWidth: 32
                            Layout.preferredHeight: 32
                            radius: 16
                            color: KivoTheme.primary
                            KivoText {
                                objectName: "backTapStepNumber"
                                anchors.centerIn: parent
                                text: card.modelData.number
                                textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {color: "white", fontWeight: 600})
                            }
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 4
                            KivoText {
                                Layout.fillWidth: true
                                wrapMode: Text.WordWrap
                                text: card.modelData.title
                                textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {fontWeight: 600})
                            }
                            KivoText {
                                Layout.fillWidth: true
                                wrapMode: Text.WordWrap
                                text: card.modelData.body
                                textStyle: KivoTheme.bodyMedium
                                color: KivoTheme.secondaryText
                            }
                            KivoPressable {
                                id: openShortcuts
                                objectName: "openShortcutsButton"
                                visible: card.modelData.opensShortcuts
                                activeFocusOnTab: visible
                                Layout.topMargin: 4
                                implicitWidth: buttonText.implicitWidth + 16
                                implicitHeight: buttonText.implicitHeight + 12
                                onActivated: backTap.openShortcuts()
                                Rectangle {
                                    anchors.fill: parent
                                    radius: 8
                                    color: "transparent"
                                    border.width: openShortcuts.activeFocus ? 2 : 0
                                    border.color: KivoTheme.primary
                                }
                                KivoText {
                                    id: buttonText
                                    objectName: "openShortcutsText"
                                    anchors.centerIn: parent
                                    text: backTap.texts.openShortcuts
                                    textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {color: KivoTheme.primary, fontWeight: 600})
                                }
                            }
                        }
                    }
                }
            }

            KivoText {
                objectName: "backTapNote"
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                text: backTap.texts.note
                textStyle: KivoTheme.labelSmall
                color: KivoTheme.secondaryText
            }
        }
    }
}
