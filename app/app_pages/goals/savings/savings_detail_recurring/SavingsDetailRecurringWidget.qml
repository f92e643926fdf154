import QtQuick
import Dovra

// The recurring goal detail page: the savings detail page with the recurring chip, the
// period navigator above the ring, "this period" or "period" under it, and the goal's
// total over all time.
SavingsDetailPage {
    id: page
    objectName: "savingsDetailRecurringPage"

    detail: SavingsDetailRecurringWidgetState { id: recurring }
    chipIcon: "autorenew"
    chipText: recurring.chipText
    ringCaption: recurring.periodCaption
    emptyTitleKey: "b0gh3mtw"
    periodControl: Component {
        // Both chevrons always step; there is no first or last period.
        Row {
            objectName: "periodNavigator"
            spacing: 8
            KivoIconButton {
                objectName: "previousPeriod"
                anchors.verticalCenter: parent.verticalCenter
                iconName: "chevron_left"
                buttonSize: 36
                borderRadius: 18
                fillColor: KivoTheme.primaryBackground
                action: function () { recurring.prevPeriod() }
            }
            GoalPanel {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(140, periodName.implicitWidth + 28)
                height: 36
                radius: 12
                color: KivoTheme.primaryBackground
                KivoText {
                    id: periodName
                    objectName: "periodName"
                    anchors.centerIn: parent
                    text: recurring.periodName
                    textStyle: KivoTheme.titleSmall
                }
            }
            KivoIconButton {
                objectName: "nextPeriod"
                anchors.verticalCenter: parent.verticalCenter
                iconName: "chevron_right"
                buttonSize: 36
                borderRadius: 18
                fillColor: KivoTheme.primaryBackground
                action: function () { recurring.nextPeriod() }
            }
        }
    }

    // The total over all time.
    extraRows: GoalPanel {
        objectName: "allTimeSavedRow"
        width: parent.width
        height: 52
        radius: 16
        KivoIcon {
            id: allTimeIcon
            anchors { left: parent.left; leftMargin: 14; verticalCenter: parent.verticalCenter }
            name: "savings"; size: 20; color: KivoTheme.primary
        }
        KivoText {
            anchors {
                left: allTimeIcon.right; leftMargin: 8
                right: allTimeValue.left; rightMargin: 8
                verticalCenter: parent.verticalCenter
            }
            elide: Text.ElideRight
            text: page.text("savings_detail_recurring.total_saved_all_time")
            textStyle: KivoTheme.bodyMedium
        }
        KivoText {
            id: allTimeValue
            objectName: "allTimeValue"
            anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
            text: recurring.allTimeText
            textStyle: KivoTheme.titleSmall
        }
    }
}
