import QtQuick

// An indeterminate circular progress indicator: a three-quarter arc turning.
Item {
    id: spinner
    property color color: "white"
    property real strokeWidth: 2
    implicitWidth: 24
    implicitHeight: 24

    Canvas {
        id: arc
        anchors.fill: parent
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            ctx.strokeStyle = spinner.color
            ctx.lineWidth = spinner.strokeWidth
            ctx.lineCap = "round"
            const r = Math.min(width, height) / 2 - spinner.strokeWidth
            ctx.beginPath()
            ctx.arc(width / 2, height / 2, Math.max(r, 0), 0, Math.PI * 1.5)
            ctx.stroke()
        }
        RotationAnimator on rotation {
            from: 0; to: 360; duration: 1000
            loops: Animation.Infinite
            running: spinner.visible
        }
    }
    onColorChanged: arc.requestPaint()
}
