#include "services/widget_wallets/widget_wallets.h"

#include "app_state.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "kivo/util/log.h"
#include "repositories/repository_registry.h"
#include "repositories/wallet_repository.h"

namespace WidgetWallets {

QCoro::Task<bool> adoptWalletForAdd(qint64 walletId) {
    FFAppState& app = FFAppState::instance();
    if (!app.multipleWalletMode() && app.currentWalletId() == walletId) co_return false;
    try {
        const QString userId = signedInUserId();
        if (userId.isEmpty()) co_return false;
        const auto wallets = co_await RepositoryRegistry::instance().wallet().queryWalletView(userId);
        for (const WalletViewWithMembersRow& w : wallets) {
            if (w.id() != walletId) continue;
            CurrencyDataStruct currency;
            currency.code = w.currencyCode().value_or(QStringLiteral("USD"));
            currency.symbol = w.currencySymbol().value_or(QStringLiteral("$"));
            CurrentWalletStruct current;
            current.id = walletId;
            current.name = w.name().value_or(QString());
            current.currency = currency;
            if (w.type()) current.type = *w.type();
            if (w.creditLimit()) current.creditLimit = *w.creditLimit();
            app.setMultipleWalletMode(false);
            app.setCurrentWalletIdList({walletId});
            app.setCurrentWalletNameList({current.name()});
            app.setCurrentWallet(current);
            app.setCurrency(currency);
            co_return true;
        }
    } catch (const std::exception& e) {
        logLine(QStringLiteral("[WidgetWallets]"), QStringLiteral("adopt failed: ") + QString::fromUtf8(e.what()));
    }
    co_return false;
}

}  // namespace WidgetWallets
