#pragma once

#include <QList>

#include "kivo/nav/ff_route.h"

// The savings goal list and the pages that create and edit a goal.
FFRoute savingsListRoute();
FFRoute createSavingsGoalRoute();
FFRoute editSavingsGoalRoute();
