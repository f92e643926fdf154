import QtQuick
import Dovra

// The goal editor's card in its dialog: the assistant with its bubble, the two fields
// and Confirm; a spinner in its place until the profile is read. A tap beside the card
// closes the dialog unsaved; a tap on the card outside a field takes the keyboard away.
// Behaviour lives in FinancialGoalWidgetState.
MouseArea {
    id: view
    objectName: "financialGoalEditor"
    required property FinancialGoalWidgetState viewState
    readonly property string lang: LocalizationsScope.languageCode
    function text(key) { return CatalogueText.get(key, view.lang) }
    anchors.fill: parent
    onClicked: AppPresenter.currentView.dismiss()

    InlineLoadingWidget {
        anchors.centerIn: parent
        visible: view.viewState.loading
    }

    Loader {
        id: cardLoader
        active: !view.viewState.loading
        anchors.centerIn: parent
        width: Math.min(440, view.width - 40)
        sourceComponent: Item {
            id: card
            objectName: "financialGoalCard"
            implicitHeight: column.implicitHeight + 48
            opacity: 0
            transform: Translate { id: slide; y: -10 }

            KivoShadow { target: face; color: Qt.rgba(0, 0, 0, 0.12); offsetY: 6; blur: 24 }
            Rectangle {
                id: face
                anchors.fill: parent
                radius: 24
                color: KivoTheme.secondaryBackground
            }
            // Taps on the card go only to its controls; elsewhere they take the keyboard away.
            MouseArea { anchors.fill: parent; onClicked: card.forceActiveFocus() }

            Column {
                id: column
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: 24 }
                spacing: 12

                Row {
                    spacing: 8
                    DovraPersonalityWidget { anchors.verticalCenter: parent.verticalCenter }
                    OnboardingSpeechBubble {
                        anchors.verticalCenter: parent.verticalCenter
                        delay: 0
                        text: view.text("e52jydpo") // I'll be your trusted partner!
                    }
                }
                KivoText {
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: view.text("y6ce70h2") // What do you want to achieve with a money tracker? Let Dovra motivate you!
                    textStyle: KivoTheme.labelMedium
                }
                OnboardingTextArea {
                    objectName: "goalField"
                    width: parent.width
                    hint: view.text("f8otirw9") // Save up for travel / Clear my debt
                    error: view.viewState.goal.error
                    text: view.viewState.goal.text
                    onEdited: (value) => view.viewState.goal.text = value
                }
                Item { width: 1; height: 8 }
                KivoText {
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: view.text("4eoswm9t") // Is there anything you want Dovra to remind you to spend less on?
                    textStyle: KivoTheme.labelMedium
                }
                OnboardingTextArea {
                    objectName: "spendingField"
                    width: parent.width
                    hint: view.text("i5x0pkhi") // eating out, buying clothes
                    error: view.viewState.spending.error
                    text: view.viewState.spending.text
                    onEdited: (value) => view.viewState.spending.text = value
                }
                OnboardingMainButton {
                    objectName: "goalConfirm"
                    width: parent.width
                    text: view.text("nvuw3oyo") // Confirm
                    action: function () { return view.viewState.confirmTask() }
                }
            }

            ParallelAnimation {
                running: true
                NumberAnimation { target: card; property: "opacity"; to: 1; duration: ReduceMotion.enabled ? 0 : 800 }
                NumberAnimation { target: slide; property: "y"; to: 0; duration: ReduceMotion.enabled ? 0 : 800; easing.type: Easing.OutCubic }
            }
        }
    }
}
