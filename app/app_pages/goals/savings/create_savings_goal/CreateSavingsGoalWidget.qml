import QtQuick
import Dovra

// The create savings goal page: the shared goal form with the type toggle.
Item {
    id: page
    objectName: "createSavingsGoalPage"
    property RoutePageEntry routePage
    property string initialType
    readonly property alias pageState: formState

    CreateSavingsGoalWidgetState {
        id: formState
        initialType: page.initialType
    }
    SavingsGoalFormPage {
        anchors.fill: parent
        formState: formState
        typeEditable: true
        keys: ({heading: "x3tqq5oi", subtitle: "pzm1npf4", title: "f8wtdm54", currency: "n46jo30r",
                amount: "qd1fjx1c", weekly: "b4ly9kg6", monthly: "1giq80s9", recurrenceHint: "fybpadyw",
                targetDate: "0hirsvvb", save: "zh5c9mha"})
        onTypeTapped: function (type) { formState.tapType(type) }
    }
    Component.onCompleted: Qt.callLater(formState.start)
}
