import QtQuick
import Dovra

// The look of a text button. `width` below 0 means the width the parent gives; a
// transparent `disabledColor`/`disabledTextColor` means none (the normal colours then).
QtObject {
    property kivoTextStyle textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {color: "white"})
    property real elevation: 0
    property real height: 40
    property real width: -1
    property real paddingHorizontal: 0
    property real paddingVertical: 0
    property color color: KivoTheme.primary
    property color disabledColor: "transparent"
    property color disabledTextColor: "transparent"
    property bool iconAtEnd: false
    property real iconPadding: 0
    property real borderRadius: 8
    property color borderColor: "transparent"
    property real borderWidth: 0
}
