import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dovra

// Stand-ins for the sheets that other features own, until they come: the period kind
// sheet and the period pickers (a step back or forward). Each calls the page state as the real sheet would.
KivoSheet {
    id: sheet
    property string kind: "period"  // "period" or "picker"
    property TransactionWidgetState pageState

    readonly property var periodKinds: [
        {kind: PeriodKinds.Day, key: "0vbb9bdq"}, {kind: PeriodKinds.Week, key: "9ck5hbwe"}, // Day; Week
        {kind: PeriodKinds.Month, key: "qvoejvjw"}, {kind: PeriodKinds.Year, key: "jhc0l0m2"}, // Month; Year
        // All Time; Custom Range
        {kind: PeriodKinds.AllTime, key: "pvilj0u7"}, {kind: PeriodKinds.Custom, key: "h1xfcbek"}
    ]

    ColumnLayout {
        width: parent.width
        spacing: 8
        KivoText {
            visible: sheet.kind === "period"
            text: CatalogueText.get("mfrhxzhc", LocalizationsScope.languageCode) // Select time period
            textStyle: KivoTheme.titleMedium
        }
        Repeater {
            model: sheet.kind === "period" ? sheet.periodKinds : []
            delegate: FFButtonWidget {
                required property var modelData
                objectName: "periodKind_" + modelData.kind
                Layout.fillWidth: true
                text: CatalogueText.get(modelData.key, LocalizationsScope.languageCode)
                options.color: sheet.pageState && sheet.pageState.periodKind === modelData.kind ? KivoTheme.primary : KivoTheme.lightGrey
                options.textStyle: TextStyleHelper.override(KivoTheme.bodyLarge, {
                    color: sheet.pageState && sheet.pageState.periodKind === modelData.kind ? "white" : KivoTheme.primaryText})
                action: function () { sheet.pageState.choosePeriodKind(modelData.kind); sheet.close() }
            }
        }
        // The arrows keep their places whatever the label's width: repeated taps land.
        Item {
            visible: sheet.kind === "picker"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Math.min(320, parent.width)
            Layout.preferredHeight: 48
            KivoIconButton {
                id: previousButton
                objectName: "pickerPrevious"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                iconName: "chevron_left"
                action: function () { sheet.pageState._navigatePeriod(false) }
            }
            KivoText {
                objectName: "pickerLabel"
                anchors.left: previousButton.right
                anchors.right: nextButton.left
                anchors.verticalCenter: parent.verticalCenter
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                text: sheet.pageState ? sheet.pageState.periodValueText : ""
                textStyle: KivoTheme.titleMedium
            }
            KivoIconButton {
                id: nextButton
                objectName: "pickerNext"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                iconName: "chevron_right"
                action: function () { sheet.pageState._navigatePeriod(true) }
            }
        }
    }
}
