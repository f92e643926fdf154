import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dovra

// The search page: a date range, a search field, the totals of what was found and the
// results grouped by day. Behaviour lives in SearchTransactionv2WidgetState.
Item {
    id: page
    objectName: "searchTransactionPage"
    property RoutePageEntry routePage
    readonly property alias pageState: search

    SearchTransactionv2WidgetState { id: search }
    Component.onCompleted: {
        search.pageShown()
        field.forceActiveFocus()
    }

    Rectangle { anchors.fill: parent; color: KivoTheme.primaryBackground }
    TapHandler { onTapped: page.forceActiveFocus() }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 20
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            KivoIconButton {
                objectName: "searchBackButton"
                iconName: "chevron_left"
                action: function () { search.goBack() }
            }
            KivoText {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: search.rangeStartText + " - " + search.rangeEndText
                textStyle: KivoTheme.labelLarge
                color: KivoTheme.secondaryText
            }
            KivoIconButton {
                objectName: "searchRangeButton"
                iconName: "edit_calendar"
                action: function () { search.openRangePicker() }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 48
            radius: 12
            color: KivoTheme.secondaryBackground
            border.width: 1
            border.color: KivoTheme.alternate
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                TextField {
                    id: field
                    objectName: "searchPageField"
                    Layout.fillWidth: true
                    background: Item {}
                    placeholderText: CatalogueText.get("eog19nua", LocalizationsScope.languageCode) // Search...
                    font.family: KivoTheme.bodyMedium.font.family
                    font.pixelSize: 15
                    onTextEdited: search.textEdited(text)
                }
                KivoIcon { name: "search"; size: 22; color: KivoTheme.secondaryText }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            BackendQueryLoadingWidget {
                anchors.centerIn: parent
                visible: !search.hasAnswer && !search.failed
            }
            OfflineFeatureMessageWidget {
                objectName: "searchOffline"
                anchors.fill: parent
                visible: search.failed
                compact: false
            }

            ColumnLayout {
                anchors.fill: parent
                visible: search.hasAnswer && !search.failed
                spacing: 12

                Rectangle {
                    objectName: "searchTotals"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 32
                    radius: 6
                    color: KivoTheme.lightGrey
                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: 8
                        anchors.rightMargin: 8
                        spacing: 8
                        // Three fixed cells rather than a repeater over a list of them: a new
                        // list on every change of the totals would make the cells anew.
                        TotalsStripCell { icon: "arrow_drop_down"; text: search.expenseText; color: KivoTheme.error; group: search.totalsTextGroup }
                        TotalsStripCell { icon: "arrow_drop_up"; text: search.incomeText; color: KivoTheme.success; group: search.totalsTextGroup }
                        TotalsStripCell { icon: "drag_handle"; text: search.netText; color: KivoTheme.primaryText; group: search.totalsTextGroup }
                    }
                    MouseArea { anchors.fill: parent; onClicked: detailsDialog.show(search.spendingDetails()) }
                }

                ListView {
                    id: list
                    objectName: "searchResults"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    spacing: 8
                    visible: search.listModel.count > 0
                    model: search.listModel
                    reuseItems: true
                    // Rows are made only for what shows: every keystroke refills the
                    // list from its top, and rows kept ready below it would be refilled
                    // too; a reused row scrolling in costs little.
                    cacheBuffer: 0
                    delegate: KivoAnimated {
                        id: wrapper
                        required property int index
                        required property var model
                        width: list.width
                        height: row.implicitHeight
                        info: AnimationInfo {
                            AnimationEffect { kind: AnimationEffect.Move; duration: 300; begin: Qt.point(0, -10); end: Qt.point(0, 0); curve: Easing.InOutQuad }
                            AnimationEffect { kind: AnimationEffect.Fade; duration: 300; begin: 0.0; end: 1.0; curve: Easing.InOutQuad }
                        }
                        TransactionModelRow {
                            id: row
                            width: wrapper.width
                            index: wrapper.index
                            rowModel: wrapper.model
                            onTapped: (i) => search.tapRow(i)
                            onPictureTapped: (url) => imageViewer.show(url)
                        }
                    }
                }

                EmptyStatsWidget {
                    objectName: "searchEmpty"
                    Layout.fillWidth: true
                    visible: search.listModel.count === 0
                    // Select date range and search for transactions.
                    title: CatalogueText.get("kk0h3d8f", LocalizationsScope.languageCode)
                    message: CatalogueText.get("151l029k", LocalizationsScope.languageCode) // (empty)
                }
                Item { Layout.fillHeight: true; visible: search.listModel.count === 0 }
            }
        }
    }

    ImageViewerDialog { id: imageViewer }
    SpendingDetailsDialog { id: detailsDialog }
}
