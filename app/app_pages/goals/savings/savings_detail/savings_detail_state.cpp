/*
 * Derives the figures, deposit rows and share card of a savings goal from the goal row and the
 * records held by the base class. Totals are summed from the loaded records, so they cover just
 * what the concrete page's query returned: a narrower query means smaller figures.
 */
#include "app_pages/goals/savings/savings_detail/savings_detail_state.h"

#include <QPointer>

#include "app_state.h"
#include "backend/supabase/database/tables/input_savings_view.h"
#include "component/common/day_headed_list/day_headed_rows.h"
#include "component/common/goal_detail/goal_detail_texts.h"
#include "kivo/custom_functions/amount_text.h"
#include "kivo/internationalization/ff_localizations.h"
#include "repositories/goal_repository.h"
#include "repositories/repository_registry.h"

namespace {

QString text(const char* key) { return FFLocalizations::of().getText(QLatin1String(key)); }

QString amountText(double amount, const QString& symbol) {
    const AmountFormatStruct& f = FFAppState::instance().amountFormat();
    return formatAmount(amount, f.shortForm(), symbol, f.dotSeparator(), f.currencyAfter());
}

}  // namespace

SavingsDetailState::SavingsDetailState(QObject* parent) : GoalDetailState(GoalKindId::Savings, parent) {}

double SavingsDetailState::saved() const {
    // A null amount counts as 0 and a negative one lowers the sum: 100, -30 and null give 70.
    double sum = 0;
    for (const QJsonObject& deposit : recordObjects()) sum += InputSavingsViewRow(deposit).amount().value_or(0);
    return sum;
}

double SavingsDetailState::target() const { return goal().achieveAmount().value_or(0); }

QString SavingsDetailState::goalMoney(double amount) const {
    // The formatter gets an empty symbol so that it can't place one itself; the goal's symbol is
    // then put in front.
    return goal().currencySymbol().value_or(QString()) + amountText(amount, QString());
}

QVariantMap SavingsDetailState::figures() const {
    const double s = saved();
    const double t = target();
    // Without the check for a target above 0, a goal with no target and no deposits would count as
    // achieved, since 0 >= 0.
    QVariantMap figures = goalDetailFigures(s, t, t > 0 && s >= t, goal().currencySymbol().value_or(QString()));
    figures.insert(QStringLiteral("goalLabel"), text(goalLabelKey()));
    return figures;
}

QVariantList SavingsDetailState::rows() const {
    QVariantList rows;
    QList<QDateTime> dates;
    for (const QJsonObject& record : recordObjects()) {
        const InputSavingsViewRow d(record);
        const double amount = d.amount().value_or(0);
        const QString item = d.item().value_or(QString());
        // A missing link and a link of 0 both mean that the deposit did not come from a transfer.
        const bool transferred = d.linkingTransferId().value_or(0) != 0;
        rows.append(QVariantMap{
            {QStringLiteral("item"), item.isEmpty() ? QStringLiteral("item") : item},
            {QStringLiteral("transferText"),
             transferred ? text("goal_detail.transferred_from") + QLatin1Char(' ') + d.walletName().value_or(QString()) : QString()},
            {QStringLiteral("negative"), amount < 0},
            {QStringLiteral("amountText"), amountText(amount, d.savingsCurrencySymbol().value_or(QString()))}});
        // Exactly one date per row, in the same order, because the headings are matched to rows
        // from the two lists. A missing date adds an invalid one rather than being skipped, which
        // would shift the later dates.
        dates.append(d.date().value_or(QDateTime()));
    }
    return withDayHeadings(rows, dates, FFLocalizations::of().languageCode());
}

QCoro::Task<std::optional<QJsonObject>> SavingsDetailState::queryGoal(qint64 id) {
    const std::optional<SavingsWithTotalRow> goal = co_await RepositoryRegistry::instance().goals().querySavingsById(id);
    co_return goal ? std::optional<QJsonObject>(goal->data()) : std::nullopt;
}

QCoro::Task<void> SavingsDetailState::whenBackFromEdit() {
    QPointer<SavingsDetailState> self(this);
    // The guard is tested after the await, when the page may be gone. If the goal could not be
    // read again, its deposits are not reloaded.
    if (!co_await rereadGoal() || !self) co_return;
    co_await reload();
}

void SavingsDetailState::shareAchievement() {
    // Without a completion time an invalid date is passed on.
    openShareCard(sharedAmount(), target(), sharedCompletion().value_or(QDateTime()));
}

QCoro::Task<void> SavingsDetailState::celebrateReachedGoals() {
    // Both key forms are given because the one-off and the recurring page share this method; the
    // id ties them to this goal.
    const QString id = QString::number(goalId());
    // Named first: g++ 12 destroys a temporary made inside a co_await expression twice.
    const QStringList keys{QStringLiteral("savings:") + id, QStringLiteral("recurring:") + id};
    co_await celebrate(keys);
}
