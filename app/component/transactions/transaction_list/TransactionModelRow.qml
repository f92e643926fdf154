import QtQuick
import Dovra

// A transaction row drawn from one item of a TransactionListModel: `rowModel` is the
// delegate's `model`, whose roles fill the row's properties.
TransactionRowItem {
    required property var rowModel
    showHeader: rowModel.showHeader
    headerDate: rowModel.headerDate
    headerTotal: rowModel.headerTotal
    cardKind: rowModel.cardKind
    title: rowModel.title
    titleIcon: rowModel.titleIcon
    subcategory: rowModel.subcategory
    itemText: rowModel.itemText
    note: rowModel.note
    walletLine: rowModel.walletLine
    member: rowModel.member
    amountText: rowModel.amountText
    amountTone: rowModel.amountTone
    caret: rowModel.caret
    iconUrl: rowModel.iconUrl
    incoming: rowModel.incoming
    imageUrl: rowModel.imageUrl
    originalAmount: rowModel.originalAmount
    originalCurrency: rowModel.originalCurrency
    walletCurrencyCode: rowModel.walletCurrencyCode
    selected: false
}
