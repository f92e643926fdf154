import QtQuick
import Dovra

// Logging by e-mail: the assistant with its bubble, a card of the three steps, the
// wallet's address with Copy, the demo (Try it now, the wait, what was logged), the tip,
// and Continue. Behaviour lives in OnBoardingEmailCaptureWidgetState.
Item {
    id: page
    objectName: "onBoardingEmailCapturePage"
    property RoutePageEntry routePage
    property var parameters: ({})
    readonly property alias pageState: step
    readonly property bool blocksBack: step.blocksBack
    readonly property var texts: step.texts(LocalizationsScope.languageCode)
    readonly property bool ready: step.addressState === OnBoardingEmailCaptureWidgetState.Ready

    OnBoardingEmailCaptureWidgetState {
        id: step
        parameters: page.parameters
    }
    Component.onCompleted: step.start()

    OnboardingQuestionFrame {
        anchors.fill: parent
        step: step.step
        robot: false
        buttonText: page.texts["continue"]
        buttonAction: function () { step.submit() }

        Row {
            spacing: 8
            Item {
                width: 90
                height: 110
                DovraPersonalityHugeWidget { anchors.centerIn: parent; scale: Math.min(1, 110 / Math.max(1, height)) }
            }
            OnboardingSpeechBubble {
                objectName: "emailCaptureBubble"
                anchors.verticalCenter: parent.verticalCenter
                maxSize: 150
                text: page.texts.bubble
            }
        }

        Rectangle {
            width: parent.width
            implicitHeight: card.implicitHeight + 32
            height: implicitHeight
            radius: 16
            color: KivoTheme.secondaryBackground
            border.color: KivoTheme.alternate
            border.width: 1
            opacity: 0
            NumberAnimation on opacity { to: 1; duration: ReduceMotion.enabled ? 0 : 600; easing.type: Easing.InOutQuad }

            Column {
                id: card
                x: 16
                y: 16
                width: parent.width - 32
                spacing: 16

                Repeater {
                    model: page.texts.steps
                    delegate: Row {
                        required property var modelData
                        required property int index
                        width: card.width
                        spacing: 12
                        Rectangle {
                            width: 24
                            height: 24
                            radius: 12
                            color: KivoTheme.primary
                            KivoText { anchors.centerIn: parent; text: index + 1; textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {color: "white", fontWeight: 600}) }
                        }
                        Column {
                            width: parent.width - 36
                            spacing: 2
                            KivoText { width: parent.width; wrapMode: Text.WordWrap; text: modelData.title; textStyle: KivoTheme.titleSmall }
                            KivoText {
                                width: parent.width
                                wrapMode: Text.WordWrap
                                text: modelData.text
                                textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {color: KivoTheme.secondaryText})
                            }
                        }
                    }
                }

                KivoText { text: page.texts.addressLabel; textStyle: KivoTheme.titleSmall }

                Row {
                    width: card.width
                    spacing: 8
                    Rectangle {
                        id: addressBox
                        objectName: "emailCaptureAddressBox"
                        width: parent.width - (page.ready ? 48 : 0)
                        height: Math.max(44, addressContent.implicitHeight + 20)
                        radius: 12
                        color: KivoTheme.primaryBackground
                        border.color: KivoTheme.alternate
                        border.width: 1
                        TapHandler {
                            enabled: step.addressState === OnBoardingEmailCaptureWidgetState.NotLoaded
                            onTapped: step.fetchAlias()
                        }
                        Row {
                            id: addressContent
                            x: 12
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 8
                            KivoSpinner {
                                visible: step.addressState === OnBoardingEmailCaptureWidgetState.Loading
                                width: 16; height: 16
                                color: KivoTheme.primary
                            }
                            KivoIcon {
                                visible: step.addressState === OnBoardingEmailCaptureWidgetState.NotLoaded
                                name: "refresh"; size: 18; color: KivoTheme.primary
                            }
                            KivoText {
                                objectName: "emailCaptureAddress"
                                width: addressBox.width - 48
                                wrapMode: Text.WrapAnywhere
                                maximumLineCount: 2
                                text: page.ready ? step.address
                                      : (step.addressState === OnBoardingEmailCaptureWidgetState.Loading ? page.texts.preparing : page.texts.loadFailed)
                                textStyle: page.ready ? TextStyleHelper.override(KivoTheme.bodyMedium, {fontWeight: 500})
                                                      : TextStyleHelper.override(KivoTheme.bodyMedium, {color: step.addressState === OnBoardingEmailCaptureWidgetState.Loading ? KivoTheme.secondaryText : KivoTheme.primary})
                            }
                        }
                    }
                    KivoIconButton {
                        objectName: "emailCaptureCopy"
                        visible: page.ready
                        anchors.verticalCenter: addressBox.verticalCenter
                        buttonSize: 40
                        iconName: "content_copy"
                        iconSize: 20
                        action: function () { return step.copy() }
                    }
                }

                FFButtonWidget {
                    objectName: "emailCaptureTryNow"
                    visible: page.ready && step.demoPhase === OnBoardingEmailCaptureWidgetState.Idle
                    width: card.width
                    text: page.texts.tryNow
                    action: function () { return step.tryNow() }
                    options: FFButtonOptions {
                        width: card.width
                        height: 50
                        borderRadius: 12
                        color: KivoTheme.lightGrey
                        textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {color: KivoTheme.primaryText})
                    }
                }
                Row {
                    objectName: "emailCaptureWaiting"
                    visible: page.ready && step.demoPhase === OnBoardingEmailCaptureWidgetState.Waiting
                    spacing: 8
                    KivoSpinner { width: 16; height: 16; color: KivoTheme.primary; anchors.verticalCenter: parent.verticalCenter }
                    KivoText { text: page.texts.waiting; textStyle: KivoTheme.bodyMedium }
                }
                Row {
                    visible: page.ready && step.demoPhase === OnBoardingEmailCaptureWidgetState.Logged
                    width: card.width
                    spacing: 8
                    KivoIcon { name: "check_circle"; size: 20; color: KivoTheme.success; anchors.verticalCenter: parent.verticalCenter }
                    KivoText {
                        objectName: "emailCaptureLogged"
                        width: parent.width - 28
                        wrapMode: Text.WordWrap
                        text: step.loggedSummary.length > 0 ? page.texts.loggedPrefix + step.loggedSummary : page.texts.loggedNoSummary
                        textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {color: KivoTheme.success})
                    }
                }
                KivoText {
                    objectName: "emailCaptureRetry"
                    visible: page.ready && step.demoPhase === OnBoardingEmailCaptureWidgetState.Logged
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: page.texts.retry
                    font.underline: true
                    textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {color: KivoTheme.primary})
                    TapHandler { onTapped: step.tryAgain() }
                }

                KivoText {
                    width: card.width
                    wrapMode: Text.WordWrap
                    text: page.texts.tip
                    textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {color: KivoTheme.secondaryText})
                }
            }
        }
    }
}
