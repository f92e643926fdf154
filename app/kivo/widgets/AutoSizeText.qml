import QtQuick
import Dovra

// One line of text that shrinks in steps of 1 down to `minFontSize` to fit its width,
// then is cut with an ellipsis. Members of one `group` all show at the smallest size.
// Its own size never follows the shrunk text: the implicit size is the text's at full
// size, so a width taken from it or given by a layout settles in one pass.
Item {
    id: root
    property alias text: label.text
    property kivoTextStyle textStyle: KivoTheme.bodyMedium
    property int minFontSize: 12
    property AutoSizeGroup group: null
    property alias color: label.color
    property alias horizontalAlignment: label.horizontalAlignment
    property alias leftPadding: label.leftPadding
    property alias rightPadding: label.rightPadding
    readonly property alias font: label.font
    readonly property alias truncated: label.truncated

    readonly property int fittingSize: TextFit.fittingPixelSize(text, textStyle.font,
                                                                width - leftPadding - rightPadding, minFontSize)

    implicitWidth: Math.ceil(TextFit.textWidth(text, textStyle.font)) + leftPadding + rightPadding
    implicitHeight: Math.ceil(fullSize.height)

    FontMetrics { id: fullSize; font: root.textStyle.font }

    Text {
        id: label
        anchors.fill: parent
        font.family: root.textStyle.font.family
        font.weight: root.textStyle.font.weight
        font.italic: root.textStyle.font.italic
        font.letterSpacing: root.textStyle.font.letterSpacing
        // In a group the size comes from the group alone: reading the own fitting size
        // here would report it to the group from inside this very binding.
        font.pixelSize: root.group ? (root.group.pixelSize > 0 ? root.group.pixelSize : root.textStyle.font.pixelSize)
                                   : root.fittingSize
        color: root.textStyle.color
        maximumLineCount: 1
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }

    onFittingSizeChanged: if (group) group.report(root, fittingSize)
    Component.onCompleted: if (group) group.report(root, fittingSize)
}
