import QtQuick
import Dovra

// The loan pages' question whether the money went through a wallet, with its Yes/No
// pills; the answer is the form's `moveMoney`. The page gives the question's text.
GoalYesNoQuestion {
    id: question
    required property QtObject form
    readonly property string lang: LocalizationsScope.languageCode

    yesText: CatalogueText.get("loans.yes", question.lang)
    noText: CatalogueText.get("loans.no", question.lang)
    answer: question.form.moveMoney
    namePrefix: "moveMoney"
    onAnswered: function (yes) { question.form.moveMoney = yes }
}
