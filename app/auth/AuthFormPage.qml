import QtQuick
import Dovra

// The frame of the log-in and sign-up pages: a background fading from the theme's
// light primary tints, the robot, and a card (at most 570 wide) that rises into place
// when the page opens, with the kit's back control at the top. A tap outside a field
// takes the focus away.
Rectangle {
    id: root
    default property alias cardContent: cardColumn.data
    gradient: Gradient {
        GradientStop { position: 0.0; color: KivoTheme.primary100 }
        GradientStop { position: 0.45; color: KivoTheme.primaryBackground }
        GradientStop { position: 1.0; color: KivoTheme.primaryBackground }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: root.forceActiveFocus()
    }

    AdaptivePageBody {
        anchors.fill: parent
        Column {
            width: parent.width
            topPadding: 48
            bottomPadding: 32
            spacing: 16

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 200
                height: 70
                radius: 16
                color: "transparent"
                AssistantRobot { anchors.centerIn: parent }
            }

            KivoAnimated {
                id: cardMotion
                objectName: "authCardAnimation"
                width: Math.min(570, parent.width - 32)
                height: card.height
                anchors.horizontalCenter: parent.horizontalCenter
                info: AnimationInfo {
                    AnimationEffect { kind: AnimationEffect.Visibility; duration: 1; begin: false; end: true }
                    AnimationEffect { kind: AnimationEffect.Fade; duration: 300; begin: 0.0; end: 1.0 }
                    AnimationEffect { kind: AnimationEffect.Move; duration: 300; begin: Qt.point(0, 140); end: Qt.point(0, 0) }
                    AnimationEffect { kind: AnimationEffect.Scale; duration: 300; begin: Qt.point(0.9, 1); end: Qt.point(1, 1) }
                    TiltEffect { duration: 300; begin: Qt.point(-0.349, 0); end: Qt.point(0, 0) }
                }

                Rectangle {
                    id: card
                    width: cardMotion.width
                    height: cardColumn.implicitHeight + 48
                    radius: 16
                    color: KivoTheme.secondaryBackground
                    border.color: KivoTheme.alternate
                    border.width: 1

                    Column {
                        id: cardColumn
                        x: 24
                        y: 24
                        width: parent.width - 48
                        spacing: 16
                    }
                }
            }
        }
    }

    // Neither page has a back control of its own; the kit's takes the user back.
    KivoBackButton {
        x: 12
        y: 12
    }
}
