import QtQuick
import Dovra

// The card shown while the budget proposal is being made: a heading, what is being
// done, and one step text at a time on the card's own timer; each step fades in after
// half a second, and all but the third keep pulsing while shown.
Rectangle {
    id: card
    objectName: "aiBudgetSettingUp"
    readonly property alias model: progress
    readonly property string lang: LocalizationsScope.languageCode
    function text(key) { return CatalogueText.get(key, card.lang) }

    implicitWidth: 440
    implicitHeight: content.implicitHeight + 48
    radius: 24
    color: KivoTheme.secondaryBackground

    AIBudgetSettingUpModel { id: progress }

    Column {
        id: content
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 24 }
        spacing: 12
        Row {
            spacing: 8
            KivoIcon { anchors.verticalCenter: parent.verticalCenter; name: "task_alt"; size: 24; color: KivoTheme.primary }
            KivoText {
                anchors.verticalCenter: parent.verticalCenter
                text: card.text("ub4o58h2") // Customizing your budget
                textStyle: KivoTheme.titleMedium
                font.weight: Font.DemiBold
            }
        }
        KivoText {
            width: parent.width
            wrapMode: Text.WordWrap
            text: card.text("urwnl3g0") // We're analyzing your income and spending habits ...
            textStyle: KivoTheme.bodyMedium
            color: KivoTheme.secondaryText
        }
        KivoText {
            id: stepText
            objectName: "aiBudgetStepText"
            width: parent.width
            wrapMode: Text.WordWrap
            text: card.text(progress.stepKey)
            textStyle: KivoTheme.bodyLarge
            color: KivoTheme.primary
            opacity: 0
            SequentialAnimation {
                id: fade
                loops: progress.step === 3 ? 1 : Animation.Infinite
                PropertyAction { target: stepText; property: "opacity"; value: 0 }
                PauseAnimation { duration: ReduceMotion.enabled ? 0 : 500 }
                NumberAnimation {
                    target: stepText; property: "opacity"; from: 0; to: 1
                    duration: ReduceMotion.enabled ? 0 : 2000; easing.type: Easing.InOutQuad
                }
            }
        }
    }

    Connections {
        target: progress
        function onStepChanged() { fade.restart() }
    }
    Component.onCompleted: {
        fade.start()
        Qt.callLater(progress.start)
    }
}
