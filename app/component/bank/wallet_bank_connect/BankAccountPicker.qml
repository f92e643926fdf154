import QtQuick
import Dovra

// The account picker of a bank link: one account for the wallet and whether to bring
// in the last three months. Behaviour lives in BankAccountPickerState.
BankSheetShell {
    id: picker
    objectName: "bankAccountPicker"
    required property BankAccountPickerState viewState
    title: viewState.texts.title

    component ChoiceRow: Item {
        id: row
        property string title
        property string subtitle
        property bool chosen
        signal picked()
        width: parent ? parent.width : 0
        height: Math.max(48, texts.implicitHeight + 16)
        Rectangle {
            id: dot
            anchors.verticalCenter: parent.verticalCenter
            width: 20; height: 20; radius: 10
            color: "transparent"
            border.width: 2
            border.color: row.chosen ? KivoTheme.primary : KivoTheme.secondaryText
            Rectangle { anchors.centerIn: parent; width: 10; height: 10; radius: 5; color: KivoTheme.primary; visible: row.chosen }
        }
        Column {
            id: texts
            anchors { left: dot.right; leftMargin: 12; right: parent.right; verticalCenter: parent.verticalCenter }
            KivoText { width: parent.width; text: row.title; textStyle: KivoTheme.bodyLarge; elide: Text.ElideRight }
            KivoText {
                width: parent.width
                visible: row.subtitle.length > 0
                text: row.subtitle
                wrapMode: Text.WordWrap
                textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {color: KivoTheme.secondaryText})
            }
        }
        MouseArea { anchors.fill: parent; onClicked: row.picked() }
    }

    KivoText {
        width: parent.width
        wrapMode: Text.WordWrap
        text: picker.viewState.explanation
        textStyle: KivoTheme.bodyMedium
    }
    Repeater {
        model: picker.viewState.accounts
        ChoiceRow {
            objectName: "bankAccount_" + index
            title: modelData.title
            subtitle: modelData.subtitle
            chosen: modelData.number === picker.viewState.chosenNumber
            onPicked: picker.viewState.choose(modelData.number)
        }
    }
    Rectangle { width: parent.width; height: 1; color: KivoTheme.alternate }
    KivoText { text: picker.viewState.texts.historyHeading; textStyle: KivoTheme.titleSmall }
    ChoiceRow {
        objectName: "historyLastThreeMonths"
        title: picker.viewState.texts.lastThreeMonths
        subtitle: picker.viewState.texts.lastThreeMonthsDetail
        chosen: picker.viewState.importHistory
        onPicked: picker.viewState.setImportHistory(true)
    }
    ChoiceRow {
        objectName: "historyStartToday"
        title: picker.viewState.texts.startFromToday
        subtitle: picker.viewState.texts.startFromTodayDetail
        chosen: !picker.viewState.importHistory
        onPicked: picker.viewState.setImportHistory(false)
    }

    footer: Row {
        width: parent.width
        spacing: 12
        FFButtonWidget {
            objectName: "bankPickerCancel"
            width: (parent.width - 12) / 2
            text: picker.viewState.texts.cancel
            options.width: width
            options.height: 48
            options.borderRadius: 16
            options.color: KivoTheme.primaryBackground
            options.borderColor: KivoTheme.alternate
            options.borderWidth: 1
            options.textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {color: KivoTheme.primaryText})
            action: function () { AppPresenter.currentView.dismiss() }
        }
        FFButtonWidget {
            objectName: "bankPickerContinue"
            width: (parent.width - 12) / 2
            text: picker.viewState.texts["continue"]
            options.width: width
            options.height: 48
            options.borderRadius: 16
            options.disabledColor: KivoTheme.alternate
            action: picker.viewState.chosenNumber.length > 0 ? function () { picker.viewState.confirm() } : null
        }
    }
}
