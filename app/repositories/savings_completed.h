#pragma once

#include "backend/supabase/database/tables/savings_with_total.h"

// A savings goal is completed once it has a target above 0 and its total reaches it
// (the list's "Hide completed").
inline bool isSavingCompleted(const SavingsWithTotalRow& goal) {
    const double target = goal.achieveAmount().value_or(0);
    return target > 0 && goal.totalAmount() && *goal.totalAmount() >= target;
}
