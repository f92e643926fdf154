import QtQuick
import Dovra

// The category trend as a bottom sheet. Each opening builds the chart afresh, on the
// period the app shows then; `chartCreated` lets the page hand it its loader first.
KivoSheet {
    id: sheet
    objectName: "categoryTrendSheet"
    signal chartCreated(CategoryTrendChartWidgetState chartState)
    readonly property var chartState: content.item ? content.item.chartState : null
    radius: 24
    topPadding: 12
    bottomPadding: 24

    Loader {
        id: content
        width: parent.width
        active: sheet.visible
        sourceComponent: CategoryTrendChartWidget {
            width: content.width
            Component.onCompleted: {
                sheet.chartCreated(chartState)
                chartState.start()
            }
        }
    }
}
