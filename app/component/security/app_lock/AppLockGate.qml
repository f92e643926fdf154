import QtQuick
import QtQuick.Window
import Dovra

// The app lock's screen over every page while the gate is locked: an opaque layer that
// takes every touch, wheel and key, with the app's mark, the title, the text, Unlock and
// Log out. The window's first frame lets a locked gate ask at once. Behaviour lives in
// AppLockGateState.
Item {
    id: gate
    objectName: "appLockGate"
    readonly property AppLockGateState gateState: lockState
    readonly property string lang: LocalizationsScope.languageCode
    anchors.fill: parent
    visible: lockState.locked
    // The page below gets no key while the lock screen is up.
    focus: lockState.locked
    onVisibleChanged: if (visible) forceActiveFocus()
    Keys.onPressed: (event) => { event.accepted = true }

    AppLockGateState { id: lockState }

    Connections {
        target: gate.Window.window
        enabled: target !== null
        function onFrameSwapped() {
            enabled = false
            lockState.firstFrameShown()
        }
    }

    Rectangle {
        anchors.fill: parent
        color: KivoTheme.primaryBackground
    }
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
            text: lockState.checkAvailable ? AppLockTexts.lockedBody(gate.lang) : AppLockTexts.lockedUnavailable(gate.lang)
            textStyle: KivoTheme.bodyMedium
        }
    }

    Column {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 20 }
        spacing: 12
        FFButtonWidget {
            objectName: "appLockUnlock"
            visible: lockState.checkAvailable
            width: parent.width
            text: AppLockTexts.unlock(gate.lang)
            options: FFButtonOptions {
                width: parent ? parent.width : -1
                height: 48
                borderRadius: 16
                color: KivoTheme.primary
                textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {color: "white", fontWeight: 600})
            }
            action: function () { return lockState.unlockTask() }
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
            action: function () { return lockState.logOutTask() }
        }
    }
}
