import QtQuick
import Dovra

// The home page's place for captured payment notifications. Nothing is captured on this
// desktop, so it stays an empty box whatever the service holds.
Item {
    id: banner
    objectName: "capturedBanner"
    readonly property alias bannerState: captured
    implicitHeight: 0
    visible: false
    CapturedBannerState { id: captured }
}
