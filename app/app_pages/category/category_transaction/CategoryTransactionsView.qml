import QtQuick
import QtQuick.Layouts
import Dovra

// What the category and subcategory transaction pages show: the header with its
// buttons, the period chip of the current kind, and, moving with a period swipe, the
// totals bar, the page's own section (the breakdown) and the transactions by day.
Item {
    id: view
    required property CategoryTransactionsPageState pageState
    property bool showSubcategoryChips: true
    // The page's own part between the totals and the list, while sectionShown.
    property Component sectionComponent: null
    property bool sectionShown: false
    readonly property string lang: LocalizationsScope.languageCode
    signal chartRequested()
    signal editRequested()

    // One of the totals bar's three cells: its sign and its amount, sized with the others.
    component TotalCell: RowLayout {
        id: cell
        property string icon
        property string text
        property color tone
        property int minFontSize: 12
        property AutoSizeGroup group: null
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        spacing: 2
        KivoIcon { name: cell.icon; size: 18; color: cell.tone }
        AutoSizeText {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            text: cell.text
            textStyle: TextStyleHelper.override(KivoTheme.labelLarge, {color: cell.tone, fontWeight: 600})
            minFontSize: cell.minFontSize
            group: cell.group
        }
    }

    component Chip: Rectangle {
        id: chip
        property string label
        signal chosen()
        width: chipRow.implicitWidth + 20
        height: 32
        radius: 8
        color: KivoTheme.secondaryBackground
        border.width: 1
        border.color: KivoTheme.alternate
        Row {
            id: chipRow
            anchors.centerIn: parent
            spacing: 4
            KivoText {
                anchors.verticalCenter: parent.verticalCenter
                text: chip.label
                textStyle: KivoTheme.labelLarge
                font.weight: Font.DemiBold
            }
            KivoIcon { anchors.verticalCenter: parent.verticalCenter; name: "keyboard_arrow_down"; size: 18; color: KivoTheme.secondaryText }
        }
        TapHandler { onTapped: chip.chosen() }
    }

    Rectangle { anchors.fill: parent; color: KivoTheme.primaryBackground }
    TapHandler { onTapped: view.forceActiveFocus() }

    BackendQueryLoadingWidget {
        anchors.centerIn: parent
        visible: !view.pageState.missing && !view.pageState.hasAnswer && !view.pageState.failed
    }
    Column {
        objectName: "pageQueryFailed"
        anchors.centerIn: parent
        width: parent.width - 40
        visible: !view.pageState.hasAnswer && view.pageState.failed
        spacing: 12
        KivoText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: view.pageState.errorText(view.lang)
        }
        FFButtonWidget {
            objectName: "pageRetry"
            anchors.horizontalCenter: parent.horizontalCenter
            text: view.pageState.retryText(view.lang)
            options.width: 140
            action: function () { view.pageState.retry() }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 20
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            KivoIconButton {
                objectName: "backButton"
                iconName: "chevron_left"
                action: function () { view.pageState.goBack() }
            }
            CategoryIconWidget {
                visible: !view.pageState.missing
                diameter: 36
                imageSize: 22
                iconImageUrl: view.pageState.headerIconUrl
            }
            KivoText {
                objectName: "pageTitle"
                Layout.fillWidth: true
                visible: !view.pageState.missing
                text: view.pageState.headerTitle
                textStyle: KivoTheme.headlineSmall
                font.weight: Font.DemiBold
                elide: Text.ElideRight
            }
            KivoText {
                objectName: "pageMissing"
                Layout.fillWidth: true
                visible: view.pageState.missing
                wrapMode: Text.Wrap
                text: view.pageState.missingText(view.lang)
                textStyle: KivoTheme.bodyMedium
            }
            KivoIconButton {
                objectName: "chartButton"
                visible: view.pageState.hasAnswer
                iconName: "bar_chart"
                action: function () { view.chartRequested() }
            }
            KivoIconButton {
                objectName: "editButton"
                visible: view.pageState.hasAnswer && view.pageState.showEditButton
                iconName: "edit"
                action: function () { view.editRequested() }
            }
        }

        // The period chip of the current kind; all time has none.
        Row {
            visible: view.pageState.hasAnswer && view.pageState.periodKind !== PeriodKinds.AllTime
            spacing: 6
            Chip {
                objectName: "periodChip"
                visible: view.pageState.periodKind !== PeriodKinds.Custom
                label: view.pageState.periodChipText
                onChosen: view.pageState.openPeriodPicker()
            }
            Chip {
                objectName: "customStartChip"
                visible: view.pageState.periodKind === PeriodKinds.Custom
                label: view.pageState.customStartText
                onChosen: view.pageState.openCustomDayPicker(false)
            }
            KivoText {
                visible: view.pageState.periodKind === PeriodKinds.Custom
                anchors.verticalCenter: parent.verticalCenter
                text: CatalogueText.get("qlfsel7d", view.lang)  // "-"
            }
            Chip {
                objectName: "customEndChip"
                visible: view.pageState.periodKind === PeriodKinds.Custom
                label: view.pageState.customEndText
                onChosen: view.pageState.openCustomDayPicker(true)
            }
        }

        // The part that follows the finger during a period swipe.
        Item {
            id: sliding
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: view.pageState.hasAnswer
            clip: true

            ColumnLayout {
                x: view.pageState.swipe.swipeOffset
                width: parent.width
                height: parent.height
                spacing: 12

                Rectangle {
                    objectName: "totalsBar"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 30
                    radius: 12
                    color: KivoTheme.lightGrey
                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: 8
                        anchors.rightMargin: 8
                        spacing: 8
                        TotalCell {
                            objectName: "totalExpense"
                            minFontSize: view.pageState.totalsMinFontSize
                            group: view.pageState.totalsTextGroup
                            icon: "arrow_drop_down"
                            text: view.pageState.expenseText
                            tone: "#FF5963"
                        }
                        TotalCell {
                            objectName: "totalIncome"
                            minFontSize: view.pageState.totalsMinFontSize
                            group: view.pageState.totalsTextGroup
                            icon: "arrow_drop_up"
                            text: view.pageState.incomeText
                            tone: "#249689"
                        }
                        TotalCell {
                            objectName: "totalNet"
                            minFontSize: view.pageState.totalsMinFontSize
                            group: view.pageState.totalsTextGroup
                            icon: "drag_handle"
                            text: view.pageState.netText
                            tone: KivoTheme.primaryText
                        }
                    }
                }

                // Made anew each time it shows again.
                Loader {
                    Layout.fillWidth: true
                    Layout.preferredHeight: item ? item.implicitHeight : 0
                    active: view.sectionComponent !== null && view.sectionShown
                    visible: active
                    sourceComponent: view.sectionComponent
                }

                ListView {
                    id: list
                    objectName: "categoryTransactionRows"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    spacing: 8
                    visible: view.pageState.hasRows
                    model: view.pageState.listModel
                    footer: Item { height: 40 }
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
                        TransactionRowItem {
                            id: row
                            width: wrapper.width
                            index: wrapper.index
                            showCategory: false
                            showHeader: wrapper.model.showHeader
                            headerDate: wrapper.model.headerDate
                            headerTotal: wrapper.model.headerTotal
                            cardKind: wrapper.model.cardKind
                            title: wrapper.model.title
                            titleIcon: wrapper.model.titleIcon
                            subcategory: view.showSubcategoryChips ? wrapper.model.subcategory : ""
                            itemText: wrapper.model.itemText
                            note: wrapper.model.note
                            walletLine: wrapper.model.walletLine
                            member: wrapper.model.member
                            amountText: wrapper.model.amountText
                            amountTone: wrapper.model.amountTone
                            caret: wrapper.model.caret
                            iconUrl: wrapper.model.iconUrl
                            incoming: wrapper.model.incoming
                            imageUrl: wrapper.model.imageUrl
                            originalAmount: wrapper.model.originalAmount
                            originalCurrency: wrapper.model.originalCurrency
                            walletCurrencyCode: wrapper.model.walletCurrencyCode
                            selected: false
                            onTapped: (i) => view.pageState.tapRow(i)
                            onPictureTapped: (url) => imageViewer.show(url)
                        }
                    }
                }
                Item { Layout.fillHeight: true; visible: !view.pageState.hasRows }
            }
        }
    }

    // A horizontal drag anywhere on the page moves between periods.
    DragHandler {
        target: null
        yAxis.enabled: false
        property real lastX: 0
        onActiveChanged: {
            if (active) lastX = 0
            else view.pageState.swipe.onDragEnd(centroid.velocity.x, view.width)
        }
        onTranslationChanged: {
            view.pageState.swipe.onDragUpdate(translation.x - lastX)
            lastX = translation.x
        }
    }

    ImageViewerDialog { id: imageViewer }
}
