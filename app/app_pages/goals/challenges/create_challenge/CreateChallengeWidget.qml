import QtQuick
import Dovra

// The create challenge page: the shared challenge form with the Savings chip.
ChallengeFormPage {
    id: page
    objectName: "createChallengePage"

    formState: CreateChallengeWidgetState { id: form }
    showsTypeChip: true
    keys: ({heading: "sj490aho", subtitle: "y7ycv60w", type: "2u1w9tvx", title: "c49amd76", titleHint: "f8ccvusv",
            currency: "3jukzd3a", amount: "lsrl1uk6", targetDate: "6od5n59s", save: "zdcd9kxv"})
}
