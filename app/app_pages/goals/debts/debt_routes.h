#pragma once

#include "kivo/nav/ff_route.h"

// The debt list, the pages that create and edit a debt, its detail page, and the
// pages that add and edit a repayment.
FFRoute debtListRoute();
FFRoute createDebtClearanceRoute();
FFRoute editDebtCleranceRoute();
FFRoute debtDetailRoute();
FFRoute addDebtRecordRoute();
FFRoute editDebtRecordRoute();
