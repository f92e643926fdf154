import QtQuick
import Dovra

// The create debt page: the money goal form.
GoalFormPage {
    id: page
    objectName: "createDebtClearancePage"

    formState: CreateDebtClearanceWidgetState { id: form }
    keys: ({heading: "okp7p1qr", subtitle: "debt_subtitle", title: "okbceg0m", titleHint: "bbi9kcn4",
            currency: "a02y7glb", amount: "unnesp35", targetDate: "3auwwfqx", save: "dhjuah7m"})
}
