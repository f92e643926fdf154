import QtQuick
import QtQuick.Layouts
import Dovra

// One challenge of the list, from what its state worked out: trophy, title and (for
// its creator) the edit button, the kind, goal amount, end date, the days left or
// that it ended, and a badge per member.
GoalCard {
    id: challengeCard
    objectName: "challengeCard_" + card.challengeId
    readonly property string language: LocalizationsScope.languageCode

    stripColor: "#FFA500"
    rowSpacing: 6
    titleName: "challengeTitle"
    title: card.title || ""
    editName: "challengeEdit_" + card.challengeId
    canEdit: card.canEdit === true
    showProgress: false
    leading: KivoIcon { name: "emoji_events"; size: 22; color: "#FFA500" }

    KivoText {
        text: CatalogueText.get("tzznzspt", challengeCard.language) // Savings challenge
        textStyle: KivoTheme.labelMedium
        color: KivoTheme.secondaryText
    }
    GoalCardField {
        label: CatalogueText.get("lz0pexpf", challengeCard.language) // Goal amount:
        value: challengeCard.card.amountText || ""
        valueName: "challengeAmount"
    }
    GoalCardField {
        label: CatalogueText.get("d2l3oow0", challengeCard.language) // End date:
        value: challengeCard.card.endDateText || ""
    }
    KivoText {
        objectName: "challengeTime"
        Layout.fillWidth: true
        text: challengeCard.card.timeText || ""
        textStyle: KivoTheme.bodySmall
        color: challengeCard.card.ended ? KivoTheme.error : KivoTheme.primary
        wrapMode: Text.Wrap
    }
    // Many members go on to a second line rather than past the card.
    Flow {
        objectName: "challengeMembers"
        Layout.fillWidth: true
        topPadding: 4
        spacing: 12
        Repeater {
            model: challengeCard.card.members || []
            delegate: Column {
                required property var modelData
                spacing: 2
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 32
                    height: 32
                    radius: 16
                    color: KivoTheme.primary100
                    border.color: KivoTheme.primary300
                    KivoText {
                        anchors.centerIn: parent
                        text: modelData.initial
                        textStyle: KivoTheme.titleSmall
                        color: KivoTheme.primary
                    }
                }
                KivoText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: modelData.name
                    textStyle: KivoTheme.labelSmall
                }
            }
        }
    }
}
