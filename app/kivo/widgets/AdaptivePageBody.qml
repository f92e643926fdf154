import QtQuick

// The scrollable body of a form page: the content is at least as tall as the view,
// so flexible gaps fill a short page, and it scrolls when taller (keyboard open).
Flickable {
    id: root
    default property alias content: body.data
    contentWidth: width
    contentHeight: body.height
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    Item {
        id: body
        objectName: "adaptivePageBodyContent"
        width: root.width
        height: Math.max(root.height, childrenRect.height)
    }
}
