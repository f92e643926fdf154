#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <optional>

#include "backend/supabase/database/tables/challenge_members_savings_view.h"
#include "backend/supabase/database/tables/debt_with_total.h"
#include "backend/supabase/database/tables/loan_with_total.h"
#include "backend/supabase/database/tables/profile.h"
#include "backend/supabase/database/tables/savings_with_total.h"
#include "backend/supabase/database/tables/wallet_with_members.h"

// The user's records that transaction rows point at: the wallets handed to the edit
// pages, and the goals, debts, loans and challenges that movement rows open (the
// repositories read them). Each list stays unset until its load succeeds; a look-up
// in an unset list finds nothing.
struct TransactionLookups {
    std::optional<QList<WalletWithMembersRow>> wallets;
    std::optional<QList<SavingsWithTotalRow>> savings;
    std::optional<QList<DebtWithTotalRow>> debts;
    std::optional<QList<LoanWithTotalRow>> loans;
    std::optional<QList<ChallengeMembersSavingsViewRow>> challenges;
    std::optional<QList<ProfileRow>> profiles;

    std::optional<int> monthStart() const;
    QString challengeTitle(const QString& challengeId) const;
};
