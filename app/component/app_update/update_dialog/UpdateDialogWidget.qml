import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dovra

// The update dialog's card: the icon in its circle, the title, the message, the release
// notes (a gap when there are none) and the buttons. A blocked dialog has no "Later" and
// no way out but "Update now". Tab moves between the buttons, Space presses one.
// Behaviour lives in UpdateDialogWidgetState.
SettingsDialogCard {
    id: view
    objectName: "updateDialog"
    required property UpdateDialogWidgetState viewState
    readonly property bool blocked: viewState.blocked
    readonly property color danger: "#FF5963"
    function text(key) { return CatalogueText.get(key, LocalizationsScope.languageCode) }
    dismissible: !blocked

    Rectangle {
        objectName: blocked ? "updateBlockedIcon" : "updateAvailableIcon"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 60
        height: 60
        radius: 30
        color: view.blocked ? KivoTheme.error300 : KivoTheme.primary50
        KivoIcon {
            anchors.centerIn: parent
            name: view.blocked ? "warning" : "system_update"
            size: 32
            color: view.blocked ? view.danger : KivoTheme.primary
        }
    }
    KivoText {
        objectName: "updateTitle"
        width: parent.width
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        text: view.blocked ? view.text("update_required_title") : view.text("update_available_title")
        textStyle: KivoTheme.titleMedium
    }
    KivoText {
        objectName: "updateMessage"
        width: parent.width
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        text: view.viewState.message
        textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {color: KivoTheme.secondaryText})
    }
    Item {
        visible: view.viewState.releaseNotes.length === 0
        width: parent.width
        height: 8  // with the column's spacing on both sides, a 24-point gap
    }
    Rectangle {
        objectName: "updateReleaseNotes"
        visible: view.viewState.releaseNotes.length > 0
        width: parent.width
        height: notesColumn.implicitHeight + 24
        radius: 12
        color: "transparent"
        border.width: 1
        border.color: KivoTheme.alternate
        Column {
            id: notesColumn
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 12 }
            spacing: 6
            KivoText {
                width: parent.width
                text: view.text("update_whats_new")
                textStyle: TextStyleHelper.override(KivoTheme.labelLarge, {fontWeight: 600, color: KivoTheme.primaryText})
            }
            Flickable {
                width: parent.width
                height: Math.min(notes.implicitHeight, 180)
                contentHeight: notes.implicitHeight
                clip: true
                flickableDirection: Flickable.VerticalFlick
                boundsBehavior: Flickable.StopAtBounds
                KivoText {
                    id: notes
                    objectName: "updateReleaseNotesText"
                    width: parent.width
                    wrapMode: Text.Wrap
                    lineHeight: 1.5
                    text: view.viewState.releaseNotes
                    textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {color: KivoTheme.secondaryText})
                }
            }
        }
    }
    RowLayout {
        width: parent.width
        spacing: 12
        FFButtonWidget {
            objectName: "updateLater"
            visible: !view.blocked
            activeFocusOnTab: visible
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            text: view.text("update_later")
            options.height: 48
            options.borderRadius: 12
            options.color: KivoTheme.lightGrey
            options.textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {color: KivoTheme.primaryText})
            action: function () { view.viewState.later() }
        }
        FFButtonWidget {
            id: updateNow
            objectName: "updateNow"
            activeFocusOnTab: true
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            text: view.text("update_now")
            options.height: 48
            options.borderRadius: 12
            options.color: view.blocked ? view.danger : KivoTheme.primary
            action: function () { view.viewState.updateNow() }
        }
    }
}
