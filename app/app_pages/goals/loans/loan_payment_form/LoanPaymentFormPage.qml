import QtQuick
import Dovra

// What the add and edit repayment pages share over the goal record form: the
// repayment's texts, the wallet chips titled by the loan's direction with a line when
// there is none, the dates from 2000, and Save and delete waiting while it is saved.
GoalRecordFormPage {
    id: frame
    required property string headingKey

    keys: ({heading: frame.headingKey, item: "loan_payment_form.item_note", amount: "ff2f0lvg", date: "pau5z803",
            save: "loans.save", saving: "loans.saving", remove: "loan_payment_form.delete_record"})
    spacing: 18
    subtitle: ""
    deletable: false
    busyWhileSaving: true
    firstPickableDate: new Date(2000, 0, 1)
    // To wallet / From wallet
    walletsTitle: CatalogueText.get(frame.formState.lent ? "loans.to_wallet" : "loans.from_wallet", frame.lang)
    noWalletsText: CatalogueText.get("loans.no_wallets", frame.lang) // No wallets available.
}
