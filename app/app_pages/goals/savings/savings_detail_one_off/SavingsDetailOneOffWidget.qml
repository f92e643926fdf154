import QtQuick
import Dovra

// The one-off goal detail page: the savings detail page with the one-off chip, "saved"
// under the ring and the goal's date pills.
SavingsDetailPage {
    id: page
    objectName: "savingsDetailOneOffPage"

    detail: SavingsDetailOneOffWidgetState { id: oneOff }
    chipIcon: "flag"
    chipText: page.text("savings.one_off")
    ringCaption: page.text("savings_detail_one_off.saved_ring_label")
    extraRows: GoalDatePills { width: parent.width; model: oneOff.pills }
}
