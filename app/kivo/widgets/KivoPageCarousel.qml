import QtQuick

// A horizontal carousel of full-width pages: swiped one page at a time, or moved by
// code with its own duration and curve. Only the pages in view are built, so a page's
// load animations play again each time it comes into view. `position` follows the
// scroll (1.5 is half-way between the second and third page), for indicators.
ListView {
    id: root
    property int pageCount: 0
    // The curve of moves made by code (default: the standard ease, cubic 0.25, 0.1, 0.25, 1).
    property var moveCurve: [0.25, 0.1, 0.25, 1.0, 1.0, 1.0]
    readonly property real position: width > 0 ? (contentX - originX) / width : 0
    readonly property int currentPage: Math.max(0, Math.min(pageCount - 1, Math.round(position)))
    // Moving, by the user's swipe or by code.
    readonly property bool inMotion: moving || mover.running

    // The carousel came to rest on a page (after a swipe or a move by code).
    signal pageSettled(int page)

    model: pageCount
    orientation: ListView.Horizontal
    snapMode: ListView.SnapOneItem
    boundsBehavior: Flickable.StopAtBounds
    cacheBuffer: 0
    clip: true
    interactive: !mover.running

    function animateToPage(page, durationMs) {
        const target = Math.max(0, Math.min(pageCount - 1, page))
        mover.stop()
        mover.from = contentX
        mover.to = originX + target * width
        mover.duration = durationMs
        mover.start()
    }

    NumberAnimation {
        id: mover
        target: root
        property: "contentX"
        easing.type: Easing.BezierSpline
        easing.bezierCurve: root.moveCurve
        onFinished: root.pageSettled(root.currentPage)
    }

    onMovementEnded: pageSettled(currentPage)
}
