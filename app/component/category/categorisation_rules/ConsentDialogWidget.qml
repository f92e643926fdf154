import QtQuick
import QtQuick.Layouts
import Dovra

// The consent dialog's card: may the assistant learn from category corrections?
// Behaviour lives in ConsentDialogState.
Rectangle {
    id: root
    objectName: "consentDialog"
    required property ConsentDialogState dialogState
    readonly property string lang: LocalizationsScope.languageCode
    implicitHeight: content.implicitHeight + 48
    radius: 20
    color: KivoTheme.secondaryBackground

    // The card takes its own taps: only a tap beside it closes the dialog.
    MouseArea { anchors.fill: parent }

    Column {
        id: content
        x: 24; y: 24
        width: root.width - 48
        RowLayout {
            width: parent.width
            spacing: 10
            KivoIcon { name: "psychology"; size: 22; color: KivoTheme.secondaryText }
            KivoText {
                objectName: "consentTitle"
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: CategorisationRuleTexts.consentTitle(root.lang)
                textStyle: KivoTheme.titleMedium
            }
        }
        Item { width: 1; height: 12 }
        KivoText {
            width: parent.width
            wrapMode: Text.Wrap
            text: CategorisationRuleTexts.consentPrompt(root.lang)
            textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {color: KivoTheme.secondaryText})
        }
        Item { width: 1; height: 16 }
        Row {
            objectName: "consentRemember"
            spacing: 8
            Rectangle {
                objectName: "consentRememberBox"
                width: 20; height: 20; radius: 4
                anchors.verticalCenter: parent.verticalCenter
                color: root.dialogState.remember ? KivoTheme.primary : "transparent"
                border.width: root.dialogState.remember ? 0 : 1.5
                border.color: KivoTheme.alternate
                KivoIcon {
                    anchors.centerIn: parent
                    visible: root.dialogState.remember
                    name: "check"; size: 16; color: "white"
                }
            }
            KivoText {
                anchors.verticalCenter: parent.verticalCenter
                text: CategorisationRuleTexts.dontAskAgain(root.lang)
                textStyle: KivoTheme.labelMedium
            }
            TapHandler { onTapped: root.dialogState.remember = !root.dialogState.remember }
        }
        Item { width: 1; height: 20 }
        Row {
            width: parent.width
            spacing: 10
            FFButtonWidget {
                objectName: "consentNotNow"
                width: (parent.width - 10) / 2
                text: CategorisationRuleTexts.notNow(root.lang)
                showLoadingIndicator: false
                action: function () { root.dialogState.close(false) }
                options.width: width
                options.height: 42
                options.borderRadius: 12
                options.color: Qt.rgba(KivoTheme.alternate.r, KivoTheme.alternate.g, KivoTheme.alternate.b, 0.6)
                options.textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {fontWeight: 500, color: KivoTheme.primaryText})
            }
            Item {
                width: (parent.width - 10) / 2
                height: 42
                KivoShadow { target: allowButton; color: Qt.rgba(KivoTheme.primary.r, KivoTheme.primary.g, KivoTheme.primary.b, 0.3); offsetY: 3; blur: 8 }
                FFButtonWidget {
                    id: allowButton
                    objectName: "consentAllow"
                    anchors.fill: parent
                    text: CategorisationRuleTexts.allow(root.lang)
                    showLoadingIndicator: false
                    action: function () { root.dialogState.close(true) }
                    options.width: width
                    options.height: 42
                    options.borderRadius: 12
                    options.color: KivoTheme.primary
                    options.textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {fontWeight: 600, color: "white"})
                }
            }
        }
    }
}
