import QtQuick
import Dovra

// One line of text that shrinks in steps of 1 down to `minFontSize` to fit its width,
// then is cut with an ellipsis. Members of one `group` all show at the smallest size.
Text {
    id: label
    property kivoTextStyle textStyle: KivoTheme.bodyMedium
    property int minFontSize: 12
    property AutoSizeGroup group: null

    readonly property int fittingSize: TextFit.fittingPixelSize(text, textStyle.font, width, minFontSize)

    font.family: textStyle.font.family
    font.weight: textStyle.font.weight
    font.italic: textStyle.font.italic
    font.letterSpacing: textStyle.font.letterSpacing
    font.pixelSize: group && group.pixelSize > 0 ? group.pixelSize : fittingSize
    color: textStyle.color
    maximumLineCount: 1
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter

    onFittingSizeChanged: if (group) group.report(label, fittingSize)
    Component.onCompleted: if (group) group.report(label, fittingSize)
}
