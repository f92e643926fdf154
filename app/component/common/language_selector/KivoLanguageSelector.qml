import QtQuick
import QtQuick.Controls
import Dovra

// The language drop-down of the welcome page and account settings: a rounded box with
// the selected language's name and a down arrow, opening the list of languages.
Item {
    id: root

    property alias languages: selector.languages
    property string currentLanguage: LocalizationsScope.languageCode
    property color backgroundColor: KivoTheme.secondaryBackground
    property color borderColor: KivoTheme.alternate
    property real borderRadius: 12
    property kivoTextStyle textStyle: KivoTheme.bodyMedium
    property color arrowColor: KivoTheme.secondaryText

    // The picked language's code.
    signal changed(string languageCode)

    width: 180
    height: 40

    KivoLanguageSelectorState {
        id: selector
        currentLanguage: root.currentLanguage
        onChanged: code => root.changed(code)
    }

    ComboBox {
        id: combo
        objectName: "languageCombo"
        anchors.fill: parent
        model: selector.entries
        textRole: "name"
        valueRole: "isoCode"
        currentIndex: selector.currentIndex
        onActivated: index => selector.pick(valueAt(index))

        background: Rectangle {
            color: root.backgroundColor
            border.color: root.borderColor
            border.width: 1
            radius: root.borderRadius
        }
        // The longest name ("日本語 (にほんご)") shrinks a little rather than being cut.
        contentItem: AutoSizeText {
            objectName: "languageComboText"
            leftPadding: 12
            rightPadding: combo.indicator.width + 8
            text: combo.displayText
            textStyle: TextStyleHelper.override(root.textStyle, {letterSpacing: 0})
            minFontSize: 11
        }
        indicator: KivoIcon {
            name: "keyboard_arrow_down"
            color: root.arrowColor
            x: combo.width - width - 8
            anchors.verticalCenter: parent.verticalCenter
        }
        delegate: ItemDelegate {
            objectName: "languageRow_" + modelData.isoCode
            width: combo.width
            highlighted: combo.highlightedIndex === index
            contentItem: KivoText {
                text: modelData.name
                textStyle: root.textStyle
                font.family: modelData.fontFamily
                font.letterSpacing: 0
                verticalAlignment: Text.AlignVCenter
            }
            background: Rectangle { color: highlighted ? root.borderColor : "transparent"; radius: root.borderRadius }
        }
        popup: Popup {
            y: combo.height + 4
            width: combo.width
            implicitHeight: Math.min(contentItem.implicitHeight + 8, 400)
            padding: 4
            contentItem: ListView {
                clip: true
                implicitHeight: contentHeight
                model: combo.popup.visible ? combo.delegateModel : null
                currentIndex: combo.highlightedIndex
            }
            background: Rectangle {
                color: root.backgroundColor
                border.color: root.borderColor
                border.width: 1
                radius: root.borderRadius
            }
        }
    }
}
