import QtQuick
import QtQuick.Shapes
import Dovra

// The receipt-photo step: the assistant's figure with a bubble that follows the step
// (the invitation, "Analyzing Image..." while the parser reads, then its answer); before
// a result the receipt's thumbnail and the camera button; after it the cards of the rows
// saved, "Retry again?" and Continue. It is left only through Continue. Behaviour lives
// in OnBoardingAddImageWidgetState.
Item {
    id: page
    objectName: "onBoardingAddImagePage"
    property RoutePageEntry routePage
    property var parameters: ({})
    readonly property alias pageState: step
    readonly property bool blocksBack: true
    readonly property var texts: step.texts(LocalizationsScope.languageCode)
    readonly property var animations: step.animationsMap

    OnBoardingAddImageWidgetState { id: step }
    Component.onCompleted: Qt.callLater(step.start)

    // Each scan plays the avatar's entrance again from its start, after the next frame.
    Connections {
        target: step
        function onAvatarAnimationRequested() { Qt.callLater(function () { avatarMotion.controller.forward(0) }) }
    }

    // Light at the middle, the primary tint at the lower left and upper right corners.
    Shape {
        anchors.fill: parent
        ShapePath {
            strokeWidth: -1
            fillGradient: LinearGradient {
                x1: 0; y1: page.height; x2: page.width; y2: 0
                GradientStop { position: 0; color: KivoTheme.primary200 }
                GradientStop { position: 0.5; color: KivoTheme.primaryBackground }
                GradientStop { position: 1; color: KivoTheme.primary200 }
            }
            PathLine { x: page.width; y: 0 }
            PathLine { x: page.width; y: page.height }
            PathLine { x: 0; y: page.height }
            PathLine { x: 0; y: 0 }
        }
    }
    // A tap outside a control takes the keyboard focus away.
    TapHandler { onTapped: page.forceActiveFocus() }

    Flickable {
        id: scroller
        anchors.fill: parent
        contentHeight: body.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: body
            width: Math.min(400, scroller.width - 40)
            x: (scroller.width - width) / 2
            topPadding: 32
            spacing: 16

            KivoText {
                objectName: "receiptStepTitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: page.texts.title
                textStyle: KivoTheme.headlineSmall
            }

            KivoAnimated {
                width: parent.width
                height: 280
                info: page.animations.avatarAreaOnPageLoadAnimation

                KivoAnimated {
                    id: avatarMotion
                    objectName: "receiptStepAvatar"
                    width: avatar.implicitWidth
                    height: avatar.implicitHeight
                    anchors.verticalCenter: parent.verticalCenter
                    info: page.animations.avatarOnActionTriggerAnimation
                    hasBeenTriggered: step.avatarAnimationTriggered
                    KivoTint {
                        width: avatar.implicitWidth
                        height: avatar.implicitHeight
                        strength: avatarMotion.active ? avatarMotion.frame.tint : 0
                        DovraPersonalityHugeWidget { id: avatar }
                    }
                }

                // Beside the figure, its lower edge at the figure's middle.
                Loader {
                    id: bubble
                    objectName: "receiptStepBubble"
                    x: avatarMotion.width + 8
                    y: avatarMotion.y + avatarMotion.height / 2 - height
                    width: Math.min(150, parent.width - x)
                    sourceComponent: step.isAnalysing ? analysingBubble : step.resultShown ? resultBubble : idleBubble
                }
            }

            Loader {
                objectName: "receiptScanRow"
                active: !step.resultShown
                visible: active
                anchors.horizontalCenter: parent.horizontalCenter
                sourceComponent: scanRow
            }

            Loader {
                active: step.resultShown
                visible: active
                width: parent.width
                sourceComponent: result
            }

            Item { width: 1; height: 80 }
        }
    }

    Loader {
        active: step.resultShown
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 20 }
        sourceComponent: KivoAnimated {
            height: 40
            info: page.animations.continueButtonOnPageLoadAnimation
            FFButtonWidget {
                objectName: "onboardingContinue"
                width: parent.width
                text: page.texts["continue"]
                action: function () { step.continueOn() }
                options: FFButtonOptions {
                    height: 40
                    borderRadius: 12
                    color: KivoTheme.primary700
                    textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {color: KivoTheme.secondaryBackground})
                }
            }
        }
    }

    Component {
        id: idleBubble
        KivoAnimated {
            implicitHeight: idleText.height
            info: page.animations.idleBubbleOnPageLoadAnimation
            OnboardingSpeechBubble {
                id: idleText
                objectName: "receiptIdleBubble"
                flipsIn: false
                maxSize: 150
                text: page.texts.idle
            }
        }
    }
    Component {
        id: analysingBubble
        KivoAnimated {
            implicitHeight: analysingText.height
            info: page.animations.analysingBubbleOnPageLoadAnimation
            KivoAnimated { id: pulse; visible: false; info: page.animations.analysingTextOnPageLoadAnimation }
            OnboardingSpeechBubble {
                id: analysingText
                objectName: "receiptAnalysingBubble"
                flipsIn: false
                maxSize: 150
                text: page.texts.analysing
                textStyle: KivoTheme.labelSmall
                textOpacity: pulse.frame.opacity
            }
        }
    }
    Component {
        id: resultBubble
        KivoAnimated {
            implicitHeight: resultText.height
            info: page.animations.resultBubbleOnPageLoadAnimation
            OnboardingSpeechBubble {
                id: resultText
                objectName: "receiptResultBubble"
                flipsIn: false
                maxSize: 150
                text: step.resultMessage
            }
        }
    }

    Component {
        id: scanRow
        KivoAnimated {
            implicitWidth: row.implicitWidth
            implicitHeight: row.implicitHeight
            info: page.animations.scanRowOnPageLoadAnimation
            Row {
                id: row
                spacing: 16
                Rectangle {
                    objectName: "receiptThumbnail"
                    width: 90
                    height: 90
                    color: KivoTheme.lightGrey
                    clip: true
                    Image {
                        id: thumbnail
                        property bool failed: false
                        anchors.fill: parent
                        visible: step.uploadedImageUrl.length > 0
                        source: failed ? "qrc:/qt/qml/Dovra/assets/images/error_image.png" : step.uploadedImageUrl
                        fillMode: Image.PreserveAspectCrop
                        asynchronous: true
                        onStatusChanged: if (status === Image.Error) failed = true
                        Connections {
                            target: step
                            function onStateChanged() { thumbnail.failed = false }
                        }
                        TapHandler { onTapped: viewer.show(step.uploadedImageUrl, thumbnail) }
                    }
                }
                KivoIconButton {
                    objectName: "receiptScanButton"
                    anchors.verticalCenter: parent.verticalCenter
                    buttonSize: 48
                    borderRadius: 40
                    fillColor: KivoTheme.primaryText
                    iconName: "photo_camera"
                    iconSize: 24
                    iconColor: KivoTheme.secondaryBackground
                    showLoadingIndicator: true
                    action: function () { return step.scanReceipt() }
                }
            }
        }
    }

    Component {
        id: result
        Column {
            spacing: 12
            KivoAnimated {
                width: parent.width
                implicitHeight: cards.implicitHeight
                info: page.animations.resultListOnPageLoadAnimation
                Column {
                    id: cards
                    width: parent.width
                    spacing: 8
                    Repeater {
                        model: step.resultRows
                        delegate: Rectangle {
                            required property var modelData
                            required property int index
                            objectName: "receiptResultCard_" + index
                            width: cards.width
                            height: lines.implicitHeight + 24
                            radius: 12
                            color: KivoTheme.secondaryBackground
                            RecordedEntryLines { id: lines; x: 12; y: 12; width: parent.width - 24; entry: modelData }
                        }
                    }
                    InlineLoadingWidget { visible: step.resultLoading; anchors.horizontalCenter: parent.horizontalCenter }
                    Row {
                        visible: step.resultError.length > 0 && !step.resultLoading
                        width: parent.width
                        spacing: 8
                        KivoText {
                            objectName: "receiptResultError"
                            width: parent.width - readAgain.width - 8
                            wrapMode: Text.WordWrap
                            text: step.resultError
                            textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {color: KivoTheme.error})
                        }
                        KivoText {
                            id: readAgain
                            objectName: "receiptReadAgain"
                            text: page.texts.readAgain
                            font.underline: true
                            textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {color: KivoTheme.primary})
                            TapHandler { onTapped: step.readResultAgain() }
                        }
                    }
                }
            }
            KivoAnimated {
                anchors.right: parent.right
                implicitWidth: retry.implicitWidth
                implicitHeight: retry.implicitHeight
                info: page.animations.retryLinkOnPageLoadAnimation
                KivoText {
                    id: retry
                    objectName: "receiptRetry"
                    text: page.texts.retry
                    font.underline: true
                    textStyle: KivoTheme.bodyMedium
                    TapHandler { onTapped: step.retry() }
                }
            }
        }
    }

    ImageViewerDialog { id: viewer }
}
