import QtQuick
import QtQuick.Layouts
import Dovra

// One challenge of the list, from what its state worked out: trophy, title and (for
// its creator) the edit button, the kind, goal amount, end date, the days left or
// that it ended, and a badge per member.
SelectableCard {
    id: challengeCard
    objectName: "challengeCard_" + card.challengeId
    property var card: ({})
    readonly property string language: LocalizationsScope.languageCode
    signal editRequested()

    stripColor: "#FFA500"
    selected: card.selected === true
    contentHeight: content.implicitHeight

    ColumnLayout {
        id: content
        width: parent.width
        spacing: 6

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            KivoIcon { name: "emoji_events"; size: 22; color: "#FFA500" }
            KivoText {
                objectName: "challengeTitle"
                Layout.fillWidth: true
                text: challengeCard.card.title || ""
                textStyle: KivoTheme.titleMedium
                elide: Text.ElideRight
            }
            KivoIconButton {
                objectName: "challengeEdit_" + challengeCard.card.challengeId
                visible: challengeCard.card.canEdit === true
                iconName: "edit"
                iconSize: 20
                buttonSize: 32
                action: function () { challengeCard.editRequested() }
            }
        }
        KivoText {
            text: CatalogueText.get("tzznzspt", challengeCard.language) // Savings challenge
            textStyle: KivoTheme.labelMedium
            color: KivoTheme.secondaryText
        }
        Row {
            spacing: 4
            KivoText {
                text: CatalogueText.get("lz0pexpf", challengeCard.language) // Goal amount:
                textStyle: KivoTheme.bodyMedium
                color: KivoTheme.secondaryText
            }
            KivoText { objectName: "challengeAmount"; text: challengeCard.card.amountText || ""; textStyle: KivoTheme.bodyMedium }
        }
        Row {
            spacing: 4
            KivoText {
                text: CatalogueText.get("d2l3oow0", challengeCard.language) // End date:
                textStyle: KivoTheme.bodyMedium
                color: KivoTheme.secondaryText
            }
            KivoText { text: challengeCard.card.endDateText || ""; textStyle: KivoTheme.bodyMedium }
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
}
