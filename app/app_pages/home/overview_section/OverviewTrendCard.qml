import QtQuick
import QtQuick.Layouts
import Dovra

// The trend of the chosen type over the week's days, the month's days or the year's
// months.
Rectangle {
    id: card
    objectName: "overviewTrendCard"
    required property HomeOverviewState overview

    implicitHeight: column.implicitHeight + 24
    radius: 20
    color: KivoTheme.secondaryBackground
    border.width: 1
    border.color: KivoTheme.alternate

    ColumnLayout {
        id: column
        x: 12
        y: 12
        width: parent.width - 24
        spacing: 8
        KivoText {
            objectName: "overviewTrendTitle"
            Layout.alignment: Qt.AlignHCenter
            text: card.overview.trendTitle
            textStyle: KivoTheme.titleMedium
        }
        TrendLineChart {
            id: chart
            objectName: "overviewTrendChart"
            Layout.fillWidth: true
            Layout.preferredHeight: 300
            kind: card.overview.trendKind
            dates: card.overview.trendDates
            values: card.overview.trendValues
            currencySymbol: card.overview.displaySymbol
            shortForm: card.overview.shortForm
            dotSeparator: card.overview.dotSeparator
            currencyAfter: card.overview.currencyAfter
        }
    }
}
