import QtQuick
import Dovra

// A category's icon in a gradient circle: the built-in picture of its URL when there
// is one, else the picture at the URL through the shared image cache, else the
// outlined category symbol.
Item {
    id: icon
    property string iconImageUrl
    property real diameter: 50
    property real imageSize: 28
    property real symbolSize: 24

    readonly property string shownUrl: CategoryIconSource.effectiveUrl(iconImageUrl)
    readonly property string assetSource: CategoryIconSource.assetSource(iconImageUrl)
    readonly property bool useAsset: assetSource.length > 0 && assetImage.status !== Image.Error

    implicitWidth: diameter
    implicitHeight: diameter

    // A vertical gradient turned by 45 degrees: the circle runs from the top-left
    // corner to the bottom-right one.
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        rotation: -45
        gradient: Gradient {
            GradientStop { position: 0; color: KivoTheme.primary300 }
            GradientStop { position: 1; color: KivoTheme.secondaryBackground }
        }
    }

    Image {
        id: assetImage
        objectName: "categoryIconAsset"
        anchors.centerIn: parent
        width: icon.imageSize
        height: icon.imageSize
        sourceSize: Qt.size(64, 64)
        fillMode: Image.PreserveAspectFit
        source: icon.assetSource
        visible: icon.useAsset
    }

    CachedImageSource {
        id: cached
        url: icon.useAsset ? "" : icon.shownUrl
    }
    Image {
        id: networkImage
        objectName: "categoryIconNetwork"
        anchors.centerIn: parent
        width: icon.imageSize
        height: icon.imageSize
        fillMode: Image.PreserveAspectFit
        source: cached.localSource
        visible: !icon.useAsset
        opacity: status === Image.Ready ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 300 } }
    }
    KivoIcon {
        objectName: "categoryIconSymbol"
        anchors.centerIn: parent
        name: "category"
        size: icon.symbolSize
        color: KivoTheme.secondaryText
        visible: !icon.useAsset && (cached.failed || networkImage.status === Image.Error)
    }
}
