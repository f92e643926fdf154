import QtQuick
import QtQuick.Layouts
import Dovra

// The category page: the wallet's Expense and Income categories in two tabs, the
// owner's copy chip and the add button. Behaviour lives in CategoryWidgetState.
Item {
    id: page
    objectName: "categoryPage"
    property RoutePageEntry routePage
    readonly property alias pageState: categories
    readonly property string lang: LocalizationsScope.languageCode

    function text(key) { return CatalogueText.get(key, page.lang) }

    CategoryWidgetState {
        id: categories
        onCreateSheetRequested: function (categoryType) {
            createSheet.categoryType = categoryType
            createSheet.open()
        }
    }
    Component.onCompleted: categories.pageShown()

    Rectangle { anchors.fill: parent; color: KivoTheme.primaryBackground }
    TapHandler { onTapped: page.forceActiveFocus() }

    OfflineFeatureMessageWidget {
        objectName: "categoryOffline"
        anchors.fill: parent
        visible: !categories.hasNetworkConnection
        onBackRequested: categories.goBack()
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: 8
        spacing: 12
        visible: categories.hasNetworkConnection

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 20
            KivoIconButton {
                objectName: "backButton"
                iconName: "chevron_left"
                iconSize: 28
                action: function () { categories.goBack() }
            }
            Item { Layout.fillWidth: true }
            Rectangle {
                objectName: "copyFromWalletChip"
                visible: categories.isOwner
                Layout.preferredHeight: 40
                Layout.preferredWidth: copyRow.implicitWidth + 24
                radius: 20
                color: KivoTheme.secondaryBackground
                border.width: 1
                border.color: KivoTheme.alternate
                Row {
                    id: copyRow
                    anchors.centerIn: parent
                    spacing: 6
                    KivoIcon { name: "content_copy"; size: 18; color: KivoTheme.primaryText; anchors.verticalCenter: parent.verticalCenter }
                    KivoText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: CategoryTexts.copyFromWallet(page.lang)
                        textStyle: KivoTheme.labelLarge
                    }
                }
                TapHandler { onTapped: categories.pressCopyFromWallet() }
            }
        }

        Row {
            id: tabs
            Layout.fillWidth: true
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            Repeater {
                model: [page.text("arlm0zt3"), page.text("cgcf88l2")]
                Item {
                    objectName: "categoryTab" + index
                    width: tabs.width / 2
                    height: 44
                    KivoText {
                        anchors.centerIn: parent
                        text: modelData
                        textStyle: KivoTheme.titleSmall
                        color: categories.tabBarCurrentIndex === index ? KivoTheme.primary : KivoTheme.secondaryText
                    }
                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: categories.tabBarCurrentIndex === index ? 3 : 1
                        color: categories.tabBarCurrentIndex === index ? KivoTheme.primary : KivoTheme.alternate
                    }
                    TapHandler { onTapped: categories.tabBarCurrentIndex = index }
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            BackendQueryLoadingWidget {
                anchors.centerIn: parent
                visible: categories.loading && !categories.failed
            }
            OfflineFeatureMessageWidget {
                anchors.fill: parent
                compact: true
                visible: categories.failed
            }
            ListView {
                id: list
                objectName: "categoryList"
                anchors.fill: parent
                anchors.leftMargin: 20
                anchors.rightMargin: 20
                clip: true
                visible: !categories.loading && !categories.failed
                spacing: 12
                model: categories.tabBarCurrentIndex === 0 ? categories.expenseRows : categories.incomeRows
                footer: Item { width: 1; height: 72 }
                delegate: CategoryCard {
                    width: list.width
                    card: modelData
                    onTapped: categories.tapCategory(modelData)
                }
            }
        }
    }

    FFButtonWidget {
        objectName: "addCategoryButton"
        visible: categories.hasNetworkConnection
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 20
        text: page.text("lcatt265")
        iconName: "add"
        iconColor: "white"
        options.height: 52
        options.paddingHorizontal: 20
        options.borderRadius: 26
        options.elevation: 3
        action: function () { categories.pressAdd() }
    }

    KivoSheet {
        id: createSheet
        objectName: "createCategorySheet"
        property string categoryType: "Expense"
        CreateCategoryWidget {
            id: createForm
            width: parent.width
            categoryType: createSheet.categoryType
            onDone: createSheet.close()
        }
        onAboutToShow: createForm.reset()
        onClosed: categories.createSheetClosed()
    }
}
