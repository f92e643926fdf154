import QtQuick
import Dovra

// A whole area that is one target: a tap, or Space or Enter while it has the keyboard
// focus (reached by Tab), runs `activated`. It draws no ripple or highlight of its own;
// its content shows the focus through `activeFocus`.
Item {
    id: root
    signal activated()
    activeFocusOnTab: true
    Accessible.role: Accessible.Button

    TapHandler {
        onTapped: root.activated()
    }
    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            root.activated()
            event.accepted = true
        }
    }
}
