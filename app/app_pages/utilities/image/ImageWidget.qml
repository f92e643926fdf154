import QtQuick
import Dovra

// The logo page: the app's logo at the top of an otherwise empty page, 200 points
// square with corners rounded by 8. A tap anywhere takes the keyboard focus away.
Item {
    id: page
    objectName: "imagePage"
    property RoutePageEntry routePage

    ImageWidgetState { id: imageState }

    Rectangle { anchors.fill: parent; color: KivoTheme.primaryBackground }
    TapHandler { onTapped: page.forceActiveFocus() }

    KivoRoundedImage {
        objectName: "logoImage"
        anchors { top: parent.top; topMargin: 16; horizontalCenter: parent.horizontalCenter }
        width: 200
        height: 200
        radius: 8
        source: "qrc:/qt/qml/Dovra/assets/images/Logo-transparent-1024x1024.png"
        image.sourceSize: Qt.size(600, 600)
    }
}
