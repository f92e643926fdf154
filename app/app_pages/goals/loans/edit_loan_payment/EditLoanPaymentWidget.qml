import QtQuick
import Dovra

// The edit repayment page: the shared repayment form over the stored repayment, with
// "Delete record", which asks first.
Item {
    id: page
    objectName: "editLoanPaymentPage"
    property RoutePageEntry routePage
    property var loan: ({})
    property var payment: ({})
    readonly property alias pageState: formState

    EditLoanPaymentWidgetState {
        id: formState
        loan: page.loan
        payment: page.payment
    }
    LoanPaymentFormPage {
        anchors.fill: parent
        formState: formState
        headingKey: "edit_loan_payment.title" // Edit repayment
        deleteAction: function () { return formState.deleteTask() }
    }
    Component.onCompleted: Qt.callLater(formState.start)
}
