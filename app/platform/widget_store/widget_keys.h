#pragma once

#include "platform/widget_store/widget_value.h"

// Every key the app shares with the home-screen widgets, with its value's type. Times
// are epoch milliseconds in decimal text, JSON values are UTF-8 text.
namespace WidgetKeys {

// The summary widget: the home period's totals and what they cover.
inline constexpr WidgetKey<double> income{"widget_income"};
inline constexpr WidgetKey<double> expense{"widget_expense"};
inline constexpr WidgetKey<double> balance{"widget_balance"};
inline constexpr WidgetKey<QString> currencySymbol{"widget_currency_symbol"};
inline constexpr WidgetKey<QString> currencyCode{"widget_currency_code"};
inline constexpr WidgetKey<QString> lastUpdate{"widget_last_update"};
inline constexpr WidgetKey<QString> periodType{"widget_period_type"};
inline constexpr WidgetKey<QString> walletMode{"widget_wallet_mode"};
inline constexpr WidgetKey<QString> walletCount{"widget_wallet_count"};
inline constexpr WidgetKey<QString> walletNames{"widget_wallet_names"};
inline constexpr WidgetKey<QString> authStatus{"widget_auth_status"};
inline constexpr WidgetKey<QString> language{"widget_language"};
// JSON: the aggregate row first, then one row per wallet.
inline constexpr WidgetKey<QString> summaryWallets{"widget_summary_wallets"};

// The budget widget: JSON of at most 25 budgets, most spent first, and its write time.
inline constexpr WidgetKey<QString> budgets{"widget_budgets"};
inline constexpr WidgetKey<QString> budgetsUpdated{"widget_budgets_updated"};

// The quick add from a widget (the app alone reads these).
inline constexpr WidgetKey<QString> quickAddContext{"widget_quick_add_context"};
inline constexpr WidgetKey<QString> quickAddHint{"widget_quick_add_hint"};
inline constexpr WidgetKey<QString> quickAddPending{"widget_quick_add_pending"};
inline constexpr WidgetKey<QString> quickAddResult{"widget_quick_add_result"};
inline constexpr WidgetKey<QString> quickAddWaiting{"widget_quick_add_waiting"};
// Read by the add widget; nothing writes it.
inline constexpr WidgetKey<QString> quickAddWalletId{"widget_quick_add_wallet_id"};

// The island widget.
inline constexpr WidgetKey<QString> islandLastLogDay{"island_last_log_day"};
inline constexpr WidgetKey<QString> islandSnapshotDay{"island_snapshot_day"};
inline constexpr WidgetKey<QString> islandItem{"island_item"};
inline constexpr WidgetKey<bool> islandHolding{"island_holding"};
inline constexpr WidgetKey<QString> islandUpdated{"island_updated"};
// Pictures: the key holds the file's absolute path (see WidgetStore::savePicture).
inline constexpr WidgetKey<QString> islandSmallPath{"island_small_path"};
inline constexpr WidgetKey<QString> islandMediumPath{"island_medium_path"};
inline constexpr WidgetKey<QString> islandDovraWaitPath{"island_dovra_wait_path"};
inline constexpr WidgetKey<QString> islandDovraHappyPath{"island_dovra_happy_path"};
inline constexpr WidgetKey<QString> islandDovraWorriedPath{"island_dovra_worried_path"};
inline constexpr WidgetKey<QString> islandDovraSleepyPath{"island_dovra_sleepy_path"};

}  // namespace WidgetKeys

// The widget kinds a write asks to reload.
namespace WidgetKinds {
inline constexpr const char* summary = "DovraWidget";
inline constexpr const char* addTransaction = "DovraAddTransactionWidget";
inline constexpr const char* budget = "DovraBudgetWidget";
inline constexpr const char* island = "DovraIslandWidget";
}  // namespace WidgetKinds
