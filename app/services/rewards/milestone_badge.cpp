/*
 * Keeps the fixed texts of the badges in one table and answers lookups from it in both directions.
 * Going from a badge to its texts is a plain index by enum value, while going from a stored key to
 * its badge is a scan over the rows. The order of the table therefore has to follow the order of
 * the enum.
 */
#include "services/rewards/milestone_badge.h"

namespace {

struct BadgeTexts {
    MilestoneBadge badge;
    const char* name;
    const char* dbKey;
    const char* counterColumn;
    const char* artKey;
};

// Row i must belong to enum value i, since textsOf indexes without searching: recurringSavings has
// value 2 and reads the third row. An empty counterColumn marks a badge that the recount leaves
// out.
constexpr BadgeTexts kBadges[] = {
    {MilestoneBadge::budget, "budget", "budget", "budget_badge", "budget"},
    {MilestoneBadge::savings, "savings", "savings", "savings_badge", "savings"},
    {MilestoneBadge::recurringSavings, "recurringSavings", "recurring_savings", "recurring_savings_badge",
     "recurring-savings"},
    {MilestoneBadge::debt, "debt", "debt", "debt_badge", "debt"},
    {MilestoneBadge::perfectWeek, "perfectWeek", "perfect_week", "perfect_week", "perfect-week"},
    {MilestoneBadge::perfectMonth, "perfectMonth", "perfect_month", "perfect_month", "perfect-month"},
    {MilestoneBadge::spentLess, "spentLess", "spent_less", "", "spent-less"},
};

const BadgeTexts& textsOf(MilestoneBadge badge) { return kBadges[int(badge)]; }

}  // namespace

const QList<MilestoneBadge>& allMilestoneBadges() {
    static const QList<MilestoneBadge> badges = [] {
        QList<MilestoneBadge> list;
        for (const BadgeTexts& b : kBadges) list.append(b.badge);
        return list;
    }();
    return badges;
}

QString badgeDbKey(MilestoneBadge badge) { return QString::fromLatin1(textsOf(badge).dbKey); }
QString badgeCounterColumn(MilestoneBadge badge) { return QString::fromLatin1(textsOf(badge).counterColumn); }
QString badgeArtKey(MilestoneBadge badge) { return QString::fromLatin1(textsOf(badge).artKey); }
QString badgeText(MilestoneBadge badge) { return QStringLiteral("MilestoneBadge.") + QLatin1String(textsOf(badge).name); }

// withDetails uses this to decide whether goals and debts need reading at all.
bool isRecordBadge(MilestoneBadge badge) {
    return badge == MilestoneBadge::savings || badge == MilestoneBadge::recurringSavings || badge == MilestoneBadge::debt;
}

// The match is exact, so "recurring_savings" is found while the art key "recurring-savings" gives
// nullopt.
std::optional<MilestoneBadge> badgeOfDbKey(const QString& dbKey) {
    for (const BadgeTexts& b : kBadges) {
        if (dbKey == QLatin1String(b.dbKey)) return b.badge;
    }
    return std::nullopt;
}
