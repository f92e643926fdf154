import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Dovra

// The app lock's screen over every page while the gate is locked: an opaque layer that
// takes every touch, wheel and key, with the app's mark, the title, the text, Unlock and
// Log out. It is a popup of the window's overlay at the cover's height, above every
// dialog and toast the pages open (which also keeps their input away); only the password
// prompt opens above it. The window's first frame lets a locked gate ask at once.
// Behaviour lives in AppLockGateState.
KivoPopup {
    id: gate
    readonly property AppLockGateState gateState: lockState
    readonly property string lang: LocalizationsScope.languageCode
    property AppLockGateState lockState: AppLockGateState {}
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    padding: 0
    dim: false
    dismissible: false
    overCover: true
    visible: lockState.locked
    background: Rectangle { color: KivoTheme.primaryBackground }

    Connections {
        target: gate.parent ? gate.parent.Window.window : null
        enabled: target !== null
        function onFrameSwapped() {
            enabled = false
            gate.lockState.firstFrameShown()
        }
    }

    contentItem: Item {
        objectName: "appLockGate"
        // Nothing of the page below gets a key while the lock screen is up.
        Keys.onPressed: (event) => { event.accepted = true }
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            hoverEnabled: true
            preventStealing: true
            onWheel: (wheel) => { wheel.accepted = true }
        }

        Column {
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 20 }
            spacing: 0
            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 96
                height: 96
                fillMode: Image.PreserveAspectFit
                source: "qrc:/qt/qml/Dovra/assets/images/Welcome_Icon.png"
            }
            Item { width: 1; height: 24 }
            KivoText {
                objectName: "appLockTitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: AppLockTexts.lockedTitle(gate.lang)
                textStyle: KivoTheme.headlineSmall
            }
            Item { width: 1; height: 8 }
            KivoText {
                objectName: "appLockBody"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: gate.lockState.checkAvailable ? AppLockTexts.lockedBody(gate.lang)
                                                    : AppLockTexts.lockedUnavailable(gate.lang)
                textStyle: KivoTheme.bodyMedium
            }
        }

        Column {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 20 }
            spacing: 12
            FFButtonWidget {
                objectName: "appLockUnlock"
                visible: gate.lockState.checkAvailable
                width: parent.width
                text: AppLockTexts.unlock(gate.lang)
                options: FFButtonOptions {
                    width: parent ? parent.width : -1
                    height: 48
                    borderRadius: 16
                    color: KivoTheme.primary
                    textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {color: "white", fontWeight: 600})
                }
                action: function () { return gate.lockState.unlockTask() }
            }
            FFButtonWidget {
                objectName: "appLockLogOut"
                width: parent.width
                text: CatalogueText.get("mcmdiwxw", gate.lang) // Log out
                options: FFButtonOptions {
                    width: parent ? parent.width : -1
                    height: 44
                    color: "transparent"
                    textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {color: KivoTheme.primary})
                }
                action: function () { return gate.lockState.logOutTask() }
            }
        }
    }
}
