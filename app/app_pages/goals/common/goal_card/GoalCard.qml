import QtQuick
import QtQuick.Layouts
import Dovra

// A goal of a list as a selectable card: a title row (what the card leads with, the
// title, and the edit button), the title on its own line when the row has no room for
// it, the card's rows, the amount line and the gold line, the progress with its
// percentage, and the rows under it. Each kind of goal gives its names, its figures
// and its rows.
SelectableCard {
    id: goalCard
    property var card: ({})
    property string titleName
    property string title
    // False when the title takes its own line under the title row.
    property bool titleInRow: true
    property string editName
    property bool canEdit: true
    property real rowSpacing: 8
    property real titleSpacing: 8
    // What the title row shows before the title.
    property alias leading: leadingRow.data
    // The rows above the amount line.
    default property alias rows: body.data
    property alias amountName: amount.objectName
    property alias amountLine: amount.text
    property alias amountFormat: amount.textFormat
    // Gold, shown while it has a text (achieved, fully repaid).
    property alias goldName: gold.objectName
    property alias goldLine: gold.text
    property bool showProgress: true
    property real progress: 0
    property string percentText
    property string barName
    property string percentName
    // The rows under the progress (they follow it in the card's column).
    property alias footer: content.data
    signal editRequested()

    selected: card.selected === true
    contentHeight: content.implicitHeight

    ColumnLayout {
        id: content
        width: parent.width
        spacing: goalCard.rowSpacing

        RowLayout {
            Layout.fillWidth: true
            spacing: goalCard.titleSpacing
            RowLayout {
                id: leadingRow
                visible: children.length > 0
                spacing: goalCard.titleSpacing
            }
            GoalCardTitle {
                objectName: goalCard.titleInRow ? goalCard.titleName : ""
                visible: goalCard.titleInRow
                text: goalCard.title
            }
            Item { Layout.fillWidth: true; visible: !goalCard.titleInRow }
            KivoIconButton {
                objectName: goalCard.editName
                visible: goalCard.canEdit
                iconName: "edit"
                iconSize: 20
                buttonSize: 32
                action: function () { goalCard.editRequested() }
            }
        }
        GoalCardTitle {
            objectName: goalCard.titleInRow ? "" : goalCard.titleName
            visible: !goalCard.titleInRow
            text: goalCard.title
        }
        ColumnLayout {
            id: body
            Layout.fillWidth: true
            visible: children.length > 0
            spacing: goalCard.rowSpacing
        }
        KivoText {
            id: amount
            Layout.fillWidth: true
            // Only the kinds with an amount line name it.
            visible: objectName !== ""
            textStyle: KivoTheme.bodyMedium
            wrapMode: Text.Wrap
        }
        KivoText {
            id: gold
            Layout.fillWidth: true
            visible: text !== ""
            textStyle: KivoTheme.bodyMedium
            color: KivoTheme.gold
            wrapMode: Text.Wrap
        }
        ProgressWithPercent {
            Layout.fillWidth: true
            visible: goalCard.showProgress
            ratio: goalCard.progress
            percentText: goalCard.percentText
            color: goalCard.stripColor
            barName: goalCard.barName
            percentName: goalCard.percentName
        }
    }
}
