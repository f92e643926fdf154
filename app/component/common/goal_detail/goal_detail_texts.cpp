/*
 * Prepares the texts and flags that goal detail pages show: progress figures, date pills, history
 * rows and the parameters for sharing an achievement. The functions keep no state of their own;
 * wording comes from the current localization and amount formatting from the app state, so results
 * must be built again after either changes. Most results are maps or lists keyed by name for the
 * view to read.
 */
#include "component/common/goal_detail/goal_detail_texts.h"

#include <algorithm>

#include "app_state.h"
#include "kivo/custom_functions/amount_text.h"
#include "kivo/custom_functions/date_time_format.h"
#include "kivo/custom_functions/period_functions.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/nav/param_text_forms.h"

namespace {

QString text(const QString& key) { return FFLocalizations::of().getText(key); }

QString amountText(double amount, const QString& symbol) {
    const AmountFormatStruct& f = FFAppState::instance().amountFormat();
    return formatAmount(amount, f.shortForm(), symbol, f.dotSeparator(), f.currencyAfter());
}

}  // namespace

QVariantMap goalDetailFigures(double done, double target, bool reached, const QString& symbol) {
    // The check on target avoids a division by zero, and the clamp keeps the bar within its ends.
    // 50 of 200 gives 0.25, "25%" and 150 remaining; 250 of 200 gives 1, "100%" and 0 remaining.
    const double ratio = target > 0 ? std::clamp(done / target, 0.0, 1.0) : 0.0;
    // The symbol is put in front here and the formatter gets an empty one, whereas
    // goalHistoryRow() leaves placing the symbol to the formatter.
    auto money = [&](double v) { return symbol + amountText(v, QString()); };
    return {{QStringLiteral("ratio"), ratio},
            {QStringLiteral("percentText"), QString::number(qRound(ratio * 100)) + QLatin1Char('%')},
            {QStringLiteral("achieved"), reached},
            {QStringLiteral("savedText"), money(done)},
            {QStringLiteral("remainingText"), money(std::max(0.0, target - done))},
            {QStringLiteral("goalText"), money(target)}};
}

// Pills come in a fixed order: started, target, then either reached or days left. A missing date
// leaves its pill out, so the list may be empty.
QVariantList goalDetailPills(const std::optional<QDateTime>& createdAt, const std::optional<QDateTime>& targetDate,
                             const std::optional<QDateTime>& reachedAt, const GoalDetailPillLook& look) {
    const QString language = FFLocalizations::of().languageCode();
    const QString pattern = QStringLiteral("yMMMd");
    QVariantList pills;
    auto pill = [&](const QString& icon, const QString& key, const QString& value) {
        pills.append(QVariantMap{{QStringLiteral("icon"), icon},
                                 {QStringLiteral("label"), text(key) + QStringLiteral("  ")},
                                 {QStringLiteral("value"), value}});
    };
    if (createdAt) pill(look.startedIcon, QStringLiteral("goal_detail.started"), dateTimeFormat(pattern, createdAt, language));
    if (targetDate) pill(look.targetIcon, QStringLiteral("goal_detail.target"), dateTimeFormat(pattern, targetDate, language));
    if (reachedAt) {
        pill(look.reachedIcon, look.reachedKey, dateTimeFormat(pattern, reachedAt, language));
    } else if (targetDate) {
        // A reached goal never gets here, so it shows no countdown. Zero is still shown on the
        // target day, while a date already past adds no pill.
        const int days = dateMinusCurrent(targetDate);
        if (days >= 0) pill(look.daysLeftIcon, QStringLiteral("goal_detail.days_left"), QString::number(days));
    }
    return pills;
}

QString goalHistoryCountText(qsizetype count) {
    // Only a count of exactly 1 takes the singular wording; 0 takes the other form.
    return QString::number(count) + QLatin1Char(' ') + text(count == 1 ? QStringLiteral("goal_detail.entry_count_one") : QStringLiteral("goal_detail.entry_count_other"));
}

QVariantMap goalHistoryRow(const QString& item, double amount, bool transferred, const QString& walletName,
                           const QString& symbol) {
    // An entry without a name gets the fixed word "item", which is not translated. The flags for
    // negative and zero are both false for a positive amount.
    return {{QStringLiteral("item"), item.isEmpty() ? QStringLiteral("item") : item},
            {QStringLiteral("transferText"),
             transferred ? text(QStringLiteral("goal_detail.transferred_from")) + QLatin1Char(' ') + walletName : QString()},
            {QStringLiteral("negative"), amount < 0},
            {QStringLiteral("zero"), amount == 0},
            {QStringLiteral("amountText"), amountText(amount, symbol)}};
}

// Builds the query as ordered name and text pairs. A missing or invalid date and a missing amount
// become empty text first and are then removed together with other empty fields.
QList<std::pair<QString, QString>> shareAchievementQuery(const ShareAchievement& share) {
    auto dateParam = [](const std::optional<QDateTime>& d) {
        return d && d->isValid() ? dateTimeToParamText(*d) : QString();
    };
    auto amountParam = [](const std::optional<double>& a) { return a ? doubleToParamText(*a) : QString(); };
    QList<std::pair<QString, QString>> query{{QStringLiteral("title"), share.title},
                                             {QStringLiteral("currentAmount"), amountParam(share.current)},
                                             {QStringLiteral("targetAmount"), amountParam(share.target)},
                                             {QStringLiteral("createdAt"), dateParam(share.createdAt)},
                                             {QStringLiteral("targetDate"), dateParam(share.targetDate)},
                                             {QStringLiteral("currency"), share.currency},
                                             {QStringLiteral("type"), share.type},
                                             {QStringLiteral("completedAt"), dateParam(share.completedAt)}};
    // remove_if moves the filled pairs forward in their order and erase cuts off the rest, so a
    // parameter is either present with content or absent.
    query.erase(std::remove_if(query.begin(), query.end(), [](const auto& p) { return p.second.isEmpty(); }), query.end());
    return query;
}
