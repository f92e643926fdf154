#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <optional>
#include <utility>

// What the detail pages of a goal and of a debt show alike, in the current language
// and the user's amount format: the summary's figures, the date pills, the history's
// entry count and rows, and the share card's route query.

// ratio (0 to 1), percentText, achieved, savedText, remainingText and goalText: the
// figures with the goal's symbol in front, whatever the currency-after setting says.
QVariantMap goalDetailFigures(double done, double target, bool reached, const QString& symbol);

// The pills' icons and the key of the reached pill's label.
struct GoalDetailPillLook {
    QString startedIcon;
    QString targetIcon;
    QString reachedIcon;
    QString daysLeftIcon;
    QString reachedKey;
};
// Started, target, then reached on its day or, while not reached, the days left (none
// once the target day is a day or more past).
QVariantList goalDetailPills(const std::optional<QDateTime>& createdAt, const std::optional<QDateTime>& targetDate,
                             const std::optional<QDateTime>& reachedAt, const GoalDetailPillLook& look);

// "1 entry", "3 entries".
QString goalHistoryCountText(qsizetype count);

// One history row: item ("item" for none), the wallet line of a record with a leg,
// the sign (negative, zero) and the amount.
QVariantMap goalHistoryRow(const QString& item, double amount, bool transferred, const QString& walletName,
                           const QString& symbol);

// The share card's parameters, those without a value left out; dates travel in the
// route's date-time form.
struct ShareAchievement {
    QString title;
    std::optional<double> current;
    std::optional<double> target;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> targetDate;
    QString currency;
    QString type;
    QDateTime completedAt;
};
QList<std::pair<QString, QString>> shareAchievementQuery(const ShareAchievement& share);
