#pragma once

#include <QList>
#include <QString>
#include <QVariantList>

#include "backend/supabase/database/tables/challenge_members_savings_view.h"

// The podium and the ranking of a challenge's detail page, from its members in the
// order the backend ranked them (the most saved first), in the current language and
// the user's amount format. A missing total counts as 0.

// A member's total against the goal as a whole percentage, not capped ("150%"); "–"
// for a goal of 0, which nothing can be measured against.
QString challengeProgressText(double total, double goal);

// The three places as the podium shows them, second, first, third, each {place
// ("1", "2", "3"), name, totalText, progressText, filled}. First place is always
// someone ("User1" with 0 when nobody or nobody named is there); second and third
// without a member are "-" throughout, and a member without a name is "-".
QVariantList challengePodium(const QList<ChallengeMembersSavingsViewRow>& members, double goal, const QString& symbol);

// Everyone below the podium, {rank, name, totalText}: the rank is the position in
// the whole order (4, 5, ...), so equal totals still get different numbers.
QVariantList challengeRanking(const QList<ChallengeMembersSavingsViewRow>& members, const QString& symbol);
