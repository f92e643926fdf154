import QtQuick
import Dovra

// A goal form's yes/no question (did the money go through a wallet?): the question
// and its Yes and No pills, named <namePrefix>Yes and <namePrefix>No; Yes dimmed and
// untappable while not offered.
Column {
    id: question
    property string text
    property string yesText
    property string noText
    property bool answer: false
    property bool yesOffered: true
    property string namePrefix
    signal answered(bool yes)

    spacing: 10
    KivoText {
        width: parent.width
        wrapMode: Text.WordWrap
        text: question.text
        textStyle: KivoTheme.titleSmall
    }
    Row {
        spacing: 8
        WalletPickerChip {
            objectName: question.namePrefix + "Yes"
            label: question.yesText
            selected: question.answer
            enabled: question.yesOffered
            opacity: enabled ? 1 : 0.4
            onTapped: if (enabled) question.answered(true)
        }
        WalletPickerChip {
            objectName: question.namePrefix + "No"
            label: question.noText
            selected: !question.answer
            onTapped: question.answered(false)
        }
    }
}
