import QtQuick
import Dovra

// The chosen personality's card: its animation playing, its name in a pill and its
// description. A new choice restarts the animation, cross-fades the texts and resizes
// the card smoothly. It fades in and grows into place when the page opens.
Item {
    id: hero
    objectName: "personalityHero"
    property int personalityId: 4
    property string name
    property string description
    // The texts on show, which follow name and description through the cross-fade.
    property string shownName: name
    property string shownDescription: description
    implicitHeight: content.implicitHeight + 40
    height: implicitHeight
    opacity: 0
    scale: 0.94
    Behavior on height { NumberAnimation { duration: ReduceMotion.enabled ? 0 : 250; easing.type: Easing.InOutQuad } }

    onNameChanged: fade.restart()
    onDescriptionChanged: fade.restart()
    SequentialAnimation {
        id: fade
        NumberAnimation { target: texts; property: "opacity"; to: 0; duration: ReduceMotion.enabled ? 0 : 100 }
        ScriptAction { script: { hero.shownName = hero.name; hero.shownDescription = hero.description } }
        NumberAnimation { target: texts; property: "opacity"; to: 1; duration: ReduceMotion.enabled ? 0 : 100 }
    }

    KivoShadow { target: face; color: Qt.rgba(0, 0, 0, 0.08); offsetY: 2; blur: 12 }
    Rectangle {
        id: face
        anchors.fill: parent
        radius: 24
        color: KivoTheme.secondaryBackground
        border.width: 1
        border.color: KivoTheme.alternate
    }
    Column {
        id: content
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 20 }
        spacing: 12
        DovraPersonalityAnimation {
            objectName: "heroAnimation"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 140
            height: 140
            fit: true
            personalityId: hero.personalityId
        }
        Column {
            id: texts
            width: parent.width
            spacing: 10
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: nameText.implicitWidth + 28
                height: nameText.implicitHeight + 12
                radius: height / 2
                color: KivoTheme.primary100
                KivoText {
                    id: nameText
                    objectName: "heroName"
                    anchors.centerIn: parent
                    text: hero.shownName
                    textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {fontWeight: 600})
                }
            }
            KivoText {
                objectName: "heroDescription"
                width: parent.width
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                lineHeight: 1.5
                text: hero.shownDescription
                textStyle: KivoTheme.bodyMedium
            }
        }
    }

    SequentialAnimation {
        running: true
        PauseAnimation { duration: ReduceMotion.enabled ? 0 : 100 }
        ParallelAnimation {
            NumberAnimation { target: hero; property: "opacity"; to: 1; duration: ReduceMotion.enabled ? 0 : 600 }
            NumberAnimation { target: hero; property: "scale"; to: 1; duration: ReduceMotion.enabled ? 0 : 600; easing.type: Easing.OutBack }
        }
    }
}
