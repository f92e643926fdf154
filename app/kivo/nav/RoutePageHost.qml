import QtQuick
import Dovra

// One page of the router's stack: its content at most 640 wide on the theme's
// background, or the splash while the sign-in state is still loading.
Rectangle {
    id: host
    required property RoutePageEntry entry
    required property AppRouter router
    // The entry is gone for a moment while a replaced page is torn down.
    objectName: entry ? "routePage_" + entry.routeName : ""
    color: KivoTheme.primaryBackground
    // The page's own item, once loaded.
    readonly property Item page: content.item

    function load() {
        content.setSource(entry.componentUrl, entry.pageProperties)
    }

    Loader {
        id: content
        objectName: "routePageContent"
        width: Math.min(parent.width, 640)
        height: parent.height
        anchors.horizontalCenter: parent.horizontalCenter
        visible: !host.router.loading
        onLoaded: if (item.hasOwnProperty("routePage")) item.routePage = host.entry
    }

    Connections {
        target: host.entry
        function onPageChanged() { host.load() }
    }

    SplashView {
        anchors.fill: parent
        visible: host.router.loading
    }

    Component.onCompleted: load()
}
