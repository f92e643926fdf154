import QtQuick
import Dovra

// The name dialog's card: the assistant with its question, the name field and Confirm;
// a spinner in its place until the profile is read. Enter confirms. Behaviour lives in
// ProfileNameAskWidgetState.
Item {
    id: view
    objectName: "profileNameDialog"
    required property ProfileNameAskWidgetState viewState
    function text(key) { return CatalogueText.get(key, LocalizationsScope.languageCode) }
    anchors.fill: parent

    InlineLoadingWidget {
        anchors.centerIn: parent
        visible: view.viewState.loading
    }

    Loader {
        anchors.fill: parent
        active: !view.viewState.loading
        sourceComponent: SettingsDialogCard {
            dismissible: view.viewState.dismissible
            spacing: 12
            Keys.onReturnPressed: confirm.tap()
            Keys.onEnterPressed: confirm.tap()
            Component.onCompleted: field.area.forceActiveFocus()

            Row {
                spacing: 8
                DovraPersonalityWidget { anchors.verticalCenter: parent.verticalCenter }
                OnboardingSpeechBubble {
                    anchors.verticalCenter: parent.verticalCenter
                    delay: 0
                    text: view.text("1kqww39d") // How should I address you?
                }
            }
            KivoText {
                width: parent.width
                wrapMode: Text.WordWrap
                text: view.text("57qmjqvz") // Enter your display name.
                textStyle: KivoTheme.labelMedium
            }
            OnboardingTextArea {
                id: field
                objectName: "profileNameField"
                width: parent.width
                singleLine: true
                hint: view.text("fpehypyx") // Name
                error: view.viewState.name.error
                text: view.viewState.name.text
                onEdited: (value) => view.viewState.name.text = value
                onSubmitted: confirm.tap()
            }
            OnboardingMainButton {
                id: confirm
                objectName: "profileNameConfirm"
                width: parent.width
                text: view.text("ywfgz39a") // Confirm
                action: function () { return view.viewState.confirmTask() }
            }
        }
    }
}
