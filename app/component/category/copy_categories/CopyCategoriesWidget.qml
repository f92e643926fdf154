import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dovra

// The "Copy categories" sheet's content: the wallet list, then the chosen wallet's
// categories to add, and the copy button. Behaviour lives in CopyCategoriesSheetState.
Column {
    id: root
    objectName: "copyCategoriesSheet"
    required property CopyCategoriesSheetState sheetState
    property real maxHeight: 600
    readonly property string lang: LocalizationsScope.languageCode
    readonly property int body: sheetState.body
    readonly property bool showMessage: body === CopyCategoriesSheetState.LoadFailed
                                        || body === CopyCategoriesSheetState.NoTarget
                                        || body === CopyCategoriesSheetState.NotOwner
                                        || body === CopyCategoriesSheetState.NoOtherWallet
                                        || body === CopyCategoriesSheetState.PlanEmpty
                                        || body === CopyCategoriesSheetState.NothingToAdd
    spacing: 16

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 40; height: 4; radius: 2
        color: KivoTheme.alternate
    }

    // The header: title and subtitle, or back arrow, subtitle and select-all link.
    Column {
        width: parent.width
        spacing: 6
        visible: !root.sheetState.sourceChosen
        KivoText {
            objectName: "copyCategoriesTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: CategoryCopyTexts.title(root.lang)
            textStyle: KivoTheme.titleMedium
        }
        KivoText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: CategoryCopyTexts.chooseSource(root.lang)
            textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {color: KivoTheme.secondaryText})
        }
    }
    Column {
        width: parent.width
        spacing: 8
        visible: root.sheetState.sourceChosen
        KivoIconButton {
            objectName: "copyCategoriesBack"
            iconName: "arrow_back"
            iconColor: KivoTheme.primaryText
            action: function () { root.sheetState.back() }
        }
        RowLayout {
            width: parent.width
            spacing: 12
            KivoText {
                objectName: "copyCategoriesSubtitle"
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: CategoryCopyTexts.pickWhatToAdd(root.sheetState.targetWalletName, root.lang)
                textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {color: KivoTheme.secondaryText})
            }
            KivoText {
                objectName: "copyCategoriesSelectAll"
                visible: root.sheetState.showSelectAll
                text: root.sheetState.allSelected ? CategoryCopyTexts.clear(root.lang) : CategoryCopyTexts.selectAll(root.lang)
                textStyle: TextStyleHelper.override(KivoTheme.labelLarge, {color: KivoTheme.primary})
                TapHandler { onTapped: root.sheetState.toggleAll() }
            }
        }
    }

    // The body.
    Item {
        width: parent.width
        height: 64
        visible: root.body === CopyCategoriesSheetState.LoadingWallets
                 || root.body === CopyCategoriesSheetState.LoadingCategories
        InlineLoadingWidget { anchors.centerIn: parent; size: 28 }
    }
    KivoText {
        objectName: "copyCategoriesMessage"
        width: parent.width
        visible: root.showMessage
        topPadding: 12
        bottomPadding: 12
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: {
            switch (root.body) {
            case CopyCategoriesSheetState.LoadFailed: return CategoryCopyTexts.loadFailed(root.lang)
            case CopyCategoriesSheetState.NoTarget: return CategoryCopyTexts.noTarget(root.lang)
            case CopyCategoriesSheetState.NotOwner: return CategoryCopyTexts.notOwner(root.lang)
            case CopyCategoriesSheetState.NoOtherWallet: return CategoryCopyTexts.noOtherWallet(root.lang)
            case CopyCategoriesSheetState.PlanEmpty: return CategoryCopyTexts.planEmpty(root.lang)
            case CopyCategoriesSheetState.NothingToAdd: return CategoryCopyTexts.nothingToAdd(root.lang)
            }
            return ""
        }
        textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {color: KivoTheme.secondaryText})
    }
    Flickable {
        id: scroller
        width: parent.width
        visible: root.body === CopyCategoriesSheetState.WalletList || root.body === CopyCategoriesSheetState.CategoryList
        height: Math.min(contentHeight, Math.max(120, root.maxHeight - 220))
        contentHeight: lists.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: lists
            width: scroller.width
            spacing: 8

            Repeater {
                model: root.body === CopyCategoriesSheetState.WalletList ? root.sheetState.walletRows : []
                delegate: Rectangle {
                    required property var modelData
                    objectName: "copySourceWallet_" + modelData.id
                    width: lists.width
                    height: 64
                    radius: 14
                    color: KivoTheme.primaryBackground
                    border.width: 1
                    border.color: KivoTheme.alternate
                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: 14
                        anchors.rightMargin: 14
                        spacing: 12
                        KivoIcon {
                            name: modelData.credit ? "credit_card" : "account_balance_wallet"
                            size: 24
                            color: KivoTheme.primary
                        }
                        Column {
                            Layout.fillWidth: true
                            KivoText {
                                width: parent.width
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                text: modelData.name
                                textStyle: KivoTheme.bodyLarge
                            }
                            KivoText {
                                text: CategoryCopyTexts.walletCategoryCount(modelData.categoryCount, root.lang)
                                textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {color: KivoTheme.secondaryText})
                            }
                        }
                        KivoIcon { name: "chevron_right"; size: 22; color: KivoTheme.secondaryText }
                    }
                    TapHandler { onTapped: root.sheetState.selectWallet(modelData.id) }
                }
            }

            Repeater {
                model: root.body === CopyCategoriesSheetState.CategoryList
                       ? [{type: "Expense", lines: root.sheetState.expenseLines},
                          {type: "Income", lines: root.sheetState.incomeLines}] : []
                delegate: Column {
                    id: section
                    required property var modelData
                    width: lists.width
                    spacing: 8
                    visible: modelData.lines.length > 0
                    KivoText {
                        objectName: "copySection_" + section.modelData.type
                        topPadding: 4
                        text: CatalogueText.get(section.modelData.type === "Expense" ? "arlm0zt3" : "cgcf88l2", root.lang)  // "Expense" / "Income"
                        textStyle: KivoTheme.titleSmall
                    }
                    Repeater {
                        model: section.modelData.lines
                        delegate: Rectangle {
                            required property var modelData
                            objectName: "copyLine_" + modelData.sourceId
                            readonly property bool picked: modelData.selected
                            width: section.width
                            height: 60
                            radius: 14
                            opacity: modelData.hasWork ? 1 : 0.5
                            color: picked ? KivoTheme.primary50 : KivoTheme.primaryBackground
                            border.width: 1
                            border.color: picked ? KivoTheme.primary300 : KivoTheme.alternate
                            RowLayout {
                                anchors.fill: parent
                                anchors.leftMargin: 12
                                anchors.rightMargin: 14
                                spacing: 12
                                CategoryIconSmallWidget { iconImageUrl: modelData.iconUrl }
                                Column {
                                    Layout.fillWidth: true
                                    KivoText {
                                        width: parent.width
                                        elide: Text.ElideRight
                                        maximumLineCount: 1
                                        text: modelData.title
                                        textStyle: KivoTheme.bodyLarge
                                    }
                                    KivoText {
                                        objectName: "copyLineNote"
                                        width: parent.width
                                        visible: text.length > 0
                                        elide: Text.ElideRight
                                        maximumLineCount: 1
                                        text: CategoryCopyTexts.lineNote(modelData.hasTarget, modelData.missingCount, root.lang)
                                        textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {color: KivoTheme.secondaryText})
                                    }
                                }
                                KivoText {
                                    visible: !modelData.hasWork
                                    text: CategoryCopyTexts.added(root.lang)
                                    textStyle: TextStyleHelper.override(KivoTheme.labelMedium, {color: KivoTheme.secondaryText})
                                }
                                KivoIcon {
                                    visible: modelData.hasWork
                                    name: picked ? "check_circle" : "radio_button_unchecked"
                                    size: 22
                                    color: picked ? KivoTheme.primary : KivoTheme.alternate
                                }
                            }
                            TapHandler {
                                enabled: modelData.hasWork
                                onTapped: root.sheetState.toggle(modelData.sourceId)
                            }
                        }
                    }
                }
            }
        }
    }

    FFButtonWidget {
        objectName: "copyCategoriesButton"
        width: parent.width
        visible: root.sheetState.showCopyButton
        text: CategoryCopyTexts.copyButton(root.sheetState.copying, root.sheetState.selectedCount, root.lang)
        action: root.sheetState.selectedCount > 0 && !root.sheetState.copying
                ? function () { return root.sheetState.copy() } : null
        options.width: width
        options.height: 50
        options.borderRadius: 16
        options.color: KivoTheme.primary
        options.disabledColor: KivoTheme.alternate
        options.disabledTextColor: KivoTheme.secondaryText
        options.textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {color: "white"})
    }
    Item { width: 1; height: 4 }
}
