import QtQuick
import Dovra

// The AI budget outcome page: the proposal's title by interval, the message card with
// "Not satisfy? Try again", the Needs, Wants and Savings sections with their totals and
// editable amounts, and Confirm.
Item {
    id: page
    objectName: "budgetwithAIOutcomePage"
    property RoutePageEntry routePage
    // Route parameters, as their serialised texts.
    property string budgetSummaryApiResponse
    property string budgetCategory
    property string budgetRecurrence
    property bool isOnboarding: false
    readonly property alias pageState: outcome
    readonly property string lang: LocalizationsScope.languageCode
    function text(key) { return CatalogueText.get(key, page.lang) }

    BudgetwithAIOutcomeWidgetState {
        id: outcome
        budgetSummaryApiResponse: page.budgetSummaryApiResponse
        budgetCategory: page.budgetCategory
        budgetRecurrence: page.budgetRecurrence
        isOnboarding: page.isOnboarding
    }

    component SectionHeading: Row {
        property string title
        property string total
        spacing: 8
        KivoText { text: parent.title; textStyle: KivoTheme.titleMedium; font.weight: Font.DemiBold }
        KivoText { text: parent.total; textStyle: KivoTheme.titleMedium; color: KivoTheme.primary }
    }

    Rectangle {
        anchors.fill: parent
        color: KivoTheme.primaryBackground
        TapHandler { onTapped: page.forceActiveFocus() }
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        contentHeight: body.implicitHeight + 48
        clip: true

        Column {
            id: body
            x: 20
            y: 16
            width: scroller.width - 40
            spacing: 16

            Item {
                width: parent.width
                height: 40
                KivoText {
                    objectName: "outcomeTitle"
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 48
                    elide: Text.ElideRight
                    text: outcome.titleKey === "" ? "" : page.text(outcome.titleKey)
                    textStyle: KivoTheme.titleLarge
                }
                KivoIconButton {
                    objectName: "closeButton"
                    visible: !outcome.isOnboarding
                    anchors.right: parent.right
                    iconName: "close"
                    buttonSize: 40
                    borderRadius: 20
                    fillColor: KivoTheme.secondaryBackground
                    action: function () { outcome.close() }
                }
            }

            Rectangle {
                width: parent.width
                height: messageColumn.implicitHeight + 32
                radius: 16
                color: KivoTheme.primary50
                Column {
                    id: messageColumn
                    x: 16
                    y: 16
                    width: parent.width - 32
                    spacing: 10
                    KivoText {
                        objectName: "outcomeMessage"
                        width: parent.width
                        wrapMode: Text.WordWrap
                        text: outcome.message
                        textStyle: KivoTheme.bodyMedium
                    }
                    KivoText {
                        objectName: "tryAgainLink"
                        text: page.text("23o3dgf9") // Not satisfy? Try again
                        textStyle: KivoTheme.bodyMedium
                        color: KivoTheme.primary
                        font.underline: true
                        TapHandler { onTapped: outcome.tryAgain() }
                    }
                }
            }

            SectionHeading { title: page.text("1zvde28z"); total: outcome.needsTotal } // Needs
            Column {
                width: parent.width
                spacing: 12
                Repeater {
                    model: outcome.needsRows
                    delegate: BudgetCategoryAISetupWidget {
                        required property var modelData
                        required property int index
                        objectName: "needsRow_" + index
                        width: body.width
                        suggestion: modelData
                        symbol: outcome.currencySymbol
                        invalid: outcome.invalidRows.indexOf(BudgetwithAIOutcomeWidgetState.Needs + ":" + index) >= 0
                        onAmountTyped: function (text) { outcome.editAmount(BudgetwithAIOutcomeWidgetState.Needs, index, text) }
                    }
                }
            }
            SectionHeading { title: page.text("xgv3vnmh"); total: outcome.wantsTotal } // Wants
            Column {
                width: parent.width
                spacing: 12
                Repeater {
                    model: outcome.wantsRows
                    delegate: BudgetCategoryAISetupWidget {
                        required property var modelData
                        required property int index
                        objectName: "wantsRow_" + index
                        width: body.width
                        suggestion: modelData
                        symbol: outcome.currencySymbol
                        invalid: outcome.invalidRows.indexOf(BudgetwithAIOutcomeWidgetState.Wants + ":" + index) >= 0
                        onAmountTyped: function (text) { outcome.editAmount(BudgetwithAIOutcomeWidgetState.Wants, index, text) }
                    }
                }
            }
            SectionHeading { title: page.text("qvhs678o"); total: outcome.savingsTotal } // Savings
            Column {
                width: parent.width
                spacing: 12
                Repeater {
                    model: outcome.savingsRows
                    delegate: SavingsAISetupWidget {
                        required property var modelData
                        required property int index
                        objectName: "savingsRow_" + index
                        width: body.width
                        suggestion: modelData
                        symbol: outcome.currencySymbol
                        invalid: outcome.invalidRows.indexOf(BudgetwithAIOutcomeWidgetState.Savings + ":" + index) >= 0
                        onAmountTyped: function (text) { outcome.editAmount(BudgetwithAIOutcomeWidgetState.Savings, index, text) }
                    }
                }
            }

            FFButtonWidget {
                objectName: "confirmButton"
                width: parent.width
                text: page.text("7y8kmftc") // Confirm
                options.height: 50
                options.borderRadius: 16
                options.textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {color: "white"})
                action: function () { return outcome.confirmTask() }
            }
        }
    }

    Component.onCompleted: Qt.callLater(outcome.start)
}
