#pragma once

#include <QVariantMap>

#include "backend/supabase/database/tables/loan_with_total.h"

// What a loan's card on the list shows, worked out from its row: "loanId", "lent",
// "completed", "accent" (the rule's colour), "directionColor", "name",
// "remainingText" and "principalText" (symbol first), "progress" (0..1),
// "percentText", "footerText" ("Lent to Sam", or "Lent" without a name) and
// "walletName", in the current language and theme.
QVariantMap loanCardFigures(const LoanWithTotalRow& loan);
