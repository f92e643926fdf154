import QtQuick
import QtQuick.Controls
import Dovra

// The export sheet (opened by showExportSheet): the wallet, all time or a range of
// days, and Confirm, which saves the CSV file. Behaviour lives in ExportModel.
KivoSheet {
    id: sheet
    objectName: "exportSheet"
    readonly property alias sheetResult: result
    readonly property alias model: exportModel
    readonly property string lang: LocalizationsScope.languageCode
    readonly property real windowHeight: parent ? parent.height : 844

    radius: 24
    height: Math.min(implicitHeight, windowHeight * 0.9)
    bottomPadding: 20 + Qt.inputMethod.keyboardRectangle.height
    onClosed: { exportModel.sheetClosed(); result.finish("") }

    SheetResult { id: result }
    ExportModel {
        id: exportModel
        onExported: result.finish("saved")
    }

    component SectionLabel: KivoText {
        width: parent.width
        textStyle: TextStyleHelper.override(KivoTheme.labelLarge, {color: KivoTheme.secondaryText})
    }
    component TypeCard: Rectangle {
        id: card
        required property int exportType
        required property string label
        readonly property bool chosen: exportModel.exportType === exportType
        height: 48; radius: 12
        color: chosen ? KivoTheme.primary : KivoTheme.secondaryBackground
        border.width: 1; border.color: chosen ? KivoTheme.primary : KivoTheme.alternate
        Row {
            anchors.centerIn: parent
            spacing: 8
            KivoIcon { name: "calendar_month"; size: 20; color: card.chosen ? "white" : KivoTheme.primaryText }
            KivoText {
                text: card.label
                textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {color: card.chosen ? "white" : KivoTheme.primaryText})
            }
        }
        TapHandler { onTapped: exportModel.chooseType(card.exportType) }
    }
    component DateField: Rectangle {
        id: field
        required property date day
        required property string placeholder
        signal tapped()
        readonly property bool empty: isNaN(day.getTime())
        height: 48; radius: 12
        color: KivoTheme.secondaryBackground
        border.width: 1
        border.color: exportModel.showRangeError && empty ? "#FF5963" : KivoTheme.alternate
        KivoText {
            anchors.verticalCenter: parent.verticalCenter
            x: 12; width: parent.width - 24
            elide: Text.ElideRight
            text: field.empty ? field.placeholder : DateText.format("yMMMd", field.day, sheet.lang)
            textStyle: TextStyleHelper.override(KivoTheme.bodyMedium,
                                                {color: field.empty ? KivoTheme.secondaryText : KivoTheme.primaryText})
        }
        TapHandler { onTapped: field.tapped() }
    }

    Flickable {
        width: parent.width
        implicitHeight: Math.min(content.implicitHeight, sheet.windowHeight * 0.9 - 60)
        contentHeight: content.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: content
            width: parent.width
            spacing: 14
            Rectangle { anchors.horizontalCenter: parent.horizontalCenter; width: 40; height: 4; radius: 2; color: KivoTheme.alternate }
            KivoText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: CatalogueText.get("1iivpe84", sheet.lang)  // "Export CSV file"
                textStyle: KivoTheme.titleMedium
            }
            KivoText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: CsvTransferTexts.exportSubtitle(sheet.lang)
                textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {color: KivoTheme.secondaryText})
            }
            SectionLabel { text: CsvTransferTexts.walletToExport(sheet.lang) }
            WalletPickerRow {
                width: parent.width
                selectedWalletId: exportModel.selectedWalletId
                onChanged: function (wallet) { exportModel.selectedWalletId = wallet.id }
            }
            SectionLabel { text: CsvTransferTexts.period(sheet.lang) }
            Row {
                width: parent.width
                spacing: 12
                TypeCard {
                    objectName: "exportAllTime"
                    width: (parent.width - 12) / 2
                    exportType: 1
                    label: CatalogueText.get("7tjqz1ve", sheet.lang)  // "All Time"
                }
                TypeCard {
                    objectName: "exportDateRange"
                    width: (parent.width - 12) / 2
                    exportType: 2
                    label: CatalogueText.get("lidqcjyq", sheet.lang)  // "Date range"
                }
            }
            Column {
                width: parent.width
                spacing: 8
                visible: exportModel.exportType === 2
                SectionLabel { text: CatalogueText.get("69uj0uce", sheet.lang) }  // "Select range"
                Row {
                    width: parent.width
                    spacing: 8
                    DateField {
                        objectName: "exportStartDate"
                        width: (parent.width - 40) / 2
                        day: exportModel.startDate
                        placeholder: CatalogueText.get("xnv56cfr", sheet.lang)  // "Start date"
                        onTapped: {
                            picker.forEnd = false
                            picker.firstDate = new Date(1900, 0, 1)
                            picker.openOn(exportModel.startPickerInitial(new Date()))
                        }
                    }
                    KivoIcon { anchors.verticalCenter: parent.verticalCenter; name: "arrow_forward"; size: 24; color: KivoTheme.secondaryText }
                    DateField {
                        objectName: "exportEndDate"
                        width: (parent.width - 40) / 2
                        day: exportModel.endDate
                        placeholder: CatalogueText.get("ltz0xd9n", sheet.lang)  // "End date"
                        onTapped: {
                            picker.forEnd = true
                            picker.firstDate = exportModel.endPickerFirst()
                            picker.openOn(exportModel.endPickerInitial(new Date()))
                        }
                    }
                }
                KivoText {
                    objectName: "exportRangeError"
                    width: parent.width
                    wrapMode: Text.Wrap
                    visible: exportModel.showRangeError
                    text: CatalogueText.get("7m3n950a", sheet.lang)
                    textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {color: "#FF5963"})
                }
            }
            FFButtonWidget {
                objectName: "exportConfirm"
                width: parent.width
                text: CatalogueText.get("z08wrsk6", sheet.lang)  // "Confirm"
                action: exportModel.selectedWalletId === null || exportModel.selectedWalletId === undefined
                        ? null : function () { return exportModel.confirmExport() }
                options.height: 50
                options.borderRadius: 12
                options.textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {fontWeight: 600, color: "white"})
            }
        }
    }

    KivoDatePicker {
        id: picker
        property bool forEnd: false
        parent: Overlay.overlay
        lastDate: new Date(2050, 0, 1)
        onFinished: function (year, month, day) {
            if (forEnd) exportModel.pickEndDate(year, month, day)
            else exportModel.pickStartDate(year, month, day)
        }
    }
}
