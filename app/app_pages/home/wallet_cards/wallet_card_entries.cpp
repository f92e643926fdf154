/*
 * Builds one map per wallet for the home cards from the wallet row, the app state's selection and
 * amount format, and the lock check shared with the tap handling. It only reads state, so the list
 * has to be built again after a tap changes the selection or opens a wallet.
 */
#include "app_pages/home/wallet_cards/wallet_card_entries.h"

#include "app_pages/home/wallet_cards/wallet_balance_text.h"
#include "app_pages/home/wallet_cards/wallet_card_taps.h"
#include "app_state.h"
#include "kivo/internationalization/localizations_scope.h"
#include "l10n/app_strings.h"

QVariantList walletCardEntries(const QList<WalletViewWithMembersRow>& wallets) {
    const FFAppState& state = FFAppState::instance();
    const QList<qint64>& selectedIds = state.currentWalletIdList();
    const AmountFormatStruct& format = state.amountFormat();
    const bool multiple = state.multipleWalletMode();
    const QString hiddenText = LocalizationsScope::instance().getText(QStringLiteral("n1hbglg2"));  // ****
    QVariantList cards;
    for (const auto& w : wallets) {
        const qint64 id = w.id().value_or(0);
        const bool selected = selectedIds.contains(id);
        // True only while a locked wallet has not been opened, so an opened wallet shows its
        // amount and loses the lock icon although it is still a locked one.
        const bool hidden = walletAmountHidden(w);
        const QString name = w.name().value_or(QString());
        // The balance of a hidden wallet is not even formatted, so the map handed to the view does
        // not contain it.
        const QString amount =
            hidden ? hiddenText
                   : formatWalletBalance(w.creditLimit(), format.currencyAfter(), w.currencySymbol().value_or(QString()),
                                         format.dotSeparator(), format.shortForm(), w.type().value_or(QString()),
                                         w.initialBalance().value_or(0), w.totalExpense().value_or(0),
                                         w.totalIncome().value_or(0), w.totalTransferIn().value_or(0),
                                         w.totalTransferOut().value_or(0));
        // The pencil appears on the selected card in single-wallet mode only, where a tap on it
        // does not deselect the wallet. A wallet counts as shared from two members on; a missing
        // count is taken as 0 and so not shared. An empty name is replaced just like a null one.
        cards.append(QVariantMap{{QStringLiteral("id"), id},
                                 {QStringLiteral("name"), name.isEmpty() ? AppStrings::wallet() : name},
                                 {QStringLiteral("amountText"), amount},
                                 {QStringLiteral("selected"), selected},
                                 {QStringLiteral("credit"), w.type() == QStringLiteral("credit")},
                                 {QStringLiteral("shared"), w.memberCount().value_or(0) > 1},
                                 {QStringLiteral("showPencil"), selected && !multiple},
                                 {QStringLiteral("showLock"), hidden},
                                 {QStringLiteral("wide"), w.currencyCode() == QStringLiteral("VND")}});
    }
    return cards;
}
