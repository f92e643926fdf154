#pragma once

#include <QList>
#include <QString>
#include <memory>
#include <optional>
#include <utility>

#include "backend/schema/structs/category_data_struct.h"
#include "backend/supabase/database/tables/category.h"

// The budget form's selected wallet ids. Options hold the form's own list, not a
// copy, so their coverage always counts against the current selection.
using SharedWalletIds = std::shared_ptr<QList<qint64>>;

// One category as a budget over several wallets sees it: the category rows of one type
// and title, one per wallet that has it. A value: it is replaced, never changed.
class BudgetCategoryOption {
public:
    using WalletCategory = std::pair<qint64, qint64>;  // wallet id, that wallet's category id

    BudgetCategoryOption(QString title, QString type, std::optional<QString> iconImageUrl,
                         QList<WalletCategory> categoryIdByWallet, SharedWalletIds selectedWalletIds);

    const QString& title() const { return title_; }
    const QString& type() const { return type_; }
    const std::optional<QString>& iconImageUrl() const { return iconImageUrl_; }
    // Wallet to category id, in the order the wallets were added.
    const QList<WalletCategory>& categoryIdByWallet() const { return categoryIdByWallet_; }
    const QList<qint64>& selectedWalletIds() const;
    const SharedWalletIds& sharedSelectedWalletIds() const { return selectedWalletIds_; }

    // "Expense|Food": the type, a bar and the title; a missing part counts as empty.
    static QString keyFor(const std::optional<QString>& type, const std::optional<QString>& title);
    QString key() const { return keyFor(type_, title_); }
    // The first wallet's category id.
    qint64 representativeId() const;
    QList<qint64> coveredWalletIds() const;
    std::optional<qint64> categoryIdIn(qint64 walletId) const;
    // Title, representative id, type, icon and "Food(id:42)".
    CategoryDataStruct toStruct() const;
    // A new option whose map also holds each row's wallet (a row for a wallet already
    // there replaces its id); rows without a wallet are skipped.
    BudgetCategoryOption withAdditionalRows(const QList<CategoryRow>& rows) const;
    // The selected wallets without this category, in selection order.
    QList<qint64> missingWalletIds() const;
    // Every selected wallet has the category (each id is checked: a map entry for a
    // wallet no longer selected covers nothing).
    bool coversEveryWallet() const;
    int walletsCovered() const { return int(categoryIdByWallet_.size()); }

private:
    QString title_;
    QString type_;
    std::optional<QString> iconImageUrl_;
    QList<WalletCategory> categoryIdByWallet_;
    SharedWalletIds selectedWalletIds_;
};

// The category rows of the selected wallets grouped by type and title (compared
// exactly), in the order their keys first appear; the first row of each wallet stands
// for the option there. Rows of other wallets are left out.
QList<BudgetCategoryOption> buildBudgetCategoryOptions(const QList<CategoryRow>& rows, const SharedWalletIds& selectedWalletIds);
