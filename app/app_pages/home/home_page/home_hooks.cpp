#include "app_pages/home/home_page/home_hooks.h"

#include <memory>

#include "component/wallet_rearrange/wallet_rearrange_widget.h"

namespace {

std::unique_ptr<HomeHooks>& slot() {
    static std::unique_ptr<HomeHooks> hooks = std::make_unique<HomeHooks>();
    return hooks;
}

}  // namespace

HomeHooks& HomeHooks::instance() { return *slot(); }

void HomeHooks::reset() { slot() = std::make_unique<HomeHooks>(); }

QCoro::Task<void> HomeHooks::showWalletOrderSheet(QQuickItem* context, QList<WalletViewWithMembersRow> bySequence) {
    QVariantList walletList;
    for (const WalletViewWithMembersRow& wallet : bySequence) walletList.append(wallet.data().toVariantMap());
    co_await WalletRearrangeWidget::show(context, std::move(walletList));
}
