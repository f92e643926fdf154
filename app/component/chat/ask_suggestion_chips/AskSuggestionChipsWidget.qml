import QtQuick
import Dovra

// Four preset questions in one horizontally scrolling line; a tap hands the question
// and the chip's id to `chosen`. The row fades in and slides up when first shown.
Item {
    id: root
    objectName: "askSuggestionChips"
    readonly property string lang: LocalizationsScope.languageCode
    signal chosen(string question, string chipId)

    implicitHeight: 36
    opacity: 0
    transform: Translate { id: slide; y: 12 }
    ParallelAnimation {
        running: true
        NumberAnimation { target: root; property: "opacity"; to: 1; duration: ReduceMotion.enabled ? 0 : 300; easing.type: Easing.OutQuad }
        NumberAnimation { target: slide; property: "y"; to: 0; duration: ReduceMotion.enabled ? 0 : 300; easing.type: Easing.OutQuad }
    }

    ListView {
        anchors.fill: parent
        orientation: ListView.Horizontal
        spacing: 8
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: [
            {chipId: "expenses", question: CatalogueText.get("ra_preset_expenses", root.lang)},  // "What are my biggest expenses this week?"
            {chipId: "balance", question: CatalogueText.get("ra_preset_balance", root.lang)},    // "What's my current balance?"
            {chipId: "recurring", question: ChatTourTexts.recurringQuestion(root.lang)},
            {chipId: "capability", question: ChatTourTexts.capabilityQuestion(root.lang)}
        ]
        delegate: Rectangle {
            objectName: "askChip_" + modelData.chipId
            height: 36
            width: chipRow.implicitWidth + 24
            radius: 18
            color: KivoTheme.secondaryBackground
            border.width: 1
            border.color: Qt.rgba(KivoTheme.primary.r, KivoTheme.primary.g, KivoTheme.primary.b, 0.3)
            Row {
                id: chipRow
                anchors.centerIn: parent
                spacing: 6
                KivoIcon { anchors.verticalCenter: parent.verticalCenter; name: "auto_awesome"; size: 14; color: KivoTheme.primary }
                KivoText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData.question
                    textStyle: TextStyleHelper.override(KivoTheme.labelMedium, {fontWeight: 500, color: KivoTheme.primaryText})
                }
            }
            TapHandler { onTapped: root.chosen(modelData.question, modelData.chipId) }
        }
    }
}
