import QtQuick
import Dovra

// Draws its content in the state of an animation's effects. A page-load animation
// plays when the control is first shown (and repeats with `loop`); an action
// animation follows its controller once triggered, or from the start with
// applyBeginState, and shows the content unanimated otherwise. A shimmer effect draws
// its highlight across the content, inside corners rounded by `shimmerRadius` (the
// content's own, for a rounded card).
Item {
    id: root
    property AnimationInfo info: AnimationInfo {}
    property bool hasBeenTriggered: false
    property real shimmerRadius: 0
    default property alias content: holder.data

    readonly property bool pageLoad: info !== null && info.playsOnPageLoad
    readonly property bool active: info !== null && (pageLoad || hasBeenTriggered || info.applyBeginState)
    readonly property KivoAnimationController controller: info ? info.ensureController() : null
    readonly property animationFrame frame: info.frameAt(active && controller ? controller.value : 1)

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    Component.onCompleted: if (pageLoad && controller) controller.forward(0, info.loop)

    Item {
        id: holder
        width: root.width
        height: root.height
        visible: !root.active || root.frame.visible
        opacity: root.active ? root.frame.opacity : 1
        transform: [
            Translate {
                x: root.active ? root.frame.offsetX + root.frame.slideX * holder.width : 0
                y: root.active ? root.frame.offsetY + root.frame.slideY * holder.height : 0
            },
            Scale {
                origin.x: holder.width / 2; origin.y: holder.height / 2
                xScale: root.active ? root.frame.scaleX : 1
                yScale: root.active ? root.frame.scaleY : 1
            },
            Rotation {
                origin.x: holder.width / 2; origin.y: holder.height / 2
                axis { x: 1; y: 0; z: 0 }
                angle: root.active ? root.frame.tiltXDegrees + root.frame.flipDegrees : 0
            },
            Rotation {
                origin.x: holder.width / 2; origin.y: holder.height / 2
                axis { x: 0; y: 1; z: 0 }
                angle: root.active ? root.frame.tiltYDegrees : 0
            }
        ]
    }

    // A shimmer effect's highlight, over the content.
    Loader {
        anchors.fill: holder
        active: root.active && root.frame.shimmer >= 0
        sourceComponent: KivoShimmerBand {
            progress: root.frame.shimmer
            color: root.frame.shimmerColor
            radius: root.shimmerRadius
        }
    }
}
