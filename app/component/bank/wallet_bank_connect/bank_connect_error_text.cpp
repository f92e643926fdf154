/*
 * Sorts a captured exception by rethrowing it and catching it by type; a null pointer or an
 * unknown type falls through to the general text.
 */
#include "component/bank/wallet_bank_connect/bank_connect_error_text.h"

#include "l10n/bank_connect_strings.h"
#include "services/bank_sync/bank_sync_exception.h"

QString bankConnectErrorText(std::exception_ptr error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const BankSyncException& e) {
        if (e.isLinkedElsewhere()) return linkedElsewhereText(e.linkedWalletName());
        if (e.isAlreadyConnected()) return BankConnectStrings::alreadyConnected();
        return e.message();
    } catch (...) {
    }
    return BankConnectStrings::connectFailed();
}

QString linkedElsewhereText(const std::optional<QString>& walletName) {
    // A name of nothing but spaces counts as no name, so the text has no blank in its place.
    const QString name = walletName.value_or(QString()).trimmed();
    if (name.isEmpty()) return BankConnectStrings::linkedElsewhere();
    return BankConnectStrings::linkedToWallet(name);
}
