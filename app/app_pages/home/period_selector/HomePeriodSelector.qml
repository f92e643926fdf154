import QtQuick
import QtQuick.Layouts
import Dovra

// The home period selector: the kind chip (opens the period sheet) and under it the
// chip with the period's dates (opens the kind's chooser; none for all time).
ColumnLayout {
    id: selector
    objectName: "homePeriodSelector"
    property HomePageWidgetState homeState
    signal kindChipTapped()
    spacing: 8

    Rectangle {
        objectName: "periodKindChip"
        Layout.preferredHeight: 42
        Layout.preferredWidth: Math.max(120, kindRow.implicitWidth + 24)
        radius: 21
        color: KivoTheme.primary50
        border.width: 1
        border.color: KivoTheme.primary200
        RowLayout {
            id: kindRow
            anchors.centerIn: parent
            spacing: 6
            KivoIcon {
                visible: selector.homeState && selector.homeState.periodKindIcon.length > 0
                name: selector.homeState ? selector.homeState.periodKindIcon : ""
                size: 18
                color: KivoTheme.primary
            }
            KivoText {
                objectName: "periodKindText"
                visible: text.length > 0
                text: selector.homeState ? selector.homeState.periodKindText : ""
                textStyle: TextStyleHelper.override(KivoTheme.labelLarge, {color: KivoTheme.primary})
            }
            KivoIcon { name: "keyboard_arrow_down"; size: 18; color: KivoTheme.primary }
        }
        MouseArea { anchors.fill: parent; onClicked: selector.kindChipTapped() }
    }

    Rectangle {
        objectName: "periodDateChip"
        visible: selector.homeState && selector.homeState.showDateChip
        Layout.preferredHeight: 32
        Layout.preferredWidth: dateRow.implicitWidth + 20
        radius: 8
        color: "transparent"
        border.width: 1
        border.color: KivoTheme.alternate
        RowLayout {
            id: dateRow
            anchors.centerIn: parent
            spacing: 4
            KivoText {
                objectName: "periodDateText"
                text: selector.homeState ? selector.homeState.dateChipText : ""
                textStyle: TextStyleHelper.override(KivoTheme.labelLarge, {fontWeight: 600})
            }
            KivoIcon { name: "arrow_drop_down"; size: 18; color: KivoTheme.secondaryText }
        }
        MouseArea { anchors.fill: parent; onClicked: selector.homeState.tapDateChip() }
    }
}
