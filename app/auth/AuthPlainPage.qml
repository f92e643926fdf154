import QtQuick
import Dovra

// The frame of the password pages: a back button, a title and a subtitle over the
// page's fields. A tap outside a field takes the focus away.
Rectangle {
    id: root
    property string title
    property string subtitle
    property var backAction: null
    default property alias content: fields.data
    color: KivoTheme.primaryBackground

    MouseArea {
        anchors.fill: parent
        onClicked: root.forceActiveFocus()
    }

    AdaptivePageBody {
        anchors.fill: parent
        Column {
            width: Math.min(570, parent.width - 48)
            anchors.horizontalCenter: parent.horizontalCenter
            topPadding: 24
            spacing: 12

            KivoIconButton {
                objectName: "backButton"
                x: -8
                buttonSize: 40
                iconName: "chevron_left"
                iconSize: 30
                action: root.backAction
            }
            KivoText {
                width: parent.width
                wrapMode: Text.WordWrap
                text: root.title
                textStyle: TextStyleHelper.override(KivoTheme.headlineMedium, {fontWeight: 600})
            }
            KivoText {
                width: parent.width
                wrapMode: Text.WordWrap
                text: root.subtitle
                textStyle: KivoTheme.labelMedium
                color: KivoTheme.secondaryText
            }
            Column {
                id: fields
                width: parent.width
                topPadding: 12
                spacing: 16
            }
        }
    }
}
