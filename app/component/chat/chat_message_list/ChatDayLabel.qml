import QtQuick
import Dovra

// The pill above the first message of a calendar day.
Item {
    id: root
    property string text
    width: parent ? parent.width : 0
    implicitHeight: pill.height + 12

    Rectangle {
        id: pill
        objectName: "chatDayLabel"
        anchors.centerIn: parent
        width: label.implicitWidth + 24
        height: label.implicitHeight + 8
        radius: height / 2
        color: KivoTheme.secondaryBackground
        border.color: KivoTheme.alternate
        KivoText {
            id: label
            anchors.centerIn: parent
            text: root.text
            textStyle: TextStyleHelper.override(KivoTheme.labelSmall, {fontWeight: 500})
            color: KivoTheme.secondaryText
        }
    }
}
