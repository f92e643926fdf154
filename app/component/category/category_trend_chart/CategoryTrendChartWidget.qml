import QtQuick
import QtQuick.Layouts
import Dovra

// The trend sheet's content: title, range segments, the header with its chevrons, the
// monthly average and the bars. Behaviour lives in CategoryTrendChartWidgetState.
ColumnLayout {
    id: trend
    objectName: "categoryTrendChart"
    readonly property alias chartState: chartState
    spacing: 12

    CategoryTrendChartWidgetState { id: chartState }

    Rectangle {
        Layout.alignment: Qt.AlignHCenter
        width: 40; height: 4; radius: 2
        color: KivoTheme.alternate
    }
    KivoText {
        objectName: "trendTitle"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: chartState.titleText
        textStyle: KivoTheme.titleMedium
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        Repeater {
            model: chartState.rangeTexts
            delegate: Rectangle {
                id: segment
                required property string modelData
                required property int index
                readonly property bool chosen: chartState.range === index
                objectName: "trendRange_" + index
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                height: 40
                radius: 12
                color: chosen ? KivoTheme.primary : KivoTheme.secondaryBackground
                border.width: chosen ? 0 : 1
                border.color: KivoTheme.alternate
                KivoText {
                    anchors.fill: parent
                    anchors.margins: 6
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: segment.modelData
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    textStyle: KivoTheme.bodyMedium
                    color: segment.chosen ? "white" : KivoTheme.primaryText
                }
                TapHandler { onTapped: chartState.setRange(segment.index) }
            }
        }
    }
    RowLayout {
        Layout.fillWidth: true
        KivoIconButton {
            objectName: "trendPrevious"
            iconName: "chevron_left"
            buttonSize: 36
            borderRadius: 18
            iconColor: KivoTheme.primaryText
            action: function () { chartState.step(-1) }
        }
        KivoText {
            objectName: "trendRangeLabel"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: chartState.rangeLabel
            textStyle: KivoTheme.titleSmall
        }
        KivoIconButton {
            objectName: "trendNext"
            iconName: "chevron_right"
            buttonSize: 36
            borderRadius: 18
            enabled: chartState.canGoNext
            iconColor: chartState.canGoNext ? KivoTheme.primaryText : KivoTheme.alternate
            action: function () { chartState.step(1) }
        }
    }
    RowLayout {
        objectName: "trendAverage"
        Layout.fillWidth: true
        visible: chartState.hasResult && chartState.hasAverage
        KivoText {
            Layout.fillWidth: true
            text: chartState.averageLabel
            textStyle: KivoTheme.bodySmall
            maximumLineCount: 1
            elide: Text.ElideRight
        }
        KivoText {
            objectName: "trendAverageAmount"
            text: chartState.averageText
            textStyle: KivoTheme.bodyMedium
            font.weight: Font.DemiBold
            font.pixelSize: KivoTheme.bodyMedium.fontSize
        }
    }
    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: 180
        KivoBarChart {
            id: bars
            objectName: "trendBars"
            anchors.fill: parent
            visible: chartState.hasResult
            values: chartState.totals
            average: chartState.average
            labels: chartState.monthLabels
            emphasised: chartState.pageMonths
            barColor: chartState.income ? KivoTheme.success : KivoTheme.error
            lineColor: KivoTheme.secondaryText
            labelColor: KivoTheme.labelSmall.color
            labelFont: KivoTheme.labelSmall.font
            emphasisColor: KivoTheme.primaryText
            onBarTapped: (index) => chartState.toggleBar(index)
        }
        Rectangle {
            id: tooltip
            objectName: "trendTooltip"
            readonly property point anchor: bars.barTops[chartState.selectedBar] ?? Qt.point(0, 0)
            visible: bars.visible && chartState.selectedBar >= 0
            width: tooltipText.implicitWidth + 16
            height: tooltipText.implicitHeight + 8
            radius: 8
            color: KivoTheme.primaryText
            // Kept inside the chart: above the bar, pushed in at the edges.
            x: Math.max(0, Math.min(parent.width - width, anchor.x - width / 2))
            y: Math.max(0, anchor.y - height - 6)
            KivoText {
                id: tooltipText
                objectName: "trendTooltipText"
                anchors.centerIn: parent
                text: chartState.selectedBarText
                textStyle: KivoTheme.bodySmall
                font.weight: Font.DemiBold
                font.pixelSize: KivoTheme.bodySmall.fontSize
                color: KivoTheme.secondaryBackground
            }
        }
    }
}
