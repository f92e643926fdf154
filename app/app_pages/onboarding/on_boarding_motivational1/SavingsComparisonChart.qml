import QtQuick
import Dovra

// The chart of monthly savings over 90 days with and without the app: the curves grow,
// then three labels fade in over them. Behaviour lives in SavingsComparisonChartState.
Item {
    id: chart
    objectName: "savingsComparisonChart"
    readonly property alias chartState: run
    readonly property color withColor: "#24D17E"
    implicitHeight: 360

    SavingsComparisonChartState { id: run }
    onVisibleChanged: if (!visible) run.hidden()
    // The wait starts with the chart's first frame.
    Connections {
        target: chart.Window.window
        enabled: !run.started
        function onFrameSwapped() { run.firstFrameShown() }
    }

    function label(key) { return CatalogueText.get(key, LocalizationsScope.languageCode) }
    readonly property var axisTickStyle: TextStyleHelper.override(KivoTheme.labelMedium,
                                                                  {fontWeight: 600, color: KivoTheme.primaryText})

    CurvesPainter {
        objectName: "curvesPainter"
        anchors.fill: parent
        progress: run.curveProgress
        withColor: chart.withColor
        withoutColor: Qt.rgba(KivoTheme.secondaryText.r, KivoTheme.secondaryText.g, KivoTheme.secondaryText.b, 0.45)
        axisColor: KivoTheme.alternate
    }

    KivoText {
        x: 8; y: 4
        text: chart.label("svgchrt1") // Monthly savings
        textStyle: TextStyleHelper.override(KivoTheme.titleMedium, {fontWeight: 700, color: KivoTheme.primaryText})
    }
    KivoText {
        objectName: "moreSavingsLabel"
        // Alignment x 0.1, y -0.35 of the box.
        x: (chart.width - width) * (1 + 0.1) / 2
        y: (chart.height - height) * (1 - 0.35) / 2
        horizontalAlignment: Text.AlignHCenter
        opacity: run.labelOpacity
        text: chart.label("svgchrt2") // 2.5x More Savings
        textStyle: TextStyleHelper.override(KivoTheme.headlineMedium, {fontWeight: 800, color: KivoTheme.primaryText})
    }
    KivoText {
        x: chart.width * 0.44 - width
        y: chart.height * 0.66
        horizontalAlignment: Text.AlignHCenter
        opacity: run.labelOpacity
        text: chart.label("svgchrt3") // With Dovra
        textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {fontWeight: 700, color: chart.withColor})
    }
    KivoText {
        x: (chart.width - width) * (1 + 0.55) / 2
        y: (chart.height - height) * (1 + 0.76) / 2
        horizontalAlignment: Text.AlignHCenter
        opacity: run.labelOpacity
        text: chart.label("svgchrt4") // Without Dovra
        textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {fontWeight: 600, color: KivoTheme.secondaryText})
    }
    KivoText {
        x: 8
        anchors.bottom: parent.bottom
        text: chart.label("svgchrt5") // Day 0
        textStyle: chart.axisTickStyle
    }
    KivoText {
        anchors { right: parent.right; rightMargin: 8; bottom: parent.bottom }
        text: chart.label("svgchrt6") // Day 90
        textStyle: chart.axisTickStyle
    }
}
