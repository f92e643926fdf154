import QtQuick
import Dovra

// A sheet of choices to tap: one row per entry of `choices`, drawn by `delegate`, in a
// list that scrolls once taller than `listMaxHeight`. Without choices it says so, once
// they are no longer `loading`.
KivoSheet {
    id: sheet
    property var choices: []
    property Component delegate
    property string emptyText: CatalogueText.get("choice_sheet.empty", LocalizationsScope.languageCode)
    property real listMaxHeight: 420
    property bool loading: false
    readonly property int count: rows.count

    Column {
        width: parent.width
        Flickable {
            visible: rows.count > 0
            width: parent.width
            height: Math.min(list.implicitHeight, sheet.listMaxHeight)
            contentHeight: list.implicitHeight
            clip: true
            Column {
                id: list
                width: parent.width
                Repeater {
                    id: rows
                    model: sheet.choices
                    delegate: sheet.delegate
                }
            }
        }
        KivoText {
            objectName: "choiceSheetEmpty"
            visible: rows.count === 0 && !sheet.loading
            width: parent.width
            topPadding: 8
            bottomPadding: 8
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: sheet.emptyText
            textStyle: TextStyleHelper.override(KivoTheme.bodyLarge, {color: KivoTheme.secondaryText})
        }
        KivoSpinner {
            visible: rows.count === 0 && sheet.loading
            anchors.horizontalCenter: parent.horizontalCenter
            width: 24
            height: 24
            color: KivoTheme.primary
        }
    }
}
