import QtQuick
import QtQuick.Controls.Basic
import Dovra

// The currency selection sheet: every currency with its flag, code, name and symbol,
// searchable by name, code or symbol, the current choice highlighted and second from
// the top. showCurrencySelectionSheet() opens it; a tap hands the entry to the callback, then closes.
KivoSheet {
    id: sheet
    objectName: "currencySelectionSheet"
    readonly property alias selectionState: selection
    property var callback: null
    // The chosen entry (code, name, symbol, flag), after the callback ran.
    signal chosen(var entry)

    function showCurrencySelectionSheet(selectedCode, onChosen) {
        callback = onChosen || null
        selection.selectedCode = selectedCode || ""
        searchField.text = ""
        selection._filter("")
        open()
    }

    height: parent ? parent.height * 0.75 : 600
    topPadding: 10
    onOpened: list.contentY = Math.min(selection.initialScrollOffset, Math.max(0, list.contentHeight - list.height))

    CurrencySelectionWidgetState { id: selection }

    Column {
        width: parent.width
        height: sheet.availableHeight - 16
        spacing: 8

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 40; height: 4; radius: 2
            color: KivoTheme.alternate
        }
        KivoText {
            id: title
            objectName: "currencySheetTitle"
            width: parent.width
            topPadding: 6
            text: selection.texts.title
            textStyle: KivoTheme.titleMedium
        }
        KivoText {
            id: hint
            width: parent.width
            wrapMode: Text.Wrap
            text: selection.texts.hint
            textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {color: KivoTheme.secondaryText})
        }
        TextField {
            id: searchField
            objectName: "currencySearchField"
            width: parent.width
            height: 48
            leftPadding: 44
            rightPadding: 44
            placeholderText: selection.texts.searchPlaceholder
            placeholderTextColor: KivoTheme.secondaryText
            font: KivoTheme.bodyMedium.font
            color: KivoTheme.primaryText
            inputMethodHints: Qt.ImhNoPredictiveText
            EnterKey.type: Qt.EnterKeySearch
            background: Rectangle {
                radius: 12
                color: KivoTheme.inputField
                border.width: 1
                border.color: searchField.activeFocus ? KivoTheme.primary : KivoTheme.alternate
            }
            onTextChanged: selection._filter(text)
            onAccepted: focus = false
            KivoIcon {
                anchors.left: parent.left
                anchors.leftMargin: 14
                anchors.verticalCenter: parent.verticalCenter
                name: "search"
                size: 20
                color: KivoTheme.secondaryText
            }
            KivoIconButton {
                objectName: "currencySearchClear"
                visible: searchField.text.length > 0
                anchors.right: parent.right
                anchors.rightMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                iconName: "close"
                iconSize: 18
                buttonSize: 32
                action: function () { searchField.text = "" }
            }
        }

        Item {
            width: parent.width
            height: parent.height - y
            ListView {
                id: list
                objectName: "currencyList"
                anchors.fill: parent
                visible: count > 0
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: selection.rows
                delegate: Item {
                    required property var modelData
                    required property int index
                    width: list.width
                    height: selection.rowExtent
                    Rectangle {
                        objectName: "currencyRow_" + modelData.code
                        width: parent.width
                        height: selection.rowExtent - 8
                        radius: 12
                        color: modelData.highlighted ? KivoTheme.primary50 : KivoTheme.secondaryBackground
                        border.width: 1
                        border.color: modelData.highlighted ? KivoTheme.primary : KivoTheme.alternate
                        Row {
                            anchors.left: parent.left
                            anchors.leftMargin: 12
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - 24 - symbol.width
                            spacing: 12
                            CurrencyFlag {
                                anchors.verticalCenter: parent.verticalCenter
                                emoji: modelData.flagEmoji
                                picture: modelData.flagPicture
                            }
                            Column {
                                anchors.verticalCenter: parent.verticalCenter
                                width: parent.width - 40
                                KivoText {
                                    text: modelData.code
                                    textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {fontWeight: 600})
                                }
                                KivoText {
                                    width: parent.width
                                    elide: Text.ElideRight
                                    maximumLineCount: 1
                                    text: modelData.name
                                    textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {color: KivoTheme.secondaryText})
                                }
                            }
                        }
                        KivoText {
                            id: symbol
                            anchors.right: parent.right
                            anchors.rightMargin: 14
                            anchors.verticalCenter: parent.verticalCenter
                            text: modelData.symbol
                            textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {
                                color: modelData.highlighted ? KivoTheme.primary : KivoTheme.primaryText})
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: {
                                const entry = selection.entryAt(index)
                                if (sheet.callback) sheet.callback(entry)
                                sheet.chosen(entry)
                                sheet.close()
                            }
                        }
                    }
                }
            }
            Column {
                objectName: "currencyEmptyState"
                visible: list.count === 0
                anchors.centerIn: parent
                width: parent.width
                spacing: 8
                KivoIcon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: "search_off"
                    size: 36
                    color: KivoTheme.secondaryText
                }
                KivoText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: selection.texts.empty
                    textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {color: KivoTheme.secondaryText})
                }
            }
        }
    }
}
