import QtQuick
import QtQuick.Shapes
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

    Shape {
        anchors.fill: parent
        ShapePath {
            strokeWidth: -1
            fillGradient: LinearGradient {
                x1: 0; y1: 0; x2: icon.diameter; y2: icon.diameter
                GradientStop { position: 0; color: KivoTheme.primary300 }
                GradientStop { position: 1; color: KivoTheme.secondaryBackground }
            }
            PathAngleArc {
                centerX: icon.diameter / 2; centerY: icon.diameter / 2
                radiusX: icon.diameter / 2; radiusY: icon.diameter / 2
                startAngle: 0; sweepAngle: 360
            }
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
