import QtQuick
import QtQuick.Controls
import Dovra

// Shows the router's page stack. On every change the view keeps the pages both
// stacks share, pops the rest and pushes the new ones; the last page enters with its
// own transition (or the standard one).
StackView {
    id: view
    objectName: "routerStackView"
    required property AppRouter router
    property var shownEntries: []

    Component {
        id: hostComponent
        RoutePageHost {}
    }

    // Entering transitions by kind; leaving (back) takes 300 ms.
    readonly property int leaveDuration: 300
    property string enterKind: ""
    property int enterDuration: 300

    function slideFrom(kind, w, h) {
        switch (kind) {
        case "rightToLeft": return Qt.point(w, 0)
        case "leftToRight": return Qt.point(-w, 0)
        case "topToBottom": return Qt.point(0, -h)
        case "bottomToTop": return Qt.point(0, h)
        }
        return Qt.point(0, 0)
    }

    pushEnter: Transition {
        ParallelAnimation {
            NumberAnimation {
                property: "opacity"; from: view.enterKind === "fade" || view.enterKind === "" ? 0 : 1; to: 1
                duration: view.enterDuration
            }
            NumberAnimation {
                property: "x"; from: view.slideFrom(view.enterKind, view.width, view.height).x; to: 0
                duration: view.enterDuration; easing.type: Easing.OutCubic
            }
            NumberAnimation {
                property: "y"; from: view.slideFrom(view.enterKind, view.width, view.height).y; to: 0
                duration: view.enterDuration; easing.type: Easing.OutCubic
            }
        }
    }
    pushExit: Transition { PauseAnimation { duration: view.enterDuration } }
    replaceEnter: pushEnter
    replaceExit: pushExit
    popEnter: Transition { PauseAnimation { duration: view.leaveDuration } }
    popExit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: view.leaveDuration }
    }

    // StackView takes several pages as [component, properties, component, ...].
    function hostsFor(entries) {
        let items = []
        for (const entry of entries)
            items.push(hostComponent, { entry: entry, router: view.router })
        return items
    }

    function sync(animated) {
        const pages = view.router ? view.router.pages : []
        let common = 0
        while (common < shownEntries.length && common < pages.length && shownEntries[common] === pages[common])
            common++
        const pushing = pages.slice(common)
        const last = pages.length > 0 ? pages[pages.length - 1] : null
        // A page without a transition of its own enters the standard way: a slide from the right.
        enterKind = last && last.hasTransition ? last.transitionType : "rightToLeft"
        enterDuration = last && last.hasTransition ? last.transitionDuration : 300
        const operation = animated ? StackView.PushTransition : StackView.Immediate
        if (common === 0) {
            if (pushing.length === 0)
                view.clear()
            else
                view.replace(null, hostsFor(pushing), animated ? StackView.ReplaceTransition : StackView.Immediate)
        } else {
            if (shownEntries.length > common)
                view.pop(view.get(common - 1), pushing.length > 0 || !animated ? StackView.Immediate
                                                                                : StackView.PopTransition)
            if (pushing.length > 0)
                view.push(hostsFor(pushing), operation)
        }
        shownEntries = pages.slice()
    }

    // Escape, the Back key and the mouse's back button pop the router. Keys reach the
    // view from the focused item of the page, so a field or an open popup that handles
    // the key itself keeps it. A page that is left only by its own answer says so with
    // `blocksBack: true`; the page under it is not reached by going back either.
    function goBack() {
        if (!view.router || !view.router.canPop() || view.popupOpen() || view.topBlocksBack()) return false
        view.router.pop()
        return true
    }
    function topBlocksBack() {
        const page = view.currentItem ? view.currentItem.page : null
        return !!page && page.blocksBack === true
    }
    // An open popup (a dialog, a sheet) is closed by its own means, never by leaving
    // the page under it.
    function popupOpen() {
        const overlay = Overlay.overlay
        if (!overlay) return false
        for (let i = 0; i < overlay.children.length; ++i) {
            if (overlay.children[i].visible) return true
        }
        return false
    }
    focus: true
    Keys.onPressed: (event) => {
        if ((event.key === Qt.Key_Escape || event.key === Qt.Key_Back) && view.goBack())
            event.accepted = true
    }
    TapHandler {
        acceptedButtons: Qt.BackButton
        onTapped: view.goBack()
    }

    Connections {
        target: view.router
        function onStackChanged() { view.sync(true) }
    }

    Component.onCompleted: {
        sync(false)
        router.attachView()
    }
}
