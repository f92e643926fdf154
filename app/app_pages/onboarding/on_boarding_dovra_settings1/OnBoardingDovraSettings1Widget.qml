import QtQuick
import Dovra

// The assistant's personality: the chosen preset's card over a row of the three presets,
// a line on personalities to come, and Continue. Behaviour lives in
// OnBoardingDovraSettings1WidgetState.
Item {
    id: page
    objectName: "onBoardingDovraSettings1Page"
    property RoutePageEntry routePage
    property var parameters: ({})
    readonly property alias pageState: step
    readonly property bool blocksBack: step.blocksBack
    readonly property string lang: LocalizationsScope.languageCode
    function text(key) { return CatalogueText.get(key, page.lang) }

    OnBoardingDovraSettings1WidgetState {
        id: step
        parameters: page.parameters
    }

    OnboardingQuestionFrame {
        anchors.fill: parent
        step: step.step
        backArrow: step.backArrow
        robot: false
        title: page.text("c6gdfoui") // Set up your finance assistant - Dovra
        buttonText: page.text("p2r24ljw") // Continue
        buttonAction: step.canContinue ? function () { step.submit() } : null

        KivoText {
            width: parent.width
            wrapMode: Text.WordWrap
            text: page.text("gva1gzxo") // Which personality would you like Dovra to have?
            textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {color: KivoTheme.secondaryText})
        }

        PersonalityHeroCard {
            width: parent.width
            personalityId: step.selectedMoodId
            name: step.selectedName
            description: step.selectedDescription
        }

        Row {
            id: chips
            width: parent.width
            spacing: 8
            opacity: 0
            transform: Translate { id: rise; y: 12 }
            Repeater {
                model: step.personalities
                delegate: PersonalityChip {
                    required property var modelData
                    width: (chips.width - chips.spacing * 2) / 3
                    personalityId: modelData.id
                    name: modelData.name
                    chosen: step.selectedMoodId === modelData.id
                    onPicked: step.choose(modelData.id)
                }
            }
            SequentialAnimation {
                running: true
                PauseAnimation { duration: ReduceMotion.enabled ? 0 : 300 }
                ParallelAnimation {
                    NumberAnimation { target: chips; property: "opacity"; to: 1; duration: ReduceMotion.enabled ? 0 : 600 }
                    NumberAnimation { target: rise; property: "y"; to: 0; duration: ReduceMotion.enabled ? 0 : 600; easing.type: Easing.OutCubic }
                }
            }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 6
            KivoIcon { anchors.verticalCenter: parent.verticalCenter; name: "lock_open"; size: 16; color: KivoTheme.secondaryText }
            KivoText {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, page.width - 80)
                wrapMode: Text.WordWrap
                text: page.text("5ohuykys") // More personalities to unlock later — even create your own!
                textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {color: KivoTheme.secondaryText})
            }
        }
    }
}
