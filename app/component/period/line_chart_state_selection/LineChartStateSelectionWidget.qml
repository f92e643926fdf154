import QtQuick
import QtQuick.Layouts
import Dovra

// "Select time period" for the line chart: week, month or year. A tap marks the tile,
// hands its kind to the page and closes; a tap outside closes with no choice.
KivoSheet {
    id: sheet
    objectName: "lineChartStateSheet"
    property int periodState: 3
    readonly property alias model: model
    signal stateSelected(int kind)
    radius: 24
    topPadding: 12
    bottomPadding: 24

    LineChartStateSelectionModel { id: model }
    onOpened: model.selectedState = sheet.periodState
    onClosed: model.selectedState = 1

    readonly property var kinds: [
        {kind: 2, key: "cadtpuz0", icon: "date_range"}, // Week
        {kind: 3, key: "gbckbxt5", icon: "calendar_month"}, // Month
        {kind: 4, key: "1d2iuz6w", icon: "calendar_today"} // Year
    ]

    ColumnLayout {
        width: parent.width
        spacing: 12
        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            width: 40; height: 4; radius: 2
            color: KivoTheme.alternate
        }
        KivoText {
            objectName: "lineChartStateTitle"
            text: CatalogueText.get("pxj0gdm6", LocalizationsScope.languageCode) // Select time period
            textStyle: KivoTheme.headlineSmall
        }
        Repeater {
            model: sheet.kinds
            delegate: Rectangle {
                id: tile
                required property var modelData
                readonly property bool chosen: model.selectedState === modelData.kind
                objectName: "lineChartState_" + modelData.kind
                Layout.fillWidth: true
                height: 56
                radius: 16
                border.width: 1
                color: chosen ? KivoTheme.primary100 : KivoTheme.secondaryBackground
                border.color: chosen ? KivoTheme.primary300 : KivoTheme.alternate
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 16
                    anchors.rightMargin: 16
                    spacing: 12
                    KivoIcon { name: tile.modelData.icon; size: 24; color: KivoTheme.primaryText }
                    KivoText {
                        Layout.fillWidth: true
                        text: CatalogueText.get(tile.modelData.key, LocalizationsScope.languageCode)
                        textStyle: KivoTheme.bodyLarge
                        color: KivoTheme.primaryText
                    }
                }
                TapHandler {
                    onTapped: {
                        model.selectedState = tile.modelData.kind
                        sheet.stateSelected(tile.modelData.kind)
                        sheet.close()
                    }
                }
            }
        }
    }
}
