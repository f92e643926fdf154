import QtQuick
import QtQuick.Layouts
import Dovra

// One card row of the wallet settings: icon, title with an optional subtitle, a check
// mark when `isOn`, and an optional trailing item; a tap anywhere runs `tapped`.
Rectangle {
    id: row
    property string iconName
    property string title
    property string subtitle
    property bool isOn: false
    default property alias trailing: trailingSlot.data
    signal tapped()

    implicitHeight: Math.max(56, content.implicitHeight + 24)
    radius: 14
    color: KivoTheme.secondaryBackground
    border.width: 1
    border.color: KivoTheme.alternate

    MouseArea {
        anchors.fill: parent
        onClicked: row.tapped()
    }
    RowLayout {
        id: content
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        spacing: 12
        KivoIcon { name: row.iconName; size: 22; color: KivoTheme.primaryText }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            KivoText {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: row.title
                textStyle: KivoTheme.bodyLarge
            }
            KivoText {
                Layout.fillWidth: true
                visible: row.subtitle.length > 0
                wrapMode: Text.Wrap
                text: row.subtitle
                textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {color: KivoTheme.secondaryText})
            }
        }
        KivoIcon {
            objectName: row.objectName + "_check"
            visible: row.isOn
            name: "check_circle"
            size: 20
            color: KivoTheme.success
        }
        Item {
            id: trailingSlot
            implicitWidth: childrenRect.width
            implicitHeight: childrenRect.height
            Layout.preferredWidth: childrenRect.width
            Layout.preferredHeight: childrenRect.height
        }
    }
}
