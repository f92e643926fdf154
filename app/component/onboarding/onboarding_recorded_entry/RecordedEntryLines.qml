import QtQuick
import Dovra

// The two lines of an entry an onboarding step has just saved (OnboardingRecordedEntry's
// card row): "Recorded: Expense" with the day at the right end, then the category's
// icon, title and item with the amount at the right end.
Column {
    id: lines
    property var entry: ({})
    spacing: 8
    Item {
        width: lines.width
        height: header.implicitHeight
        KivoText { id: header; text: lines.entry.header; textStyle: KivoTheme.titleSmall }
        KivoText {
            anchors.right: parent.right
            text: lines.entry.date
            textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {color: KivoTheme.secondaryText})
        }
    }
    Row {
        width: lines.width
        spacing: 12
        CategoryIconWidget { id: icon; iconImageUrl: lines.entry.iconUrl; diameter: 44 }
        Column {
            width: parent.width - icon.width - amount.width - 24
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            KivoText { width: parent.width; elide: Text.ElideRight; text: lines.entry.title; textStyle: KivoTheme.titleSmall }
            KivoText {
                width: parent.width
                elide: Text.ElideRight
                text: lines.entry.item
                textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {color: KivoTheme.secondaryText})
            }
        }
        KivoText { id: amount; anchors.verticalCenter: parent.verticalCenter; text: lines.entry.amount; textStyle: KivoTheme.titleSmall }
    }
}
