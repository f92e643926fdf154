import QtQuick
import QtQuick.Layouts
import Dovra

// The spending trend page: the type chips, the period kind and the period, and the
// chart of the kind. Behaviour lives in LineChartWidgetState.
Item {
    id: page
    objectName: "lineChartPage"
    property RoutePageEntry routePage
    readonly property alias pageState: chart
    readonly property alias kindSheet: kindSheet
    readonly property string lang: LocalizationsScope.languageCode

    LineChartWidgetState { id: chart }

    Rectangle {
        anchors.fill: parent
        color: KivoTheme.primaryBackground
        TapHandler { onTapped: page.forceActiveFocus() }
    }
    OfflineFeatureMessageWidget {
        objectName: "lineChartOffline"
        anchors.fill: parent
        visible: chart.stage === LineChartWidgetState.Offline
        onBackRequested: chart.close()
    }
    BackendQueryLoadingWidget {
        objectName: "lineChartLoading"
        anchors.centerIn: parent
        visible: chart.stage === LineChartWidgetState.Loading
    }

    Flickable {
        id: scroller
        objectName: "lineChartContent"
        anchors.fill: parent
        visible: chart.stage === LineChartWidgetState.Content
        contentHeight: body.implicitHeight + 32
        clip: true

        ColumnLayout {
            id: body
            x: 16
            y: 16
            width: scroller.width - 32
            spacing: 16

            RowLayout {
                Layout.fillWidth: true
                KivoText {
                    Layout.fillWidth: true
                    text: CatalogueText.get("keifvce3", page.lang) // Spending trend
                    textStyle: KivoTheme.headlineSmall
                    font.weight: Font.DemiBold
                    font.pixelSize: KivoTheme.headlineSmall.fontSize
                }
                KivoIconButton {
                    objectName: "lineChartClose"
                    iconName: "close"
                    buttonSize: 40
                    borderRadius: 20
                    fillColor: KivoTheme.secondaryBackground
                    action: function () { chart.close() }
                }
            }
            Row {
                Layout.alignment: Qt.AlignHCenter
                spacing: 8
                Repeater {
                    model: [
                        {name: "lineChartExpense", key: "u4s55s6l", type: "Expense"}, // Expense
                        {name: "lineChartIncome", key: "xuejejbi", type: "Income"} // Income
                    ]
                    delegate: Rectangle {
                        id: typeChip
                        required property var modelData
                        readonly property bool chosen: chart.chartType === modelData.type
                        objectName: modelData.name
                        width: chipText.implicitWidth + 32
                        height: 36
                        radius: 18
                        color: chosen ? KivoTheme.primary : KivoTheme.alternate
                        KivoText {
                            id: chipText
                            anchors.centerIn: parent
                            text: CatalogueText.get(typeChip.modelData.key, page.lang)
                            textStyle: KivoTheme.bodyMedium
                            color: typeChip.chosen ? KivoTheme.secondaryBackground : KivoTheme.primaryText
                        }
                        TapHandler { onTapped: chart.setChartType(typeChip.modelData.type) }
                    }
                }
            }
            Rectangle {
                objectName: "lineChartKind"
                readonly property var kind: chart.periodState === 2 ? {key: "c31s3t52", icon: "date_range"} // Week
                                          : chart.periodState === 4 ? {key: "7asxkcvl", icon: "calendar_today"} // Year
                                                                    : {key: "o44c9nbh", icon: "calendar_month"} // Month
                Layout.fillWidth: true
                height: 48
                radius: 12
                color: KivoTheme.secondaryBackground
                border.width: 1
                border.color: KivoTheme.alternate
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 12
                    anchors.rightMargin: 8
                    spacing: 8
                    KivoIcon { name: parent.parent.kind.icon; size: 22; color: KivoTheme.primaryText }
                    KivoText {
                        objectName: "lineChartKindLabel"
                        Layout.fillWidth: true
                        text: CatalogueText.get(parent.parent.kind.key, page.lang)
                        textStyle: KivoTheme.bodyLarge
                    }
                    KivoIcon { name: "arrow_drop_down"; size: 24; color: KivoTheme.secondaryText }
                }
                TapHandler { onTapped: kindSheet.open() }
            }
            Item {
                objectName: "lineChartPeriod"
                Layout.fillWidth: true
                height: 32
                Row {
                    anchors.centerIn: parent
                    spacing: 2
                    KivoText {
                        objectName: "lineChartPeriodText"
                        anchors.verticalCenter: parent.verticalCenter
                        text: chart.periodText
                        textStyle: KivoTheme.titleMedium
                    }
                    KivoIcon { anchors.verticalCenter: parent.verticalCenter; name: "arrow_drop_down"; size: 24; color: KivoTheme.primaryText }
                }
                TapHandler { onTapped: chart.openPeriodPicker() }
            }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 300 + 24
                radius: 20
                color: KivoTheme.secondaryBackground
                border.width: 1
                border.color: KivoTheme.alternate
                TrendLineChart {
                    objectName: "lineChartChart"
                    x: 12
                    y: 12
                    width: parent.width - 24
                    height: 300
                    kind: chart.periodState
                    dates: chart.dates
                    values: chart.values
                    currencySymbol: chart.currencySymbol
                    shortForm: chart.shortForm
                    dotSeparator: chart.dotSeparator
                    currencyAfter: chart.currencyAfter
                    locale: page.lang
                }
            }
        }
    }

    LineChartStateSelectionWidget {
        id: kindSheet
        periodState: chart.periodState
        onStateSelected: (kind) => chart.setPeriodState(kind)
        onClosed: chart.rebuild()
    }
    Keys.onEscapePressed: chart.close()
    Component.onCompleted: Qt.callLater(chart.start)
}
