import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dovra

// The transactions tab: header, period pills, totals strip and the day-grouped list
// of the selected wallets and period. All behaviour lives in TransactionWidgetState.
Item {
    id: page
    objectName: "transactionPage"
    property RoutePageEntry routePage
    readonly property alias pageState: txn

    TransactionWidgetState { id: txn }
    Component.onCompleted: txn.pageShown()

    component MoveFadeIn: AnimationInfo {
        property int durationMs: 300
        AnimationEffect { kind: AnimationEffect.Move; duration: durationMs; begin: Qt.point(0, -10); end: Qt.point(0, 0); curve: Easing.InOutQuad }
        AnimationEffect { kind: AnimationEffect.Fade; duration: durationMs; begin: 0.0; end: 1.0; curve: Easing.InOutQuad }
    }

    Rectangle { anchors.fill: parent; color: KivoTheme.primaryBackground }

    // A tap anywhere takes the keyboard focus away.
    TapHandler { onTapped: page.forceActiveFocus() }

    BackendQueryLoadingWidget {
        objectName: "transactionLoading"
        anchors.centerIn: parent
        visible: !txn.hasList
    }

    ColumnLayout {
        id: body
        objectName: "transactionBody"
        anchors.fill: parent
        anchors.margins: 20
        spacing: 0
        visible: txn.hasList

        // Selection bar, search row or title row.
        RowLayout {
            objectName: "selectionBar"
            visible: txn.isSelectionMode
            Layout.fillWidth: true
            Layout.preferredHeight: 44
            KivoIconButton {
                objectName: "selectionCloseButton"
                iconName: "close"
                action: function () { txn._toggleSelectionMode() }
            }
            KivoText {
                objectName: "selectionCount"
                Layout.fillWidth: true
                text: txn.selectionBarText
                textStyle: KivoTheme.titleMedium
            }
            KivoIconButton {
                objectName: "selectionDeleteButton"
                iconName: "delete"
                iconColor: "white"
                fillColor: KivoTheme.error
                borderRadius: 20
                action: function () { txn._showDeleteDialog() }
            }
        }
        RowLayout {
            objectName: "searchRow"
            visible: !txn.isSelectionMode && txn.isSearchOpen
            Layout.fillWidth: true
            Layout.preferredHeight: 44
            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 40
                radius: 10
                color: KivoTheme.secondaryBackground
                border.width: 1
                border.color: KivoTheme.alternate
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 10
                    anchors.rightMargin: 10
                    spacing: 6
                    KivoIcon { name: "search"; size: 20; color: KivoTheme.secondaryText }
                    TextField {
                        id: searchField
                        objectName: "searchField"
                        Layout.fillWidth: true
                        background: Item {}
                        placeholderText: CatalogueText.get("eog19nua", LocalizationsScope.languageCode) // Search...
                        font.family: KivoTheme.bodyMedium.font.family
                        font.pixelSize: 14
                        inputMethodHints: Qt.ImhNoPredictiveText
                        EnterKey.type: Qt.EnterKeySearch
                        onTextChanged: txn.setSearchText(text)
                    }
                }
            }
            KivoIconButton {
                objectName: "searchCloseButton"
                iconName: "close"
                action: function () { searchField.text = ""; page.forceActiveFocus(); txn._closeSearch() }
            }
        }
        RowLayout {
            objectName: "titleRow"
            visible: !txn.isSelectionMode && !txn.isSearchOpen
            Layout.fillWidth: true
            Layout.preferredHeight: 44
            KivoText {
                Layout.fillWidth: true
                text: CatalogueText.get("53dkp6vc", LocalizationsScope.languageCode) // Transactions
                textStyle: KivoTheme.headlineSmall
            }
            KivoIconButton {
                objectName: "openSearchButton"
                iconName: "search"
                action: function () { txn.openSearch(); searchField.forceActiveFocus() }
            }
            KivoIconButton {
                objectName: "calendarButton"
                iconName: "calendar_month"
                action: function () { txn.openCalendar() }
            }
        }

        // Wallet row.
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 4
            spacing: 8
            Rectangle {
                objectName: "walletChip"
                Layout.preferredHeight: 34
                Layout.preferredWidth: chipRow.implicitWidth + 24
                radius: 17
                color: KivoTheme.secondaryBackground
                border.width: 1
                border.color: KivoTheme.alternate
                RowLayout {
                    id: chipRow
                    anchors.centerIn: parent
                    spacing: 6
                    KivoIcon { name: "account_balance_wallet"; size: 18; color: KivoTheme.primary }
                    KivoText { objectName: "walletChipText"; text: txn.walletChipText; textStyle: KivoTheme.labelLarge }
                    KivoIcon { visible: txn.hasMultipleWallets; name: "keyboard_arrow_down"; size: 18; color: KivoTheme.secondaryText }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: if (txn.tapWalletChip()) walletSheet.open()
                }
            }
            KivoIconButton {
                objectName: "editWalletButton"
                visible: txn.showEditWallet
                iconName: "edit"
                iconSize: 18
                buttonSize: 34
                borderRadius: 17
                borderColor: KivoTheme.alternate
                borderWidth: 1
                action: function () { txn.openWalletSettings() }
            }
            Item { Layout.fillWidth: true }
        }

        // Period pill and value pill.
        Rectangle {
            objectName: "periodPill"
            Layout.topMargin: 8
            Layout.preferredHeight: 42
            Layout.preferredWidth: Math.max(120, pillRow.implicitWidth + 24)
            radius: 21
            color: KivoTheme.primary50
            border.width: 1
            border.color: KivoTheme.primary200
            RowLayout {
                id: pillRow
                anchors.centerIn: parent
                spacing: 6
                KivoIcon { name: txn.periodIcon; size: 18; color: KivoTheme.primary }
                KivoText { text: txn.periodLabel; textStyle: KivoTheme.labelLarge; color: KivoTheme.primary }
                KivoIcon { name: "keyboard_arrow_down"; size: 18; color: KivoTheme.primary }
            }
            MouseArea { anchors.fill: parent; onClicked: periodSheet.open() }
        }
        Rectangle {
            objectName: "valuePill"
            visible: txn.periodKind !== PeriodKinds.AllTime
            Layout.topMargin: 4
            Layout.preferredHeight: 32
            Layout.preferredWidth: valueRow.implicitWidth + 20
            radius: 8
            color: "transparent"
            border.width: 1
            border.color: KivoTheme.alternate
            RowLayout {
                id: valueRow
                anchors.centerIn: parent
                spacing: 4
                KivoText { objectName: "periodValueText"; text: txn.periodValueText; textStyle: KivoTheme.labelLarge; font.weight: Font.DemiBold }
                KivoIcon { name: "arrow_drop_down"; size: 18; color: KivoTheme.secondaryText }
            }
            MouseArea { objectName: "valuePillTap"; anchors.fill: parent; onClicked: txn.tapPeriodValue() }
        }

        // Totals strip.
        Rectangle {
            objectName: "totalsStrip"
            Layout.fillWidth: true
            Layout.topMargin: 8
            Layout.bottomMargin: 12
            Layout.preferredHeight: 30
            radius: 6
            color: KivoTheme.lightGrey
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 8
                anchors.rightMargin: 8
                spacing: 8
                // Three fixed cells rather than a repeater over a list of them: a new
                // list on every change of the totals would make the cells anew.
                TotalsStripCell { icon: "arrow_drop_down"; text: txn.expenseText; color: KivoTheme.error; name: "stripExpense"; group: txn.totalsTextGroup }
                TotalsStripCell { icon: "arrow_drop_up"; text: txn.incomeText; color: KivoTheme.success; name: "stripIncome"; group: txn.totalsTextGroup }
                TotalsStripCell { icon: "drag_handle"; text: txn.netText; color: KivoTheme.primaryText; name: "stripNet"; group: txn.totalsTextGroup }
            }
            MouseArea { anchors.fill: parent; onClicked: detailsDialog.show(txn.spendingDetails()) }
        }
        RowLayout {
            objectName: "totalsIncompleteNote"
            visible: txn.totalsIncomplete
            Layout.fillWidth: true
            Layout.topMargin: -6
            Layout.bottomMargin: 10
            spacing: 4
            KivoIcon { name: "info_outline"; size: 14; color: KivoTheme.warning }
            KivoText {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: txn.totalsIncompleteText
                textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {color: KivoTheme.secondaryText})
            }
        }

        BankDataBlock {
            Layout.fillWidth: true
            Layout.bottomMargin: 12
            visible: txn.bankData.visible
            blockState: txn.bankData
        }

        BankSyncStrip {
            Layout.fillWidth: true
            Layout.bottomMargin: 12
            visible: txn.bankStrip.visible
            stripState: txn.bankStrip
        }

        // List area: follows the swipe, pulls to refresh.
        Item {
            id: listArea
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true

            ListView {
                id: list
                objectName: "transactionList"
                x: txn.swipe.swipeOffset
                width: parent.width
                height: parent.height
                model: txn.listModel
                spacing: 8
                boundsBehavior: Flickable.DragOverBounds
                footer: Item { height: 80 }
                visible: txn.listModel.count > 0
                reuseItems: true
                delegate: KivoAnimated {
                    id: wrapper
                    required property int index
                    required property var model
                    width: list.width
                    height: row.implicitHeight
                    info: MoveFadeIn {}
                    TransactionRowItem {
                        id: row
                        width: wrapper.width
                        index: wrapper.index
                        showHeader: wrapper.model.showHeader
                        headerDate: wrapper.model.headerDate
                        headerTotal: wrapper.model.headerTotal
                        cardKind: wrapper.model.cardKind
                        title: wrapper.model.title
                        titleIcon: wrapper.model.titleIcon
                        subcategory: wrapper.model.subcategory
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
                        selected: wrapper.model.selected
                        onTapped: (i) => txn.tapRow(i)
                        onLongPressed: (i) => txn._onLongPress(i)
                        onPictureTapped: (url) => imageViewer.show(url)
                    }
                }
                onDragEnded: if (contentY < -70 && !txn.refreshing) txn.refreshTransactions()
            }

            // The empty period (or search) in a scroll area, so pulling still refreshes.
            Flickable {
                objectName: "emptyArea"
                x: txn.swipe.swipeOffset
                width: parent.width
                height: parent.height
                visible: txn.listModel.count === 0
                contentHeight: height + 1
                boundsBehavior: Flickable.DragOverBounds
                onDragEnded: if (contentY < -70 && !txn.refreshing) txn.refreshTransactions()
                EmptyStatsWidget {
                    objectName: "emptyStats"
                    width: parent.width
                    y: 40
                    title: txn.emptyTitle
                    message: txn.emptyText
                }
            }

            KivoSpinner {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 8
                visible: txn.refreshing
                color: KivoTheme.primary
            }

            DragHandler {
                id: swipeDrag
                target: null
                yAxis.enabled: false
                property real lastX: 0
                onActiveChanged: {
                    if (active) lastX = 0
                    else txn.swipe.onDragEnd(centroid.velocity.x, page.width)
                }
                onTranslationChanged: {
                    txn.swipe.onDragUpdate(translation.x - lastX)
                    lastX = translation.x
                }
            }
        }
    }

    KivoAnimated {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: banner.implicitHeight
        visible: txn.showOfflineBanner
        info: AnimationInfo {
            AnimationEffect { kind: AnimationEffect.Move; duration: 1000; begin: Qt.point(0, -15); end: Qt.point(0, 0); curve: Easing.InOutQuad }
        }
        CheckInternetWidget { id: banner; width: parent.width }
    }

    // The add button, or the multiple-wallet pill.
    KivoAnimated {
        anchors { right: parent.right; bottom: parent.bottom; margins: 20 }
        width: txn.multipleWalletMode ? multiPill.width : 56
        height: 56
        info: MoveFadeIn { durationMs: 800 }
        KivoIconButton {
            objectName: "addButton"
            // Not over the list while rows are being selected.
            visible: !txn.multipleWalletMode && !txn.isSelectionMode
            iconName: "add"
            iconColor: "white"
            iconSize: 28
            buttonSize: 56
            borderRadius: 28
            fillColor: KivoTheme.primary
            action: function () { txn.pressAddButton() }
        }
        Rectangle {
            id: multiPill
            objectName: "multipleWalletPill"
            visible: txn.multipleWalletMode
            anchors.right: parent.right
            height: 56
            width: multiRow.implicitWidth + 32
            radius: 28
            color: KivoTheme.primary
            RowLayout {
                id: multiRow
                anchors.centerIn: parent
                spacing: 8
                KivoIcon { name: "layers"; size: 20; color: "white" }
                KivoText { text: txn.multiWalletPillText; textStyle: TextStyleHelper.override(KivoTheme.labelLarge, {color: "white"}) }
                Rectangle {
                    width: 22; height: 22; radius: 11; color: Qt.rgba(1, 1, 1, 0.25)
                    KivoIcon { anchors.centerIn: parent; name: "close"; size: 14; color: "white" }
                }
            }
            MouseArea { anchors.fill: parent; onClicked: txn.tapMultipleWalletPill() }
        }
    }

    ImageViewerDialog { id: imageViewer }

    HomePageStateSelectionWidget {
        id: periodSheet
        objectName: "periodSheet"
        // The sheet stores the kind; the tab then shows it.
        onClosed: txn.choosePeriodKind(FFAppState.homePageSelectedStats)
    }
    WalletSelectionWidget {
        id: walletSheet
        walletList: txn.walletRows
        allowMixedCurrency: true
        onWalletChanged: txn.walletSelectionChanged()
        onClosed: txn.walletSelectionChanged()
    }
    SpendingDetailsDialog { id: detailsDialog }
}
