import QtQuick
import QtQuick.Layouts
import Dovra

// The one-line strip of wallets synced through the bank: a bank icon, how fresh the
// bank data is and "Check bank" (a spinner in its place while a check runs).
Rectangle {
    id: strip
    objectName: "bankSyncStrip"
    property BankSyncStripState stripState

    implicitHeight: 52
    radius: 12
    color: KivoTheme.secondaryBackground
    border.width: 1
    border.color: KivoTheme.alternate

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 8
        spacing: 8
        KivoIcon { name: "account_balance"; size: 20; color: KivoTheme.primary }
        KivoText {
            objectName: "bankSyncStripLabel"
            Layout.fillWidth: true
            elide: Text.ElideRight
            maximumLineCount: 1
            text: strip.stripState ? strip.stripState.label : ""
            textStyle: KivoTheme.labelLarge
        }
        Item {
            implicitWidth: strip.stripState && strip.stripState.syncing ? 36 : checkButton.implicitWidth
            implicitHeight: 36
            KivoSpinner {
                anchors.centerIn: parent
                width: 14; height: 14
                strokeWidth: 2
                color: KivoTheme.primary
                visible: strip.stripState && strip.stripState.syncing
            }
            FFButtonWidget {
                id: checkButton
                objectName: "bankSyncStripCheck"
                visible: !(strip.stripState && strip.stripState.syncing)
                text: strip.stripState ? strip.stripState.checkText : ""
                iconName: "sync"
                iconColor: KivoTheme.primary
                iconSize: 18
                options.height: 36
                options.paddingHorizontal: 8
                options.color: "transparent"
                options.iconPadding: 4
                options.textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {color: KivoTheme.primary})
                action: function () { strip.stripState.checkBank() }
            }
        }
    }
}
