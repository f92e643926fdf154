/*
 * Decides what a wallet sees when its bank connection is opened. A wallet with live connections
 * gets the sheet at once; one without goes through firstLink, and the accounts found there travel
 * into the sheet's state as its pending link. The process-wide flag `opening` spans the whole run,
 * the time the sheet is open included.
 */
#include "component/bank/wallet_bank_connect/wallet_bank_connect.h"

#include <QUrl>

#include "component/bank/cas_link_web_view/bank_link_page.h"
#include "component/bank/wallet_bank_connect/bank_connect_error_text.h"
#include "component/bank/wallet_bank_connect/wallet_bank_connect_widget_state.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/exception_text.h"
#include "kivo/util/log.h"
#include "repositories/bank_connection_repository.h"
#include "repositories/repository_registry.h"
#include "services/bank_sync/bank_sync_service.h"

namespace {

const QUrl kSheetView(QStringLiteral("qrc:/qt/qml/Dovra/component/bank/wallet_bank_connect/WalletBankConnectWidget.qml"));
bool opening = false;

// The accounts of a first link, obtained before the sheet opens; none when the bank's
// page was closed.
QCoro::Task<std::optional<BankLinkAccounts>> firstLink(qint64 walletId) {
    const BankLinkStart start = co_await BankSyncService::createLink(walletId);
    // A resumed link already carries its accounts, so the bank's page is skipped.
    if (start.resumed) co_return start.resumed;
    co_return co_await loginAndExchange(QUrl(start.linkUrl.value_or(QString())), start.state);
}

}  // namespace

bool walletBankConnectOpening() { return opening; }

QCoro::Task<void> showWalletBankConnect(qint64 walletId, QString walletName, std::function<void(bool)> onLoading) {
    if (opening) co_return;
    // Set before the first co_await, so a call made while this one is suspended returns at the
    // check above.
    opening = true;
    const auto loading = [&](bool on) {
        if (onLoading) onLoading(on);
    };
    loading(true);
    try {
        const QList<BankConnectionRow> rows = co_await RepositoryRegistry::instance().bankConnections().liveForWallet(walletId);
        std::optional<BankLinkAccounts> pending;
        if (rows.isEmpty()) pending = co_await firstLink(walletId);
        if (!rows.isEmpty() || pending) {
            // openView completes when the sheet has closed, so the loading state has to end before
            // it.
            loading(false);
            const std::optional<QString> name = walletName.isEmpty() ? std::nullopt : std::optional<QString>(walletName);
            co_await AppPresenter::instance().openView(kSheetView,
                                                       new WalletBankConnectWidgetState(walletId, name, std::move(pending)));
        }
    } catch (...) {
        logLine(QStringLiteral("[bank]"), QStringLiteral("connect failed: ") + exceptionText(std::current_exception()));
        showAppSnackBar(bankConnectErrorText(std::current_exception()));
    }
    // The catch above takes every exception, so both paths get here. After a shown sheet
    // `onLoading` receives false a second time and must bear the repeat.
    opening = false;
    loading(false);
}
