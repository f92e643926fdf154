import QtQuick
import QtQuick.Layouts
import Dovra

// The "Select time period" sheet: six cards in two rows; a tap stores the kind and
// closes the sheet. The page that opened it draws itself again on `closed`.
KivoSheet {
    id: sheet
    objectName: "homePageStateSelectionSheet"
    radius: 24
    topPadding: 12
    bottomPadding: 24

    HomePageStateSelectionWidgetState { id: selection }

    readonly property var periods: [
        {kind: PeriodKinds.Day, key: "0vbb9bdq", icon: "today"}, // Day
        {kind: PeriodKinds.Week, key: "9ck5hbwe", icon: "date_range"}, // Week
        {kind: PeriodKinds.Month, key: "qvoejvjw", icon: "calendar_month"}, // Month
        {kind: PeriodKinds.Year, key: "jhc0l0m2", icon: "calendar_today"}, // Year
        {kind: PeriodKinds.AllTime, key: "pvilj0u7", icon: "all_inclusive"}, // All Time
        {kind: PeriodKinds.Custom, key: "h1xfcbek", icon: "edit_calendar"} // Custom Range
    ]

    component PeriodOptionCard: Rectangle {
        id: card
        property string label
        property string icon
        property bool selected
        signal tapped()
        implicitHeight: cardColumn.implicitHeight + 32
        radius: 16
        border.width: 1
        color: selected ? KivoTheme.primary100 : KivoTheme.secondaryBackground
        border.color: selected ? KivoTheme.primary300 : KivoTheme.alternate
        ColumnLayout {
            id: cardColumn
            anchors.centerIn: parent
            width: parent.width - 8
            spacing: 6
            KivoIcon {
                Layout.alignment: Qt.AlignHCenter
                name: card.icon
                size: 24
                color: card.selected ? KivoTheme.primary : KivoTheme.secondaryText
            }
            KivoText {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                // "Rango personalizado" and the like take two lines rather than being cut.
                wrapMode: Text.WordWrap
                elide: Text.ElideRight
                maximumLineCount: 2
                text: card.label
                textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {
                    fontSize: 14, fontWeight: card.selected ? 600 : 500, color: KivoTheme.primaryText})
            }
        }
        MouseArea { anchors.fill: parent; onClicked: card.tapped() }
    }

    ColumnLayout {
        width: parent.width
        spacing: 12
        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            width: 40; height: 4; radius: 2
            color: KivoTheme.alternate
        }
        KivoText {
            objectName: "periodSheetTitle"
            text: CatalogueText.get("mfrhxzhc", LocalizationsScope.languageCode) // Select time period
            textStyle: KivoTheme.headlineSmall
        }
        GridLayout {
            Layout.fillWidth: true
            columns: 3
            rowSpacing: 12
            columnSpacing: 12
            Repeater {
                model: sheet.periods
                delegate: PeriodOptionCard {
                    required property var modelData
                    objectName: "periodOption_" + modelData.kind
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: 1
                    label: CatalogueText.get(modelData.key, LocalizationsScope.languageCode)
                    icon: modelData.icon
                    selected: selection.selectedKind === modelData.kind
                    onTapped: { selection.choose(modelData.kind); sheet.close() }
                }
            }
        }
    }
}
