import QtQuick
import Dovra

// The pledge, the circle to hold with the robot in it (the water rises while held, the
// rings ripple out once committed) and the instruction line. Behaviour lives in
// OnboardingCommitmentWidgetState.
Item {
    id: page
    objectName: "onboardingCommitmentPage"
    property RoutePageEntry routePage
    property var parameters: ({})
    readonly property alias pageState: step
    readonly property bool blocksBack: step.blocksBack
    readonly property string lang: LocalizationsScope.languageCode
    function text(key) { return CatalogueText.get(key, page.lang) }

    OnboardingCommitmentWidgetState {
        id: step
        parameters: page.parameters
    }

    OnboardingProgressBar {
        id: bar
        step: step.step
        anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: 20; rightMargin: 20; topMargin: 12 }
    }

    AdaptivePageBody {
        id: pageBody
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }

        Column {
            width: parent.width - 48
            x: 24
            y: Math.max(24, (pageBody.height - height) / 2)

            KivoText {
                objectName: "commitmentPledge"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: step.pledge(page.lang, step.userName)
                textStyle: TextStyleHelper.override(KivoTheme.headlineSmall, {fontWeight: 700})
            }
            Item { width: 1; height: 12 }
            KivoText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: page.text("commitment_goal") // to control my spending and grow my wealth.
                textStyle: TextStyleHelper.override(KivoTheme.bodyLarge, {color: KivoTheme.secondaryText})
            }
            Item { width: 1; height: 40 }

            Item {
                id: holdArea
                width: 200
                height: 200
                anchors.horizontalCenter: parent.horizontalCenter

                RippleRingsPainter {
                    objectName: "rippleRings"
                    visible: step.isCommitted
                    width: 380
                    height: 380
                    anchors.centerIn: parent
                    progress: step.celebration
                    color: KivoTheme.primary
                }

                Rectangle {
                    id: circle
                    objectName: "commitmentCircle"
                    anchors.fill: parent
                    radius: 100
                    scale: step.circleScale
                    color: KivoTheme.secondaryBackground
                    border.width: 1
                    border.color: Qt.rgba(KivoTheme.primary.r, KivoTheme.primary.g, KivoTheme.primary.b, 0.25)
                    activeFocusOnTab: true

                    // A faint shadow under the circle.
                    Rectangle {
                        z: -1
                        anchors.fill: parent
                        anchors.topMargin: 4
                        anchors.bottomMargin: -4
                        radius: 100
                        color: Qt.rgba(0, 0, 0, 0.06)
                    }
                    WaterFillPainter {
                        objectName: "waterFill"
                        anchors.fill: parent
                        fillLevel: step.fillLevel
                        wavePhase: step.wavePhase
                        color: KivoTheme.primary
                    }
                    Rectangle {
                        anchors.fill: parent
                        radius: 100
                        color: "transparent"
                        border.width: circle.activeFocus ? 2 : 1
                        border.color: circle.activeFocus ? KivoTheme.primary : circle.border.color
                    }

                    // Space held on the focused circle counts as a long press.
                    Timer {
                        id: spaceHold
                        interval: Qt.styleHints.mousePressAndHoldInterval
                        onTriggered: step.holdStart()
                    }
                    Keys.onPressed: function (event) {
                        if (event.key !== Qt.Key_Space) return
                        event.accepted = true
                        if (!event.isAutoRepeat) spaceHold.restart()
                    }
                    Keys.onReleased: function (event) {
                        if (event.key !== Qt.Key_Space || event.isAutoRepeat) return
                        event.accepted = true
                        spaceHold.stop()
                        step.holdEnd()
                    }

                    MouseArea {
                        id: holdMouse
                        objectName: "commitmentHold"
                        anchors.fill: parent
                        // Only the circle takes a press, not the square's corners.
                        onPressed: function (mouse) {
                            const dx = mouse.x - width / 2, dy = mouse.y - height / 2
                            mouse.accepted = dx * dx + dy * dy <= (width / 2) * (width / 2)
                            if (mouse.accepted) circle.forceActiveFocus()
                        }
                        onPressAndHold: step.holdStart()
                        onReleased: step.holdEnd()
                        onCanceled: step.holdEnd()
                    }
                }

                DovraPersonalityAnimation {
                    objectName: "commitmentRobot"
                    width: 100
                    height: 100
                    anchors.centerIn: parent
                    personalityId: FFAppState.dovraMoodId // the assistant the user chose
                    fit: true
                    playing: step.isPressed || step.isCommitted
                    transform: [
                        Scale { origin.x: 50; origin.y: 50; xScale: step.robotScale; yScale: step.robotScale },
                        Translate { y: step.robotOffsetY }
                    ]
                }
            }

            Item { width: 1; height: 40 }
            Item {
                width: parent.width
                height: Math.max(instruction.implicitHeight, done.implicitHeight)
                KivoText {
                    id: instruction
                    objectName: "commitmentInstruction"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    opacity: step.isCommitted ? 0 : 1
                    Behavior on opacity { NumberAnimation { duration: ReduceMotion.enabled ? 0 : 350; easing.type: Easing.InQuad } }
                    text: page.text("commitment_instruction") // Tap and hold on Dovra to commit.
                    textStyle: TextStyleHelper.override(KivoTheme.bodyLarge, {color: KivoTheme.secondaryText})
                }
                KivoText {
                    id: done
                    objectName: "commitmentDone"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    opacity: step.isCommitted ? 1 : 0
                    visible: opacity > 0
                    Behavior on opacity { NumberAnimation { duration: ReduceMotion.enabled ? 0 : 350; easing.type: Easing.OutQuad } }
                    text: page.text("commitment_done") // Let's grow your wealth with Dovra
                    textStyle: TextStyleHelper.override(KivoTheme.bodyLarge, {color: KivoTheme.primary, fontWeight: 700})
                }
            }
        }
    }
}
