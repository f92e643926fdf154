#include <benchmark/benchmark.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "kivo/util/clock.h"
#include "platform/backend_client/reply_rows_reader.h"
#include "services/rewards/milestone_service.h"

// One milestone sweep's rules over the rows it read: a year of 20,000 entries (every
// one handed to each rule, more than any sweep reads), 50 budgets with two categories
// each and 50 goals (one-off, recurring weekly and monthly, debts) with their deposits,
// on the 5th of a month, when the budget and spent-less rules run too. Goal: under 20 ms.
// BM_SweepRules hands the rules the entries as the local database delivers them (typed
// values, read once); BM_SweepRulesOverBackendRows the same rows as the backend road
// reads them from its answers' text; BM_SweepRulesOverJsonObjects as JSON objects, of
// which the rules look up only the columns they read. BM_ReadSweepReplies* time the
// reading of the three entry lists' answers alone, typed and as JSON objects.

namespace {

constexpr int kEntries = 20000;
constexpr int kBudgets = 50;
constexpr int kGoals = 50;
const QDateTime kNow(QDate(2025, 3, 5), QTime(12, 0));

QString dayText(const QDate& day, int hour) { return day.toString(Qt::ISODate) + QStringLiteral("T%1:00:00").arg(hour, 2, 10, QLatin1Char('0')); }

MilestoneService::SweepRows yearOfRows() {
    MilestoneService::SweepRows rows;
    rows.judgesLastMonth = true;
    rows.monthStart = 1;
    const QDate first = kNow.date().addYears(-1);
    for (int i = 0; i < kEntries; ++i) {
        const QDate day = first.addDays(i * 365 / kEntries);
        const int hour = 8 + i % 12;
        QJsonObject entry{{"created_at", QDateTime(day, QTime(hour, 0)).toUTC().toString(Qt::ISODateWithMs)},
                          {"is_recurring", i % 50 == 0}};
        rows.createdEntries.append(InputRow(entry));
        const InputViewRow viewRow(QJsonObject{{"date", dayText(day, hour)},
                                               {"amount", 5.0 + i % 40},
                                               {"category_id", i % 120 + 1},
                                               {"category_type", "Expense"},
                                               {"wallet_currency_code", i % 7 == 0 ? "EUR" : "USD"},
                                               {"is_onboarding", false}});
        rows.budgetSpending.append(viewRow);
        rows.ownExpenses.append(viewRow);
    }
    static const char* recurrences[] = {"daily", "weekly", "biweekly", "monthly"};
    for (int b = 0; b < kBudgets; ++b) {
        for (int link = 0; link < 2; ++link) {
            rows.budgets.append(BudgetCategoryLinksFlatViewRow(QJsonObject{
                {"budget_id", b + 1}, {"budget_title", QStringLiteral("Budget %1").arg(b)}, {"budget_amount", 5000.0},
                {"budget_recurrence", recurrences[b % 4]}, {"budget_start_date", "2024-06-03T00:00:00"},
                {"category_id", 2 * b + link + 1}}));
        }
    }
    static const char* kinds[] = {"one-off", "weekly", "monthly", "debt"};
    for (int g = 0; g < kGoals; ++g) {
        const QString kind = QString::fromLatin1(kinds[g % 4]);
        QJsonObject goal{{"id", g + 1}, {"title", QStringLiteral("Goal %1").arg(g)}, {"achieve_amount", 100.0},
                         {"total_amount", 100.0 + g}, {"achieve_date", "2025-06-30T00:00:00"},
                         {"created_at", "2024-12-01T10:00:00Z"}, {"currency_symbol", "$"}};
        if (kind == u"debt") {
            rows.debts.append(DebtWithTotalRow(goal));
            continue;
        }
        goal.insert("type", kind == u"one-off" ? "one-off" : "recurring");
        goal.insert("recurrence", kind);
        rows.savings.append(SavingsWithTotalRow(goal));
        for (int d = 0; d < 8; ++d) {
            rows.recurringDeposits.append(InputSavingsViewRow(QJsonObject{
                {"savings_id", g + 1}, {"amount", 15.0}, {"date", dayText(kNow.date().addDays(-5 * d), 9)}}));
        }
    }
    return rows;
}

template <typename Row>
QList<Row> typedLikeALocalRead(const QList<Row>& rows) {
    QList<QJsonObject> objects;
    for (const Row& row : rows) objects.append(row.data());
    const TypedRows typed = TypedRows::fromJson(objects);
    QList<Row> out;
    for (qsizetype i = 0; i < typed.size(); ++i) out.append(Row(typed.at(i)));
    return out;
}

// A backend answer's text listing the rows.
template <typename Row>
QByteArray replyOf(const QList<Row>& rows) {
    QJsonArray array;
    for (const Row& row : rows) array.append(row.data());
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

template <typename Row>
QList<Row> readTyped(const QByteArray& reply) {
    const TypedRows typed = *readReplyRows(reply);
    QList<Row> out;
    out.reserve(typed.size());
    for (qsizetype i = 0; i < typed.size(); ++i) out.append(Row(typed.at(i)));
    return out;
}

template <typename Row>
QList<Row> readAsJsonObjects(const QByteArray& reply) {
    QList<Row> out;
    for (const QJsonValue& row : QJsonDocument::fromJson(reply).array()) out.append(Row(row.toObject()));
    return out;
}

// The answers of the three entry lists, as the backend sends them.
struct SweepReplies {
    QByteArray createdEntries = replyOf(yearOfRows().createdEntries);
    QByteArray budgetSpending = replyOf(yearOfRows().budgetSpending);
    QByteArray ownExpenses = replyOf(yearOfRows().ownExpenses);
};

const SweepReplies& sweepReplies() {
    static const SweepReplies replies;
    return replies;
}

// The entry lists as the backend road reads them from its answers.
MilestoneService::SweepRows readFromReplies(MilestoneService::SweepRows rows) {
    const SweepReplies& replies = sweepReplies();
    rows.createdEntries = readTyped<InputRow>(replies.createdEntries);
    rows.budgetSpending = readTyped<InputViewRow>(replies.budgetSpending);
    rows.ownExpenses = readTyped<InputViewRow>(replies.ownExpenses);
    return rows;
}

// The entry lists as the local database delivers them.
MilestoneService::SweepRows typedEntries(MilestoneService::SweepRows rows) {
    rows.createdEntries = typedLikeALocalRead(rows.createdEntries);
    rows.budgetSpending = typedLikeALocalRead(rows.budgetSpending);
    rows.ownExpenses = typedLikeALocalRead(rows.ownExpenses);
    return rows;
}

void sweepRulesOver(benchmark::State& state, const MilestoneService::SweepRows& rows) {
    Clock::install(std::make_unique<FixedClock>(kNow));
    qsizetype awards = 0;
    for (auto _ : state) {
        const QList<MilestoneAward> candidates = MilestoneService::sweepCandidates(rows, kNow);
        awards = candidates.size();
        benchmark::DoNotOptimize(awards);
    }
    state.counters["awards"] = double(awards);
    Clock::install(nullptr);
}

void BM_SweepRules(benchmark::State& state) { sweepRulesOver(state, typedEntries(yearOfRows())); }
BENCHMARK(BM_SweepRules)->Unit(benchmark::kMillisecond);

// The same rows as the backend road reads them.
void BM_SweepRulesOverBackendRows(benchmark::State& state) { sweepRulesOver(state, readFromReplies(yearOfRows())); }
BENCHMARK(BM_SweepRulesOverBackendRows)->Unit(benchmark::kMillisecond);

// The same rows as a backend answer's JSON objects.
void BM_SweepRulesOverJsonObjects(benchmark::State& state) { sweepRulesOver(state, yearOfRows()); }
BENCHMARK(BM_SweepRulesOverJsonObjects)->Unit(benchmark::kMillisecond);

// The reading of the entry lists' answers, by a reading of replies into rows.
template <template <typename> class Reading>
void readSweepReplies(benchmark::State& state) {
    const SweepReplies& replies = sweepReplies();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Reading<InputRow>::of(replies.createdEntries).size());
        benchmark::DoNotOptimize(Reading<InputViewRow>::of(replies.budgetSpending).size());
        benchmark::DoNotOptimize(Reading<InputViewRow>::of(replies.ownExpenses).size());
    }
}

template <typename Row>
struct Typed {
    static QList<Row> of(const QByteArray& reply) { return readTyped<Row>(reply); }
};
template <typename Row>
struct AsJsonObjects {
    static QList<Row> of(const QByteArray& reply) { return readAsJsonObjects<Row>(reply); }
};

void BM_ReadSweepReplies(benchmark::State& state) { readSweepReplies<Typed>(state); }
BENCHMARK(BM_ReadSweepReplies)->Unit(benchmark::kMillisecond);

// The same answers read into JSON objects.
void BM_ReadSweepRepliesAsJsonObjects(benchmark::State& state) { readSweepReplies<AsJsonObjects>(state); }
BENCHMARK(BM_ReadSweepRepliesAsJsonObjects)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
