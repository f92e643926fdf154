import QtQuick
import Dovra

// The create savings goal page: the shared goal form with the type toggle.
SavingsGoalFormPage {
    id: page
    objectName: "createSavingsGoalPage"
    property string initialType

    formState: CreateSavingsGoalWidgetState {
        id: form
        initialType: page.initialType
    }
    typeEditable: true
    keys: ({heading: "x3tqq5oi", subtitle: "pzm1npf4", title: "f8wtdm54", currency: "n46jo30r",
            amount: "qd1fjx1c", weekly: "b4ly9kg6", monthly: "1giq80s9", recurrenceHint: "fybpadyw",
            targetDate: "0hirsvvb", save: "zh5c9mha"})
    onTypeTapped: function (type) { form.tapType(type) }
}
