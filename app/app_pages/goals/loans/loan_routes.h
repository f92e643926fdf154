#pragma once

#include "kivo/nav/ff_route.h"

// The lend/borrow pages: the list, the create page, a loan's detail and edit pages,
// and the pages that add and change its repayments.
FFRoute loanListRoute();
FFRoute createLoanRoute();
FFRoute loanDetailRoute();
FFRoute editLoanRoute();
FFRoute addLoanPaymentRoute();
FFRoute editLoanPaymentRoute();
