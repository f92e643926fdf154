#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include "backend/supabase/database/tables/challenge_members_savings_view.h"

// What the list's bulk delete does with each selected challenge: the user's own with
// fewer than two members go; the user leaves those someone else created; the user's
// own that others have joined stay, as only a challenge without other members may be
// deleted.
struct ChallengeDeletePlan {
    QStringList deleted;
    QStringList left;
    QStringList kept;

    bool doesNothing() const { return deleted.isEmpty() && left.isEmpty(); }
};

// `memberCounts`: the members of each of the user's own selected challenges, as read
// just now.
ChallengeDeletePlan planChallengeDelete(const QList<ChallengeMembersSavingsViewRow>& rows, const QStringList& selected,
                                        const QString& userId, const QHash<QString, int>& memberCounts);
