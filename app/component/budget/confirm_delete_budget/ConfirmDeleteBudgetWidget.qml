import QtQuick
import Dovra

// The card that asks before a budget is deleted: Cancel closes it; Confirm deletes
// the budget and reports `deleted`.
Rectangle {
    id: card
    objectName: "confirmDeleteBudget"
    property int budgetId: 0
    property string budgetTitle
    readonly property alias dialogState: deleteState
    signal cancelled()
    signal deleted()

    function text(key) { return CatalogueText.get(key, LocalizationsScope.languageCode) }

    implicitHeight: content.implicitHeight + 48
    radius: 24
    color: KivoTheme.secondaryBackground
    border.width: 1
    border.color: KivoTheme.alternate

    ConfirmDeleteBudgetWidgetState {
        id: deleteState
        budgetId: card.budgetId
        budgetTitle: card.budgetTitle
        onDeleted: card.deleted()
    }

    Column {
        id: content
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 24 }
        spacing: 12
        KivoText {
            objectName: "deleteBudgetQuestion"
            width: parent.width
            wrapMode: Text.WordWrap
            text: deleteState.question
            textStyle: KivoTheme.titleMedium
        }
        Row {
            width: parent.width
            topPadding: 12
            spacing: 12
            FFButtonWidget {
                objectName: "confirmDeleteBudgetCancel"
                width: (parent.width - 12) / 2
                text: card.text("7kay54j2") // Cancel
                options.height: 40
                options.borderRadius: 16
                options.color: KivoTheme.lightGrey
                options.textStyle: KivoTheme.bodyLarge
                action: function () { card.cancelled() }
            }
            FFButtonWidget {
                objectName: "confirmDeleteBudgetConfirm"
                width: (parent.width - 12) / 2
                text: card.text("ccj9x1dl") // Confirm
                options.height: 40
                options.borderRadius: 16
                options.color: KivoTheme.error
                options.textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {color: "white"})
                action: function () { return deleteState.deleteTask() }
            }
        }
    }
}
