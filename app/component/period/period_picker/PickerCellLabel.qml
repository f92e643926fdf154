import QtQuick
import Dovra

// A cell's text with the room for a dot under it, kept when there is no dot, so all
// labels line up.
Column {
    id: label
    property string text
    property bool dot: false
    property bool dimmed: false
    property bool emphasised: false
    spacing: 2
    KivoText {
        anchors.horizontalCenter: parent.horizontalCenter
        text: label.text
        maximumLineCount: 1
        textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {
            fontWeight: label.dot || label.emphasised ? 600 : 400,
            color: label.dimmed && !label.emphasised ? KivoTheme.secondaryText : KivoTheme.primaryText
        })
    }
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 4
        height: 4
        radius: 2
        color: label.dot ? KivoTheme.primaryText : "transparent"
    }
}
