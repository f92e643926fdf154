#pragma once

#include <QList>

#include "kivo/nav/ff_route.h"

// The savings goal list, the pages that create and edit a goal, the one-off goal's
// detail page, and the pages that add and edit a record.
FFRoute savingsListRoute();
FFRoute createSavingsGoalRoute();
FFRoute editSavingsGoalRoute();
FFRoute savingsDetailOneOffRoute();
FFRoute addSavingsRecordRoute();
FFRoute editSavingsRecordRoute();
