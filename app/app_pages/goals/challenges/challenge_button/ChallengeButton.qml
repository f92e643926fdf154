import QtQuick
import Dovra

// A challenge page's wide button: white text on the primary colour unless the page
// gives its own.
FFButtonWidget {
    width: parent ? parent.width : 0
    options.width: width
    options.height: 48
    options.borderRadius: 16
    options.color: KivoTheme.primary
    options.textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {color: "white"})
}
