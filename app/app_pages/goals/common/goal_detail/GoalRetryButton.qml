import QtQuick
import Dovra

// The retry under a goal page's error, centred and as wide as its text needs (never
// narrower than the design's).
FFButtonWidget {
    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    width: Math.max(160, implicitWidth)
    options.paddingHorizontal: 20
    options.height: 40
    options.borderRadius: 16
}
