#pragma once

#include "kivo/nav/ff_route.h"

// The lend/borrow pages: the list, the create page and a loan's detail page.
FFRoute loanListRoute();
FFRoute createLoanRoute();
FFRoute loanDetailRoute();
