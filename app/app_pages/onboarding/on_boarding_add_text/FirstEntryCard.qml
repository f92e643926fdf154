import QtQuick
import Dovra

// The rows the first entry saved: each with its header, date, category icon, title,
// item, amount and what it did to its budget; the note that they are an example; Retry
// at the end.
Rectangle {
    id: card
    property var rows: []
    property bool loading: false
    property string retryText
    // The rows are a try-out, removed on the way on: said so the empty home is no surprise.
    property string exampleNote
    signal retry()
    implicitHeight: content.implicitHeight + 32
    radius: 16
    color: KivoTheme.secondaryBackground
    border.color: KivoTheme.alternate
    border.width: 1

    Column {
        id: content
        x: 16
        y: 16
        width: card.width - 32
        spacing: 12

        InlineLoadingWidget { visible: card.loading; anchors.horizontalCenter: parent.horizontalCenter }

        Repeater {
            model: card.loading ? [] : card.rows
            delegate: Column {
                required property var modelData
                required property int index
                objectName: "firstEntryRow_" + index
                width: content.width
                spacing: 8
                RecordedEntryLines { width: parent.width; entry: modelData }
                KivoText {
                    objectName: "firstEntryBudget_" + index
                    visible: !!modelData.budget
                    width: parent.width
                    wrapMode: Text.WordWrap
                    textFormat: Text.StyledText
                    text: modelData.budget ? card.sentence(modelData.budget.parts) : ""
                    textStyle: KivoTheme.bodyMedium
                }
                Row {
                    visible: !!modelData.budget && modelData.budget.periodText.length > 0
                    spacing: 6
                    KivoIcon { name: modelData.budget ? modelData.budget.periodIcon : ""; size: 16; color: KivoTheme.secondaryText }
                    KivoText {
                        text: modelData.budget ? modelData.budget.periodText : ""
                        textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {color: KivoTheme.secondaryText})
                    }
                }
            }
        }

        KivoText {
            objectName: "firstEntryExampleNote"
            visible: !card.loading && card.rows.length > 0
            width: parent.width
            wrapMode: Text.WordWrap
            text: card.exampleNote
            textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {color: KivoTheme.secondaryText})
        }

        KivoText {
            objectName: "firstEntryRetry"
            anchors.right: parent.right
            text: card.retryText
            font.underline: true
            textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {color: KivoTheme.primary})
            TapHandler { onTapped: card.retry() }
        }
    }

    // The sentence's parts as styled text: amounts and the title in medium weight, the
    // remaining amount green, an exceeded one red.
    function sentence(parts) {
        let html = ""
        for (const part of parts) {
            const escaped = part.text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
            if (part.look === "remaining") html += "<font color='" + KivoTheme.success + "'><b>" + escaped + "</b></font>"
            else if (part.look === "exceeded") html += "<font color='" + KivoTheme.error + "'><b>" + escaped + "</b></font>"
            else if (part.look === "emphasis") html += "<b>" + escaped + "</b>"
            else html += escaped
        }
        return html
    }
}
