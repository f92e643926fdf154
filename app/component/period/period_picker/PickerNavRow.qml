import QtQuick
import Dovra

// A previous arrow, the label centred between, and a next arrow; the arrows keep their
// places whatever the label's width, so repeated taps land.
Item {
    id: row
    property string label
    property var previous: null
    property var next: null

    component NavArrow: KivoIconButton {
        buttonSize: 32
        borderRadius: 20
        fillColor: KivoTheme.primaryBackground
        iconSize: 16
        iconColor: KivoTheme.primaryText
    }

    width: parent ? parent.width : 0
    height: 32
    NavArrow {
        id: previousArrow
        objectName: "pickerPrevious"
        iconName: "chevron_left"
        action: row.previous
    }
    KivoText {
        objectName: "pickerNavLabel"
        anchors.left: previousArrow.right
        anchors.right: nextArrow.left
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: row.label
        textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {fontWeight: 600})
    }
    NavArrow {
        id: nextArrow
        objectName: "pickerNext"
        anchors.right: parent.right
        iconName: "chevron_right"
        action: row.next
    }
}
