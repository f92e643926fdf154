import QtQuick
import Dovra

// The card of a dialog that deletes one item: the question, what goes (when told),
// Cancel and a red Confirm (each with its own catalogue key, or its text). `confirm`
// runs the delete and gives its task; while `deleting`, neither Cancel, Escape nor a
// tap outside closes the dialog.
KivoPopup {
    id: dialog
    required property string question
    required property bool deleting
    // What goes along with the item; none when empty.
    property string message: ""
    property string cancelKey: ""
    property string confirmKey: ""
    property string cancelText: text(cancelKey)
    property string confirmText: text(confirmKey)
    // Returns the delete's task (the Confirm button shows it busy).
    required property var confirm
    // Object names of the parts, for tests.
    property string namePrefix: "deleteGoal"

    function text(key) { return CatalogueText.get(key, LocalizationsScope.languageCode) }

    anchors.centerIn: parent
    width: Math.min(440, (parent ? parent.width : 488) - 48)
    padding: 0
    dismissible: !dialog.deleting
    background: Item {}

    contentItem: Rectangle {
        implicitHeight: content.implicitHeight + 48
        radius: 24
        color: KivoTheme.secondaryBackground
        border.width: 1
        border.color: KivoTheme.alternate
        TapHandler { onTapped: dialog.forceActiveFocus() }

        Column {
            id: content
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 24 }
            spacing: 12
            KivoText {
                objectName: dialog.namePrefix + "Question"
                width: parent.width
                wrapMode: Text.WordWrap
                text: dialog.question
                textStyle: KivoTheme.titleMedium
            }
            KivoText {
                objectName: dialog.namePrefix + "Message"
                visible: dialog.message !== ""
                width: parent.width
                wrapMode: Text.WordWrap
                text: dialog.message
                textStyle: KivoTheme.bodyMedium
                color: KivoTheme.secondaryText
            }
            Row {
                width: parent.width
                topPadding: 12
                spacing: 12
                FFButtonWidget {
                    objectName: dialog.namePrefix + "Cancel"
                    width: (parent.width - 12) / 2
                    enabled: !dialog.deleting
                    text: dialog.cancelText
                    options.height: 40
                    options.borderRadius: 16
                    options.color: KivoTheme.lightGrey
                    options.textStyle: KivoTheme.bodyLarge
                    action: function () { dialog.close() }
                }
                FFButtonWidget {
                    objectName: dialog.namePrefix + "Confirm"
                    width: (parent.width - 12) / 2
                    text: dialog.confirmText
                    options.height: 40
                    options.borderRadius: 16
                    options.color: KivoTheme.error
                    options.textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {color: "white"})
                    action: function () { return dialog.confirm() }
                }
            }
        }
    }
}
