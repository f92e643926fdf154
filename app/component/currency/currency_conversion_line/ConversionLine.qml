import QtQuick
import Dovra

// Under an amount entered in another currency: the converted amount (when there is a
// rate), the rate used and, at the row's end, the underlined "Change rate" link.
Column {
    id: line
    objectName: "conversionLine"
    property string convertedText
    property string description
    property string linkText
    signal changeRateTapped()
    spacing: 2

    KivoText {
        objectName: "conversionAmount"
        visible: line.convertedText.length > 0
        width: parent.width
        text: line.convertedText
        textStyle: TextStyleHelper.override(KivoTheme.bodyLarge, {fontWeight: 600})
    }
    Item {
        width: parent.width
        height: Math.max(descriptionText.implicitHeight, link.implicitHeight + 8)
        KivoText {
            id: descriptionText
            objectName: "conversionDescription"
            anchors.left: parent.left
            anchors.right: link.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            wrapMode: Text.Wrap
            text: line.description
            textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {color: KivoTheme.secondaryText})
        }
        KivoText {
            id: link
            objectName: "changeRateLink"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: line.linkText
            font.underline: true
            textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {color: KivoTheme.primary, fontWeight: 600})
            // The whole link area reacts, a little beyond the words.
            MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: line.changeRateTapped() }
        }
    }
}
