import QtQuick
import Dovra

// A question's answer cards, one under the other, and the "Other" field under them
// while "Other" is chosen (it takes the focus when it shows). Cards are reached by Tab
// and chosen by a tap, Space or Enter.
Column {
    id: root
    required property OnboardingChoiceList choices
    spacing: 12

    Repeater {
        model: root.choices.cards
        delegate: Item {
            id: card
            required property var modelData
            required property int index
            readonly property bool chosen: root.choices.selectedValue === modelData.value
            objectName: "choiceCard_" + index
            width: root.width
            height: label.implicitHeight + 32
            activeFocusOnTab: true
            Accessible.role: Accessible.RadioButton
            Accessible.name: modelData.label
            Accessible.checked: chosen

            KivoShadow { target: face; color: Qt.rgba(0, 0, 0, 0.06); offsetY: 1; blur: 4 }
            Rectangle {
                id: face
                anchors.fill: parent
                radius: 16
                color: card.chosen ? KivoTheme.primary100 : KivoTheme.secondaryBackground
                border.width: card.activeFocus ? 2 : 1
                border.color: card.chosen || card.activeFocus ? KivoTheme.primary300 : KivoTheme.alternate
                KivoText {
                    id: label
                    anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 16 }
                    wrapMode: Text.WordWrap
                    text: card.modelData.label
                    textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, card.chosen ? {fontWeight: 600} : {})
                }
            }
            // A mouse area takes the tap for itself, so the page's tap-outside does not
            // take the focus from the "Other" field the tap shows.
            MouseArea {
                anchors.fill: parent
                onClicked: root.choices.choose(card.index)
            }
            Keys.onPressed: (event) => {
                if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                    root.choices.choose(card.index)
                    event.accepted = true
                }
            }
        }
    }

    OnboardingTextArea {
        id: other
        objectName: "otherField"
        width: root.width
        visible: root.choices.otherShown
        hint: root.choices.otherHint
        error: root.choices.otherError
        text: root.choices.otherText
        onEdited: (value) => root.choices.otherText = value
        onVisibleChanged: if (visible) other.area.forceActiveFocus()
    }
}
