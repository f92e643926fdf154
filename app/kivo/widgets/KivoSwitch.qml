import QtQuick
import QtQuick.Controls
import Dovra

// An on/off switch drawn in the theme, whatever the controls' style: the track in the
// primary colour when on and the theme's edge colour when off, with a white handle, so
// it reads on light and dark pages alike (the style's own palette is a light one).
Switch {
    id: control
    indicator: Rectangle {
        objectName: "kivoSwitchTrack"
        implicitWidth: 44
        implicitHeight: 26
        x: control.text ? control.leftPadding : control.leftPadding + (control.availableWidth - width) / 2
        y: control.topPadding + (control.availableHeight - height) / 2
        radius: height / 2
        color: control.checked ? KivoTheme.primary : KivoTheme.alternate
        opacity: control.enabled ? 1 : 0.5
        Rectangle {
            y: 3
            x: control.checked ? parent.width - width - 3 : 3
            width: 20
            height: 20
            radius: 10
            color: "#FFFFFF"
            border.width: control.visualFocus ? 2 : 0
            border.color: KivoTheme.primaryText
            Behavior on x {
                enabled: !ReduceMotion.enabled
                NumberAnimation { duration: 120 }
            }
        }
    }
}
