/*
 * Finds one wallet by id among the rows the repository returns for the user and copies it into the
 * app's current-wallet struct, with the lock flag beside it.
 */
#include "services/widget_wallets/widget_wallets.h"

#include "kivo/util/log.h"
#include "repositories/repository_registry.h"
#include "repositories/wallet_repository.h"

namespace WidgetWallets {

QCoro::Task<std::optional<LinkedWallet>> currentWalletFor(qint64 walletId, QString userId) {
    if (userId.isEmpty()) co_return std::nullopt;
    try {
        const auto wallets = co_await RepositoryRegistry::instance().wallet().queryWalletView(userId);
        for (const WalletViewWithMembersRow& w : wallets) {
            if (w.id() != walletId) continue;
            CurrencyDataStruct currency;
            // A row with neither code nor symbol becomes USD with $.
            currency.code = w.currencyCode().value_or(QStringLiteral("USD"));
            currency.symbol = w.currencySymbol().value_or(QStringLiteral("$"));
            CurrentWalletStruct current;
            current.id = walletId;
            current.name = w.name().value_or(QString());
            current.currency = currency;
            // A null type or limit leaves the struct's own default in place.
            if (w.type()) current.type = *w.type();
            if (w.creditLimit()) current.creditLimit = *w.creditLimit();
            LinkedWallet linked;
            linked.current = current;
            // A locked wallet is still returned, so the caller has to look at this flag before
            // opening it.
            linked.locked = w.isLocked().value_or(false);
            co_return linked;
        }
    } catch (const std::exception& e) {
        // After logging, control falls through to the nullopt below, the same answer as for an
        // unknown id.
        logLine(QStringLiteral("[WidgetWallets]"), QStringLiteral("adopt failed: ") + QString::fromUtf8(e.what()));
    }
    co_return std::nullopt;
}

}  // namespace WidgetWallets
