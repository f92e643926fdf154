import QtQuick
import Dovra

// A thin progress bar on a light track with the percentage in a small outlined box at
// its end; the bar grows from its previous value.
Item {
    id: progress
    property real ratio: 0
    property string percentText
    property color color: KivoTheme.primary
    property string barName: "progressBar"
    property string percentName: "progressPercent"

    implicitHeight: 26

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 48
        height: 5
        radius: 4
        color: KivoTheme.lightGrey
        Rectangle {
            objectName: progress.barName
            height: parent.height
            radius: 4
            color: progress.color
            width: parent.width * progress.ratio
            Behavior on width { NumberAnimation { duration: 600; easing.type: Easing.OutCubic } }
        }
    }
    Rectangle {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        height: 24
        radius: 12
        color: KivoTheme.secondaryBackground
        border.color: progress.color
        KivoText {
            objectName: progress.percentName
            anchors.centerIn: parent
            text: progress.percentText
            textStyle: KivoTheme.labelSmall
            fontSizeMode: Text.HorizontalFit
            width: 36
            horizontalAlignment: Text.AlignHCenter
            minimumPixelSize: 7
        }
    }
}
