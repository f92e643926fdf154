import QtQuick
import Dovra

// The edit challenge page: the shared challenge form over the challenge, with
// "Delete challenge" and its dialog while no one else has joined.
ChallengeFormPage {
    id: page
    objectName: "editChallengePage"
    property var challenge: ({})

    formState: EditChallengeWidgetState {
        id: form
        challenge: page.challenge
    }
    titleOnly: form.titleOnly
    keys: ({heading: "k17hzeb9", title: "q3ew5mvu", titleHint: "sq4smeyz", titleOnlyNote: "b0waznag",
            currency: "jlowcsie", amount: "bzt7losw", targetDate: "y7bol87a", save: "f0t3joi0",
            remove: "2fkde6z4"})
    deleteDialog: ConfirmDeleteChallengeWidget {
        challenge: page.challenge
    }
}
