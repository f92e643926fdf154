#include <benchmark/benchmark.h>

#include <QJsonObject>
#include <QTimeZone>

#include "component/budget/budget_progress/budget_progress_data.h"
#include "kivo/custom_functions/budget_period.h"

// The budget list computes every card from all its budgets' rows and the transactions
// since the same day last month, on each build. Goal: 50 budgets over 10,000
// transactions under 2 ms. The page indexes the transactions once per load and builds
// its cards from the index on every rebuild (BM_BudgetProgressFromIndex); the whole
// computation from the rows, index included, is BM_BudgetProgressData. The reference is
// a scan of the whole list per budget with the row getters; the floor reads the four
// columns of every transaction once (what any use of the rows pays).

namespace {

constexpr int kBudgets = 50;
constexpr int kCategories = 100;
constexpr int kWallets = 5;
constexpr int kTransactions = 10000;

const QDateTime kNow(QDate(2025, 3, 20), QTime(12, 0));

QList<BudgetCategoryLinksFlatViewRow> budgetRows() {
    static const char* recurrences[] = {"daily", "weekly", "biweekly", "monthly"};
    QList<BudgetCategoryLinksFlatViewRow> rows;
    for (int b = 0; b < kBudgets; ++b) {
        for (int link = 0; link < 4; ++link) {  // two wallets times two categories
            QJsonObject data;
            data.insert("budget_id", b + 1);
            data.insert("budget_title", QStringLiteral("Budget %1").arg(b));
            data.insert("budget_amount", 500.0);
            data.insert("budget_recurrence", recurrences[b % 4]);
            data.insert("budget_start_date", "2025-01-05T00:00:00");
            data.insert("currency_code", "USD");
            data.insert("wallet_id", (b + link / 2) % kWallets + 1);
            data.insert("wallet_name", QStringLiteral("Wallet %1").arg((b + link / 2) % kWallets + 1));
            data.insert("category_id", (2 * b + link % 2) % kCategories + 1);
            data.insert("category_title", QStringLiteral("Category %1").arg((2 * b + link % 2) % kCategories + 1));
            data.insert("category_type", "Expense");
            rows.append(BudgetCategoryLinksFlatViewRow(data));
        }
    }
    return rows;
}

// A month of transactions, as the list page queries them, with the columns input_view has.
QList<InputViewRow> transactions() {
    QList<InputViewRow> rows;
    for (int i = 0; i < kTransactions; ++i) {
        QJsonObject data;
        data.insert("id", i + 1);
        data.insert("date", QDate(2025, 2, 21).addDays(i % 30).toString(Qt::ISODate) + "T00:00:00");
        data.insert("amount", 1.0 + i % 17);
        data.insert("category_id", i % kCategories + 1);
        data.insert("wallet_id", i % kWallets + 1);
        data.insert("wallet_currency_code", "USD");
        data.insert("item", "Lunch");
        data.insert("note", "");
        data.insert("category_title", "Category");
        data.insert("category_type", "Expense");
        data.insert("wallet_name", "Wallet");
        data.insert("created_at", "2025-03-01T10:00:00+00:00");
        rows.append(InputViewRow(data));
    }
    return rows;
}

}  // namespace

static void BM_BudgetProgressData(benchmark::State& state) {
    const auto budgets = budgetRows();
    const auto inputs = transactions();
    for (auto _ : state) benchmark::DoNotOptimize(getBudgetMultiCatInputData(budgets, inputs, kNow));
}
BENCHMARK(BM_BudgetProgressData)->Unit(benchmark::kMicrosecond);

static void BM_IndexTransactions(benchmark::State& state) {
    const auto inputs = transactions();
    for (auto _ : state) benchmark::DoNotOptimize(BudgetTransactionIndex(inputs));
}
BENCHMARK(BM_IndexTransactions)->Unit(benchmark::kMicrosecond);

static void BM_BudgetProgressFromIndex(benchmark::State& state) {
    const auto budgets = budgetRows();
    const BudgetTransactionIndex index(transactions());
    for (auto _ : state) benchmark::DoNotOptimize(getBudgetMultiCatInputData(budgets, index, kNow));
}
BENCHMARK(BM_BudgetProgressFromIndex)->Unit(benchmark::kMicrosecond);

// Reference: every budget scans every transaction through the getters.
static void BM_ScanPerBudget(benchmark::State& state) {
    const auto budgets = budgetRows();
    const auto inputs = transactions();
    for (auto _ : state) {
        double total = 0;
        for (int b = 0; b < kBudgets; ++b) {
            const auto& first = budgets[b * 4];
            const BudgetPeriod period = currentBudgetPeriod(*first.budgetRecurrence(), first.budgetStartDate(), kNow);
            QList<qint64> categories, wallets;
            for (int link = 0; link < 4; ++link) {
                categories.append(*budgets[b * 4 + link].categoryId());
                wallets.append(*budgets[b * 4 + link].walletId());
            }
            for (const auto& t : inputs) {
                const auto date = t.date();
                if (!date || *date < period.start || *date > period.end) continue;
                if (!categories.contains(t.categoryId().value_or(-1))) continue;
                if (!wallets.contains(t.walletId().value_or(-1))) continue;
                total += t.amount().value_or(0);
            }
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_ScanPerBudget)->Unit(benchmark::kMicrosecond);

// Floor: the columns of every transaction read once, nothing computed.
static void BM_ReadColumnsOnce(benchmark::State& state) {
    const auto inputs = transactions();
    for (auto _ : state) {
        double total = 0;
        for (const auto& t : inputs) {
            const QJsonObject& data = t.data();
            total += data.value(QLatin1String("amount")).toDouble() +
                     data.value(QLatin1String("category_id")).toDouble() +
                     data.value(QLatin1String("wallet_id")).toDouble() +
                     data.value(QLatin1String("date")).toString().size();
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_ReadColumnsOnce)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
