import QtQuick
import QtQuick.Layouts
import Dovra

// A strip of three totals in one size group, laid out as the transactions tab lays
// out its totals: each text fills an equal share of the row.
Rectangle {
    id: root
    property var texts: ["-$1,234,567.89", "+$98,765,432.10", "=$97,530,864.21"]
    width: 390
    height: 60
    color: KivoTheme.primaryBackground

    AutoSizeGroup { id: totals }

    RowLayout {
        anchors.fill: parent
        anchors.margins: 8
        spacing: 8
        Repeater {
            model: root.texts
            delegate: RowLayout {
                required property string modelData
                required property int index
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                spacing: 2
                KivoIcon { name: "drag_handle"; size: 18 }
                AutoSizeText {
                    objectName: "stripText_" + index
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: modelData
                    textStyle: TextStyleHelper.override(KivoTheme.labelLarge, {fontWeight: 600})
                    minFontSize: 8
                    group: totals
                }
            }
        }
    }
}
