/*
 * Keeps one set of hooks, built on first use; reset destroys it, so fetch instance() afresh
 * instead of keeping the reference.
 */
#include "app_pages/wallet/wallet_settings/wallet_settings_hooks.h"

#include <memory>

namespace {

std::unique_ptr<WalletSettingsHooks>& slot() {
    static std::unique_ptr<WalletSettingsHooks> hooks = std::make_unique<WalletSettingsHooks>();
    return hooks;
}

}  // namespace

WalletSettingsHooks& WalletSettingsHooks::instance() { return *slot(); }

void WalletSettingsHooks::reset() { slot() = std::make_unique<WalletSettingsHooks>(); }
