import QtQuick
import Dovra

// A titled section that folds its content away: "Subcategories" with an arrow that
// points up while open. It starts open and keeps its state while it is shown.
Column {
    id: section
    objectName: "collapsibleSubcategories"
    property bool expanded: true
    property string title
    default property alias content: body.data

    spacing: 8

    Item {
        objectName: "subcategoriesToggle"
        width: parent.width
        height: 28
        KivoText {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            text: section.title
            textStyle: KivoTheme.titleSmall
            font.weight: Font.DemiBold
        }
        KivoIcon {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            name: "keyboard_arrow_down"
            size: 22
            color: KivoTheme.secondaryText
            rotation: section.expanded ? 180 : 0
            Behavior on rotation { NumberAnimation { duration: 200 } }
        }
        TapHandler { onTapped: section.expanded = !section.expanded }
    }
    Item {
        width: parent.width
        height: section.expanded ? body.height : 0
        clip: true
        Behavior on height { NumberAnimation { duration: 200; easing.type: Easing.InOutQuad } }
        Item {
            id: body
            width: parent.width
            height: childrenRect.height
        }
    }
}
