import QtQuick
import Dovra

// The custom range sheet's view: the two chosen days, the month to tap them on with the
// band between them, the error line, the quick ranges and Confirm. The left and right
// arrow keys page, Enter confirms.
PeriodPickerShell {
    id: view
    objectName: "selectDateRange"
    required property SelectDateRangeWidgetState viewState
    readonly property string lang: LocalizationsScope.languageCode
    title: CatalogueText.get("m8ewkxhw", lang)  // "Select range"
    focus: true
    Keys.onLeftPressed: viewState._page(-1)
    Keys.onRightPressed: viewState._page(1)
    Keys.onReturnPressed: confirmButton.tap()
    Keys.onEnterPressed: confirmButton.tap()
    onDismissed: AppPresenter.currentView.dismiss()

    // A chosen day under its label; its border marks the day the next tap sets.
    component DateSummaryBox: Rectangle {
        id: box
        property string label
        property string dateText
        property bool chosen: false
        property bool active: false
        height: boxColumn.implicitHeight + 16
        radius: AppRadius.mdAll
        color: "transparent"
        border.width: 1
        border.color: active ? KivoTheme.primary300 : KivoTheme.alternate
        Behavior on border.color { ColorAnimation { duration: 150 } }
        Column {
            id: boxColumn
            x: 10
            y: 8
            width: parent.width - 20
            spacing: 2
            KivoText { text: box.label; textStyle: KivoTheme.labelSmall }
            KivoText {
                objectName: "summaryDate"
                width: parent.width
                text: box.dateText
                maximumLineCount: 1
                elide: Text.ElideRight
                textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {
                    fontWeight: box.chosen ? 600 : 400,
                    color: box.chosen ? KivoTheme.primaryText : KivoTheme.secondaryText
                })
            }
        }
    }

    component QuickSelectChip: Rectangle {
        id: chip
        property string label
        property var action: null
        width: chipText.implicitWidth + 24
        height: 32
        radius: AppRadius.smAll
        color: KivoTheme.primaryBackground
        border.width: 1
        border.color: KivoTheme.alternate
        KivoText {
            id: chipText
            anchors.centerIn: parent
            text: chip.label
            textStyle: TextStyleHelper.override(KivoTheme.labelSmall, {fontWeight: 500})
        }
        MouseArea { anchors.fill: parent; onClicked: chip.action() }
    }

    // One day: the band's two halves behind, so the band runs from the middle of the
    // start cell to the middle of the end cell, and the circle of an edge in front.
    component RangeDayCell: Item {
        id: cell
        property var day
        readonly property string key: day.year + "_" + day.month + "_" + day.day
        readonly property var look: view.viewState.dayLooks[key] || ({})
        readonly property bool otherMonth: day.month !== view.viewState.shownMonth
        objectName: "rangeDay_" + key
        height: 40
        Row {
            anchors.verticalCenter: parent.verticalCenter
            Rectangle {
                objectName: "leftBand"
                width: cell.width / 2
                height: 36
                color: cell.look.leftBand ? KivoTheme.primary100 : "transparent"
            }
            Rectangle {
                objectName: "rightBand"
                width: cell.width / 2
                height: 36
                color: cell.look.rightBand ? KivoTheme.primary100 : "transparent"
            }
        }
        PickerSelectionDecoration {
            anchors.centerIn: parent
            width: 36
            height: 36
            radius: AppRadius.fullAll
            selected: cell.look.edge === true
        }
        PickerCellLabel {
            objectName: "rangeDayLabel"
            anchors.centerIn: parent
            text: cell.day.day
            dot: cell.look.today === true
            dimmed: cell.otherMonth && !cell.look.edge && !cell.look.inside
            emphasised: cell.look.edge === true
        }
        MouseArea {
            anchors.fill: parent
            onClicked: view.viewState._tapDay(cell.day.year, cell.day.month, cell.day.day)
        }
    }

    Item {
        width: parent.width
        height: startBox.height
        DateSummaryBox {
            id: startBox
            objectName: "startSummary"
            width: (parent.width - 32) / 2
            label: CatalogueText.get("0rr5bdic", view.lang)  // "Start date"
            dateText: view.viewState.startText
            chosen: view.viewState.hasStart
            active: !view.viewState.hasStart
        }
        KivoIcon {
            anchors.centerIn: parent
            name: "arrow_forward"
            size: 16
            color: KivoTheme.secondaryText
        }
        DateSummaryBox {
            objectName: "endSummary"
            anchors.right: parent.right
            width: startBox.width
            label: CatalogueText.get("vlocqpzl", view.lang)  // "End date"
            dateText: view.viewState.endText
            chosen: view.viewState.hasEnd
            active: view.viewState.hasStart && !view.viewState.hasEnd
        }
    }
    Item { width: 1; height: 16 }
    PickerNavRow {
        label: view.viewState.monthLabel
        previous: function () { view.viewState._page(-1) }
        next: function () { view.viewState._page(1) }
    }
    Item { width: 1; height: 16 }
    CalendarMonthGrid {
        year: view.viewState.shownYear
        month: view.viewState.shownMonth
        page: function (delta) { view.viewState._page(delta) }
        row: Row {
            id: weekRow
            property var week
            Repeater {
                model: weekRow.week ? weekRow.week.days : []
                RangeDayCell {
                    required property var modelData
                    day: modelData
                    width: weekRow.parent ? weekRow.parent.width / 7 : 40
                }
            }
        }
    }
    Item { width: 1; height: 8; visible: view.viewState.showError }
    KivoText {
        objectName: "rangeError"
        visible: view.viewState.showError
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: CatalogueText.get("dcvpj0tp", view.lang)  // "Please select the date range of data to be exported."
        textStyle: TextStyleHelper.override(KivoTheme.labelSmall, {fontWeight: 500, color: KivoTheme.error})
    }
    Item { width: 1; height: 16 }
    Flickable {
        width: parent.width
        height: chips.height
        contentWidth: chips.width
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Row {
            id: chips
            spacing: 8
            Repeater {
                model: view.viewState.quickRangeLabels
                QuickSelectChip {
                    required property string modelData
                    required property int index
                    objectName: "quickRange_" + index
                    label: modelData
                    action: function () { view.viewState.quickRange(index) }
                }
            }
        }
    }
    Item { width: 1; height: 20 }
    FFButtonWidget {
        id: confirmButton
        objectName: "rangeConfirm"
        width: parent.width
        text: CatalogueText.get("g9swc50g", view.lang)  // "Confirm"
        options.height: 40
        options.borderRadius: AppRadius.lgAll
        options.color: KivoTheme.primary
        options.textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {color: "white", fontWeight: 600})
        action: function () { return view.viewState.confirm() }
    }
}
