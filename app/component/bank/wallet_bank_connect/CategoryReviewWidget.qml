import QtQuick
import Dovra

// "Check your categories": the wallet's expense and income categories in two columns,
// each section with "Add new", the rules with their count, and "Start import" pinned
// under them. Behaviour lives in CategoryReviewState.
BankSheetShell {
    id: review
    objectName: "categoryReview"
    required property CategoryReviewState viewState
    readonly property var texts: viewState.texts
    title: texts.title
    subtitle: texts.subtitle

    function addTo(type) {
        createSheet.type = type
        createSheet.open()
    }

    component SectionHeader: Row {
        property string title
        property string count
        spacing: 8
        KivoText { text: parent.title; textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {fontWeight: Font.DemiBold}) }
        KivoText { text: parent.count; textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {color: KivoTheme.secondaryText}) }
    }
    component AddButton: FFButtonWidget {
        options.height: 36
        options.color: "transparent"
        options.textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {color: KivoTheme.primary})
        iconColor: KivoTheme.primary
        iconSize: 18
    }
    component CategorySection: Column {
        id: section
        property string title
        property string type
        property var items: []
        property CategoryReviewState reviewState
        readonly property var texts: reviewState ? reviewState.texts : ({})
        signal addTapped()
        width: parent ? parent.width : 0
        spacing: 8
        SectionHeader { title: section.title; count: section.reviewState.lookupFailed ? "" : String(section.items.length) }
        Repeater {
            model: Math.ceil(section.items.length / 2)
            Column {
                width: section.width
                Rectangle { visible: index > 0; width: parent.width; height: 1; color: KivoTheme.alternate }
                Row {
                    width: parent.width
                    Repeater {
                        model: 2
                        Item {
                            readonly property var item: section.items[2 * parent.parent.rowIndex + index]
                            width: parent.width / 2
                            height: 44
                            visible: item !== undefined
                            CategoryIconSmallWidget {
                                id: icon
                                anchors.verticalCenter: parent.verticalCenter
                                iconImageUrl: parent.item ? parent.item.iconUrl : ""
                            }
                            KivoText {
                                anchors { left: icon.right; leftMargin: 8; right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
                                elide: Text.ElideRight
                                text: parent.item ? parent.item.title : ""
                            }
                        }
                    }
                }
                readonly property int rowIndex: index
            }
        }
        KivoText {
            width: parent.width
            visible: section.items.length === 0 && !section.reviewState.lookupFailed
            wrapMode: Text.WordWrap
            text: section.texts.noneYet
            textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {color: KivoTheme.warning})
        }
        Row {
            visible: section.reviewState.lookupFailed
            spacing: 8
            KivoText {
                anchors.verticalCenter: parent.verticalCenter
                text: section.texts.lookupFailed
                textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {color: KivoTheme.error})
            }
            AddButton {
                objectName: "categoryReviewRetry_" + section.type
                text: section.texts.retry
                iconName: "refresh"
                action: function () { section.reviewState.retry() }
            }
        }
        AddButton {
            objectName: "categoryReviewAdd_" + section.type
            text: section.texts.addNew
            iconName: "add"
            action: function () { section.addTapped() }
        }
    }

    CategorySection {
        title: review.texts.expense; type: "Expense"; items: review.viewState.expense
        reviewState: review.viewState
        onAddTapped: review.addTo(type)
    }
    Rectangle { width: parent.width; height: 1; color: KivoTheme.alternate }
    CategorySection {
        title: review.texts.income; type: "Income"; items: review.viewState.income
        reviewState: review.viewState
        onAddTapped: review.addTo(type)
    }
    Rectangle { width: parent.width; height: 1; color: KivoTheme.alternate }
    Column {
        width: parent.width
        spacing: 8
        SectionHeader {
            objectName: "categoryReviewRules"
            title: review.texts.rules
            count: review.viewState.ruleCount > 0 ? String(review.viewState.ruleCount) : ""
        }
        KivoText {
            width: parent.width
            wrapMode: Text.WordWrap
            text: review.texts.rulesExplanation
            textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {color: KivoTheme.secondaryText})
        }
        AddButton {
            objectName: "categoryReviewRulesButton"
            text: review.viewState.ruleCount > 0 ? review.texts.editRules : review.texts.addRule
            iconName: review.viewState.ruleCount > 0 ? "tune" : "add"
            action: function () { review.viewState.openRules() }
        }
    }

    CreateCategoryDuringSelectionWidget {
        id: createSheet
        Component.onCompleted: review.viewState.attachCreateSheet(createSheet.sheetState)
    }

    footer: FFButtonWidget {
        objectName: "categoryReviewStart"
        width: parent.width
        text: review.texts.startImport
        options.width: width
        options.height: 48
        options.borderRadius: 16
        action: function () { review.viewState.startImport() }
    }
}
