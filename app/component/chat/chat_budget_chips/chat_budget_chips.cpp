/*
 * Builds the map from category to budget progress record that the chips look up. A refresh first
 * finds the budgets touching the wallet, then reads all links of those budgets, then the
 * transactions of the linked categories and wallets, and computes the records from these. Results
 * go into the members only at the end, followed by changed, so until then recordOf and recordText
 * answer from the previous refresh.
 */
#include "component/chat/chat_budget_chips/chat_budget_chips.h"

#include <QPointer>
#include <algorithm>

#include "backend/schema/util/schema_param_codecs.h"
#include "component/budget/budget_progress/budget_progress_data.h"
#include "kivo/custom_functions/period_functions.h"
#include "kivo/nav/serialization_util.h"
#include "kivo/util/clock.h"
#include "repositories/budget_repository.h"
#include "repositories/repository_registry.h"
#include "services/currency/exchange_rate_service.h"

namespace {

// Keeps the order of first appearance and ignores a missing value, so 9, 7, none, 9 gives 9, 7.
template <typename T>
void appendOnce(QList<T>& list, const std::optional<T>& value) {
    if (value && !list.contains(*value)) list.append(*value);
}

const QString kBudgetId = QStringLiteral("budget_id");
const QString kCategoryId = QStringLiteral("category_id");
const QString kWalletId = QStringLiteral("wallet_id");

// A missing, null or text column gives no id rather than 0, which could be mistaken for a real
// one.
std::optional<qint64> idColumn(const QJsonObject& row, const QString& column) {
    const QJsonValue v = row.value(column);
    return v.isDouble() ? std::optional<qint64>(v.toInteger()) : std::nullopt;
}

std::optional<double> convertAmount(const QString& from, const QString& to, double amount) {
    return ExchangeRateService::instance().convert(from, to, amount);
}

}  // namespace

QCoro::Task<void> ChatBudgetChips::refresh(qint64 wallet, QString user) {
    QPointer<ChatBudgetChips> self = this;
    BudgetRepository& budgets = RepositoryRegistry::instance().budget();

    // The repository gives budget rows oldest first; the first record covering a
    // category is the newest budget's.
    QList<qint64> walletFilter;
    walletFilter.append(wallet);
    QList<BudgetMultiWalletFlatViewRow> ofWallet = co_await budgets.queryBudgetRows(user, walletFilter);
    if (!self) co_return;
    std::reverse(ofWallet.begin(), ofWallet.end());
    QList<qint64> budgetIds;
    for (const auto& row : ofWallet) appendOnce(budgetIds, idColumn(row.data(), kBudgetId));
    QHash<qint64, BudgetMultiCatInputStruct> byCategory;
    // No budget touches the wallet: the map is emptied and still counts as loaded, so loaded()
    // tells this apart from not yet read.
    if (budgetIds.isEmpty()) {
        byCategory_ = byCategory;
        loaded_ = true;
        emit changed();
        co_return;
    }

    // The first read was limited to one wallet. This one goes by budget id, so a budget spanning
    // several wallets brings in its other wallets and their transactions too.
    QList<BudgetMultiWalletFlatViewRow> links = co_await budgets.queryBudgetRowsByIds(user, budgetIds);
    if (!self) co_return;
    std::reverse(links.begin(), links.end());
    QList<BudgetCategoryLinksFlatViewRow> linkRows;
    QList<qint64> categoryIds;
    QList<qint64> walletIds;
    for (const auto& row : links) {
        linkRows.append(BudgetCategoryLinksFlatViewRow(row.data()));
        appendOnce(categoryIds, idColumn(row.data(), kCategoryId));
        appendOnce(walletIds, idColumn(row.data(), kWalletId));
    }
    // Midnight at the start of that day, so the day's earlier transactions are included whatever
    // the time is now.
    const QDateTime since(previousMonthSameDate().date(), QTime(0, 0));
    const QList<InputViewRow> inputs = co_await budgets.queryTransactionsSince(since, categoryIds, walletIds);
    if (!self) co_return;

    const QList<BudgetMultiCatInputStruct> records =
        getBudgetMultiCatInputData(linkRows, inputs, Clock::instance().now(), convertAmount)
            .value_or(QList<BudgetMultiCatInputStruct>());
    QHash<qint64, BudgetMultiCatInputStruct> byBudget;
    for (const BudgetMultiCatInputStruct& record : records) {
        byBudget.insert(record.budgetId(), record);
        for (const CategoryDataStruct& category : record.categoriesData()) {
            // The first record to name a category keeps it: if budgets 9 and 7 both cover category
            // 3 and 9 comes first, category 3 shows budget 9.
            if (!byCategory.contains(category.id())) byCategory.insert(category.id(), record);
        }
    }
    // Second pass for categories that a link names but no record lists among its categories; they
    // get the record of the linked budget. Links are still newest first, and a category already
    // mapped is left alone.
    for (const auto& row : links) {
        const auto category = idColumn(row.data(), kCategoryId);
        const auto budget = idColumn(row.data(), kBudgetId);
        if (!category || !budget || byCategory.contains(*category) || !byBudget.contains(*budget)) continue;
        byCategory.insert(*category, byBudget.value(*budget));
    }
    inputRows_ = inputs;
    byCategory_ = byCategory;
    loaded_ = true;
    emit changed();
}

std::optional<BudgetMultiCatInputStruct> ChatBudgetChips::recordOf(
    qint64 categoryId) const {
    const auto it = byCategory_.constFind(categoryId);
    return it == byCategory_.constEnd() ? std::nullopt : std::optional<BudgetMultiCatInputStruct>(*it);
}

QString ChatBudgetChips::recordText(qint64 categoryId) const {
    const std::optional<BudgetMultiCatInputStruct> record = recordOf(categoryId);
    // No record gives an empty text, the same as a record that can't be serialised.
    if (!record) return QString();
    return serializeParam(*record, ParamType::DataStruct).value_or(QString());
}
