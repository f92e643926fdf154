import QtQuick
import QtQuick.Shapes
import Dovra

// The paper receipt of the receipt slide: shop, two items and the total on a torn
// paper, tilted slightly anticlockwise.
Item {
    id: root
    property IntroSlidesState slides
    readonly property var texts: slides ? slides.texts : ({})
    readonly property real tilt: -0.03  // radians

    height: content.height + 24
    rotation: tilt * 180 / Math.PI

    Shape {
        anchors.fill: parent
        ShapePath {
            fillColor: KivoTheme.secondaryBackground
            strokeColor: KivoTheme.alternate
            strokeWidth: 1.5
            joinStyle: ShapePath.RoundJoin
            PathSvg { path: root.slides ? root.slides.receiptOutlinePath(root.width, root.height) : "" }
        }
    }

    // Inset past the teeth, so the text stays inside the torn outline.
    Column {
        id: content
        x: 10
        y: 12
        width: root.width - 20
        spacing: 5

        KivoText {
            objectName: "introReceiptShop"
            width: parent.width
            text: root.texts.shopName || ""
            textStyle: TextStyleHelper.override(KivoTheme.labelSmall, {
                fontSize: 10, fontWeight: 700, letterSpacing: 0.6, color: KivoTheme.primaryText})
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        IntroDashedRule { color: KivoTheme.alternate; slides: root.slides }
        Repeater {
            model: [[root.texts.receiptTissues, root.texts.tissuesAmount], [root.texts.milk, root.texts.milkAmount]]
            delegate: Row {
                required property var modelData
                width: content.width
                spacing: 4
                KivoText {
                    width: parent.width - price.width - 4
                    text: modelData[0] || ""
                    textStyle: TextStyleHelper.override(KivoTheme.labelSmall, {fontSize: 9, color: KivoTheme.primaryText})
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                KivoText {
                    id: price
                    text: modelData[1] || ""
                    textStyle: TextStyleHelper.override(KivoTheme.labelSmall, {fontSize: 9, color: KivoTheme.primaryText})
                    maximumLineCount: 1
                }
            }
        }
        IntroDashedRule { color: KivoTheme.alternate; slides: root.slides }
        Row {
            width: parent.width
            spacing: 4
            KivoText {
                width: parent.width - total.width - 4
                anchors.verticalCenter: parent.verticalCenter
                text: root.texts.receiptTotalLabel || ""
                textStyle: TextStyleHelper.override(KivoTheme.labelSmall, {
                    fontSize: 10, fontWeight: 700, letterSpacing: 0.4, color: KivoTheme.primaryText})
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            KivoText {
                id: total
                objectName: "introReceiptTotal"
                text: root.texts.receiptTotal || ""
                textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {fontWeight: 700, color: KivoTheme.primaryText})
                maximumLineCount: 1
            }
        }
    }
}
