import QtQuick
import QtQuick.Layouts
import Dovra

// The transactions of one budget period: title and close button, the categories, the
// period with its arrows, the total against the budget, and the rows by day.
// Behaviour lives in BudgetTransactionWidgetState.
Item {
    id: page
    objectName: "budgetTransactionPage"
    property RoutePageEntry routePage
    property string budgetInputList: ""
    readonly property alias pageState: budgetPage

    BudgetTransactionWidgetState {
        id: budgetPage
        budgetInputList: page.budgetInputList
    }
    Component.onCompleted: budgetPage.pageShown()

    Rectangle { anchors.fill: parent; color: KivoTheme.primaryBackground }
    TapHandler { onTapped: page.forceActiveFocus() }

    BackendQueryLoadingWidget {
        anchors.centerIn: parent
        visible: !budgetPage.hasAnswer && !budgetPage.failed
    }
    Column {
        objectName: "budgetTransactionFailed"
        anchors.centerIn: parent
        visible: budgetPage.failed && !budgetPage.hasAnswer
        spacing: 12
        KivoText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: budgetPage.errorText(LocalizationsScope.languageCode)
        }
        FFButtonWidget {
            anchors.horizontalCenter: parent.horizontalCenter
            objectName: "budgetTransactionRetry"
            text: budgetPage.retryText(LocalizationsScope.languageCode)
            options.width: 140
            action: function () { budgetPage.retry() }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12
        visible: budgetPage.hasAnswer

        RowLayout {
            Layout.fillWidth: true
            KivoText {
                Layout.fillWidth: true
                text: budgetPage.title
                textStyle: KivoTheme.titleMedium
                elide: Text.ElideRight
            }
            KivoIconButton {
                objectName: "closeButton"
                iconName: "close"
                action: function () { budgetPage.goBack() }
            }
        }
        ListView {
            Layout.fillWidth: true
            Layout.preferredHeight: 30
            visible: count > 0
            orientation: ListView.Horizontal
            spacing: 8
            clip: true
            model: budgetPage.categories
            delegate: Rectangle {
                required property var modelData
                width: chipText.implicitWidth + 36
                height: 28
                radius: 14
                color: KivoTheme.secondaryBackground
                border.color: KivoTheme.alternate
                Row {
                    anchors.centerIn: parent
                    spacing: 4
                    KivoIcon { name: "label"; size: 14; color: KivoTheme.secondaryText; anchors.verticalCenter: parent.verticalCenter }
                    KivoText { id: chipText; text: modelData.title; textStyle: KivoTheme.labelSmall }
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            KivoIconButton {
                objectName: "budgetPeriodBack"
                iconName: "chevron_left"
                action: function () { budgetPage.previousPeriod() }
            }
            KivoText {
                objectName: "budgetPeriodText"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: budgetPage.periodText
                textStyle: KivoTheme.labelLarge
            }
            KivoIconButton {
                objectName: "budgetPeriodForward"
                iconName: "chevron_right"
                action: function () { budgetPage.nextPeriod() }
            }
        }
        Rectangle {
            objectName: "budgetSummaryBar"
            Layout.fillWidth: true
            Layout.preferredHeight: 30
            radius: 15
            color: KivoTheme.secondaryBackground
            readonly property color tone: budgetPage.over ? KivoTheme.error : KivoTheme.success
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                KivoText {
                    objectName: "budgetSummarySpent"
                    text: budgetPage.spentText
                    textStyle: KivoTheme.labelLarge
                    color: parent.parent.tone
                }
                KivoText {
                    text: CatalogueText.get("z2nzekxa", LocalizationsScope.languageCode) + " " + budgetPage.budgetText // "/"
                    textStyle: KivoTheme.labelLarge
                }
                Item { Layout.fillWidth: true }
                KivoIcon { name: "drag_handle"; size: 18; color: KivoTheme.primaryText }
                KivoText {
                    objectName: "budgetSummaryPercent"
                    text: budgetPage.percentText
                    textStyle: KivoTheme.labelLarge
                    color: parent.parent.tone
                }
            }
        }
        ListView {
            id: list
            objectName: "budgetTransactionRows"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: 8
            visible: budgetPage.listModel.count > 0
            model: budgetPage.listModel
            footer: Item { height: 80 }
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
                    selected: false
                    onTapped: (i) => budgetPage.tapRow(i)
                    onPictureTapped: (url) => imageViewer.show(url)
                }
            }
        }
        Item { Layout.fillHeight: true; visible: budgetPage.listModel.count === 0 }
    }

    ImageViewerDialog { id: imageViewer }
}
