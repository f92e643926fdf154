import QtQuick
import Dovra

// A row's note on one line after a sticky-note icon, cut with an ellipsis; nothing at
// all (no size) when the note is absent or only blanks.
Item {
    id: root
    objectName: "transactionNote"
    property var note: null
    readonly property string shownNote: note === null || note === undefined ? "" : String(note).trim()
    readonly property bool shown: shownNote.length > 0

    visible: shown
    implicitWidth: shown ? icon.width + 2 + noteText.implicitWidth : 0
    implicitHeight: shown ? Math.max(icon.height, noteText.implicitHeight) : 0

    KivoIcon {
        id: icon
        anchors.verticalCenter: parent.verticalCenter
        name: "sticky_note_2"
        size: 14
        color: KivoTheme.secondaryText
    }
    KivoText {
        id: noteText
        objectName: "transactionNoteText"
        anchors.left: icon.right
        anchors.leftMargin: 2
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: root.shownNote
        textStyle: TextStyleHelper.override(KivoTheme.labelSmall, {letterSpacing: 0})
        maximumLineCount: 1
        elide: Text.ElideRight
        wrapMode: Text.NoWrap
    }
}
