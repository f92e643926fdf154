import QtQuick
import Dovra

// The summary card of a goal's detail page: the kind's chip, the kind's own lines (the
// default property: a loan's who and wallet, a recurring goal's period navigator), the
// ring with the percentage and its caption, and three figures side by side. The
// defaults read a GoalDetailState's figures (`goalFigures`) under three labels; a kind
// whose figures read otherwise gives the ring and the cells itself.
GoalPanel {
    id: card
    property var goalFigures: ({})
    // The labels of the saved (or paid), remaining and goal figures.
    property var labels: ["", "", ""]
    property string chipName: "typeChip"
    property string chipIcon
    property string chipText
    property color chipFill: KivoTheme.primary50
    property color chipTint: KivoTheme.primary
    property bool chipCentered: false
    property real ratio: goalFigures.ratio || 0
    property color accent: goalFigures.achieved ? KivoTheme.gold : KivoTheme.primary
    property string percentText: goalFigures.percentText || ""
    property color percentColor: KivoTheme.headlineSmall.color
    property string ringCaption
    // The figures: {label, value, emphasize (drawn in the accent), name (the value's objectName)}.
    property var cells: [{label: labels[0], value: goalFigures.savedText, emphasize: true, name: "savedValue"},
                         {label: labels[1], value: goalFigures.remainingText, emphasize: false, name: "remainingValue"},
                         {label: labels[2], value: goalFigures.goalText, emphasize: false, name: "goalValue"}]
    // A line between the figures.
    property bool cellsDivided: false
    property alias spacing: summary.spacing
    default property alias kindLines: kindSlot.data

    // A text centred in its column.
    component CentredText: KivoText { anchors.horizontalCenter: parent.horizontalCenter }

    height: summary.implicitHeight + 40
    radius: 20
    Column {
        id: summary
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 20 }
        spacing: 16
        GoalPill {
            objectName: card.chipName
            anchors.horizontalCenter: card.chipCentered ? parent.horizontalCenter : undefined
            height: 28
            color: card.chipFill
            border.width: 0
            icon: card.chipIcon
            iconSize: 16
            iconColor: card.chipTint
            text: card.chipText
            textName: card.chipName + "Text"
            textStyle: KivoTheme.labelMedium
            textColor: card.chipTint
        }
        Column {
            id: kindSlot
            width: parent.width
            spacing: summary.spacing
        }
        KivoProgressRing {
            objectName: "progressRing"
            anchors.horizontalCenter: parent.horizontalCenter
            ratio: card.ratio
            color: card.accent
            Column {
                anchors.centerIn: parent
                CentredText {
                    objectName: "percentText"
                    text: card.percentText
                    textStyle: KivoTheme.headlineSmall
                    color: card.percentColor
                }
                CentredText {
                    objectName: "ringCaption"
                    text: card.ringCaption
                    textStyle: KivoTheme.bodySmall
                    color: KivoTheme.secondaryText
                }
            }
        }
        Row {
            width: parent.width
            Repeater {
                model: card.cells
                delegate: Item {
                    required property var modelData
                    required property int index
                    width: summary.width / 3
                    height: cell.implicitHeight
                    Rectangle { visible: card.cellsDivided && parent.index > 0; width: 1; height: parent.height; color: KivoTheme.alternate }
                    Column {
                        id: cell
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 4
                        CentredText {
                            text: modelData.label || ""
                            textStyle: KivoTheme.bodySmall
                            color: KivoTheme.secondaryText
                        }
                        CentredText {
                            objectName: modelData.name
                            text: modelData.value || ""
                            textStyle: KivoTheme.titleSmall
                            color: modelData.emphasize ? card.accent : KivoTheme.primaryText
                        }
                    }
                }
            }
        }
    }
}
