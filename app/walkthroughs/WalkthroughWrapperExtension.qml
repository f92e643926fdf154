import QtQuick
import Dovra

// Put inside a control to make it the target that `key` names while it exists, so
// that a coach-mark walkthrough can find it.
Item {
    id: target
    property CoachMarkTargetKey key
    visible: false
    Component.onCompleted: if (key) key.attach(target.parent)
    Component.onDestruction: if (key) key.detach(target.parent)
    onKeyChanged: if (key) key.attach(target.parent)
}
