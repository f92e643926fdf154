#pragma once

#include <QDateTime>
#include <optional>

#include "backend/supabase/database/tables/wallet_view_with_members.h"

// What the summary shows of one credit card: its money, its next due date and the
// four flags, from the wallet's columns (absent numbers as 0), its last payment and
// today (a UTC midnight, see CreditCardDates).
struct CreditCardFigures {
    double balance = 0;
    double owed = 0;       // what the balance is below 0, else 0
    double limit = 0;
    double available = 0;  // negative when more than the limit is owed
    std::optional<QDateTime> nextDue;
    int daysUntilDue = 0;  // only with a next due date
    bool paidOff = false;
    bool paidThisCycle = false;
    bool settled = false;
    bool urgent = false;   // not settled and due within three days

    static CreditCardFigures of(const WalletViewWithMembersRow& card, const std::optional<QDateTime>& lastPayment,
                                const QDateTime& today);
};
