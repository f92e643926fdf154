import QtQuick
import Dovra

// The page the create and edit challenge pages share: the money goal form with the
// Savings chip above the title (create), the note of a shared challenge below it, and
// the end date's check and days line below the end date. A shared challenge shows
// only its title.
GoalFormPage {
    id: frame
    // The form state as a challenge's.
    readonly property ChallengeFormState challengeState: formState
    // Only the title (a challenge that others have joined).
    property bool titleOnly: false
    property bool showsTypeChip: false

    goalFieldsShown: !titleOnly
    deletable: keys.remove !== undefined && !titleOnly
    firstPickableDate: challengeState.firstPickableDate
    lastPickableDate: challengeState.lastPickableDate
    aboveTitleShown: showsTypeChip
    belowTitleShown: titleOnly
    belowTargetDateShown: challengeState.dateError !== "" || challengeState.daysLine !== ""

    aboveTitle: [
        // The one kind of challenge, always chosen.
        Rectangle {
            objectName: "typeChip"
            width: chipText.implicitWidth + 32
            height: 36
            radius: 18
            color: KivoTheme.primary100
            border.width: 1
            border.color: KivoTheme.primary300
            KivoText {
                id: chipText
                anchors.centerIn: parent
                text: frame.text("type")
                textStyle: KivoTheme.titleSmall
                color: KivoTheme.primary
            }
        }
    ]
    belowTitle: [
        KivoText {
            objectName: "titleOnlyNote"
            width: parent.width
            wrapMode: Text.WordWrap
            text: frame.text("titleOnlyNote")
            textStyle: KivoTheme.bodyMedium
            color: KivoTheme.secondaryText
        }
    ]
    belowTargetDate: [
        KivoText {
            objectName: "dateError"
            visible: text !== ""
            text: frame.challengeState.dateError
            textStyle: KivoTheme.bodySmall
            color: KivoTheme.error
        },
        KivoText {
            objectName: "daysLine"
            visible: text !== ""
            text: frame.challengeState.daysLine
            textStyle: KivoTheme.bodyMedium
            color: KivoTheme.primary
        }
    ]
}
