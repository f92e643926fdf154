/*
 * Groups category rows from several wallets into options and answers which selected wallets an
 * option covers. buildBudgetCategoryOptions() makes the options, and each keeps a pointer to the
 * selection list it was given, so coversEveryWallet() and missingWalletIds() change their answers
 * when that list changes. withAdditionalRows() returns an extended copy that shares the same list.
 */
#include "component/budget/budget_category_options/budget_category_option.h"

#include <QHash>
#include <algorithm>

// A null selection is replaced by a new empty list, so the methods can dereference the pointer
// without a check.
BudgetCategoryOption::BudgetCategoryOption(QString title, QString type, std::optional<QString> iconImageUrl,
                                           QList<WalletCategory> categoryIdByWallet, SharedWalletIds selectedWalletIds)
    : title_(std::move(title)),
      type_(std::move(type)),
      iconImageUrl_(std::move(iconImageUrl)),
      categoryIdByWallet_(std::move(categoryIdByWallet)),
      selectedWalletIds_(selectedWalletIds ? std::move(selectedWalletIds) : std::make_shared<QList<qint64>>()) {}

const QList<qint64>& BudgetCategoryOption::selectedWalletIds() const { return *selectedWalletIds_; }

QString BudgetCategoryOption::keyFor(const std::optional<QString>& type, const std::optional<QString>& title) {
    return type.value_or(QString()) + QLatin1Char('|') + title.value_or(QString());
}

// Returns 0 when the option has no wallet, so 0 here means no category row.
qint64 BudgetCategoryOption::representativeId() const {
    return categoryIdByWallet_.isEmpty() ? 0 : categoryIdByWallet_.first().second;
}

QList<qint64> BudgetCategoryOption::coveredWalletIds() const {
    QList<qint64> ids;
    for (const WalletCategory& entry : categoryIdByWallet_) ids << entry.first;
    return ids;
}

std::optional<qint64> BudgetCategoryOption::categoryIdIn(qint64 walletId) const {
    for (const WalletCategory& entry : categoryIdByWallet_)
        if (entry.first == walletId) return entry.second;
    return std::nullopt;
}

CategoryDataStruct BudgetCategoryOption::toStruct() const {
    CategoryDataStruct category;
    category.title = title_;
    category.id = representativeId();
    category.type = type_;
    if (iconImageUrl_) category.iconImageUrl = *iconImageUrl_;
    category.titleAndId = title_ + QStringLiteral("(id:") + QString::number(representativeId()) + QLatin1Char(')');
    return category;
}

// Here the last row for a wallet wins, unlike buildBudgetCategoryOptions(), where the first one
// does: a map of {1: 10} with rows (1, 11) and (2, 20) becomes {1: 11, 2: 20}.
BudgetCategoryOption BudgetCategoryOption::withAdditionalRows(const QList<CategoryRow>& rows) const {
    QList<WalletCategory> map = categoryIdByWallet_;
    for (const CategoryRow& row : rows) {
        const std::optional<qint64> wallet = row.walletId();
        if (!wallet) continue;
        auto it = std::find_if(map.begin(), map.end(), [&](const WalletCategory& e) { return e.first == *wallet; });
        if (it != map.end())
            it->second = row.id();
        else
            map.append({*wallet, row.id()});
    }
    return BudgetCategoryOption(title_, type_, iconImageUrl_, std::move(map), selectedWalletIds_);
}

QList<qint64> BudgetCategoryOption::missingWalletIds() const {
    QList<qint64> missing;
    for (qint64 id : *selectedWalletIds_)
        if (!categoryIdIn(id)) missing << id;
    return missing;
}

// An empty selection counts as covered, in line with missingWalletIds() being empty then.
bool BudgetCategoryOption::coversEveryWallet() const {
    return std::all_of(selectedWalletIds_->cbegin(), selectedWalletIds_->cend(),
                       [this](qint64 id) { return categoryIdIn(id).has_value(); });
}

QList<BudgetCategoryOption> buildBudgetCategoryOptions(const QList<CategoryRow>& rows, const SharedWalletIds& selectedWalletIds) {
    struct Group {
        QString title;
        QString type;
        std::optional<QString> iconImageUrl;
        QList<BudgetCategoryOption::WalletCategory> map;
    };
    // A null selection is read as empty, which leaves out each row and returns no options.
    const QList<qint64> selected = selectedWalletIds ? *selectedWalletIds : QList<qint64>();
    QList<Group> groups;
    // Holds positions in groups, not pointers, because appending to groups can move its elements.
    QHash<QString, qsizetype> placeOf;
    for (const CategoryRow& row : rows) {
        const std::optional<qint64> wallet = row.walletId();
        if (!wallet || !selected.contains(*wallet)) continue;
        const QString key = BudgetCategoryOption::keyFor(row.type(), row.title());
        auto place = placeOf.constFind(key);
        if (place == placeOf.cend()) {
            // The size before the append is the index the new group is about to get, so this
            // insert has to come first.
            place = placeOf.insert(key, groups.size());
            groups.append({row.title().value_or(QString()), row.type().value_or(QStringLiteral("Expense")), row.iconImageUrl(), {}});
        }
        Group& group = groups[*place];
        // Keeps the first row of a wallet: rows (wallet 1, id 10), (1, 11) and (2, 20) of one key
        // give {1: 10, 2: 20}.
        const bool walletKnown = std::any_of(group.map.cbegin(), group.map.cend(),
                                             [&](const BudgetCategoryOption::WalletCategory& e) { return e.first == *wallet; });
        if (!walletKnown) group.map.append({*wallet, row.id()});
    }
    QList<BudgetCategoryOption> options;
    options.reserve(groups.size());
    for (Group& group : groups)
        options.append(BudgetCategoryOption(group.title, group.type, group.iconImageUrl, std::move(group.map), selectedWalletIds));
    return options;
}
