import QtQuick

// One widget drawn from its scene: the view named by `view` over the system background,
// given the scene's values.
Rectangle {
    id: root
    property string view
    property var model: ({})
    color: root.model.colors ? root.model.colors.background : "white"

    Loader {
        id: content
        anchors.fill: parent
        source: root.view ? Qt.resolvedUrl(root.view + ".qml") : ""
    }
    Binding {
        target: content.item
        property: "model"
        value: root.model
        when: content.status === Loader.Ready
    }
}
