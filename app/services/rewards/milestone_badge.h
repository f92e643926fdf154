#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

// The seven milestone badges, in the order a stored key is matched back to one.
enum class MilestoneBadge { budget, savings, recurringSavings, debt, perfectWeek, perfectMonth, spentLess };

// Every badge, in declaration order.
const QList<MilestoneBadge>& allMilestoneBadges();
// The value stored in badge_award.badge ("recurring_savings").
QString badgeDbKey(MilestoneBadge badge);
// The badge_reward column that counts it; empty for spent-less, which none counts.
QString badgeCounterColumn(MilestoneBadge badge);
// Where the badge dialog finds its picture ("recurring-savings").
QString badgeArtKey(MilestoneBadge badge);
// The badge of a stored key; none for a key no badge has.
std::optional<MilestoneBadge> badgeOfDbKey(const QString& dbKey);
// Whether one goal or debt earns the badge, its key naming that record.
bool isRecordBadge(MilestoneBadge badge);
// "MilestoneBadge.recurringSavings".
QString badgeText(MilestoneBadge badge);

// One earned badge. Only the badge and what it was earned for are stored; the details
// are filled by the award rules for fresh awards, and read again from the goal or debt
// for stored ones (MilestoneService::withDetails).
struct MilestoneAward {
    MilestoneAward() = default;
    MilestoneAward(MilestoneBadge badge, QString earnedFor) : badge(badge), earnedFor(std::move(earnedFor)) {}

    MilestoneBadge badge = MilestoneBadge::savings;
    QString earnedFor;  // "2025-03", "2025-W09", "savings:42", "recurring:42:2025-W09"
    // The full key an older form of the rules may have stored the same award under.
    std::optional<QString> legacyKey;
    std::optional<QString> title;
    std::optional<double> total;
    std::optional<double> target;
    std::optional<QString> currencySymbol;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> targetDate;
    std::optional<QDateTime> completedAt;

    // The award's identity: "perfect_week|2025-W07".
    QString key() const { return badgeDbKey(badge) + QLatin1Char('|') + earnedFor; }
    QString text() const { return QStringLiteral("MilestoneAward(") + key() + QLatin1Char(')'); }
    bool operator==(const MilestoneAward& other) const { return key() == other.key(); }
};
