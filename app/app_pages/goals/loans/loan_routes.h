#pragma once

#include <QList>

#include "kivo/nav/ff_route.h"

// The loan list, the page that creates a loan (offering the user's wallets), the loan's
// detail page (an empty map: "not found") and edit page, and the pages that add and
// edit a repayment.
QList<FFRoute> loanRoutes();
