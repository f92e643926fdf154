#pragma once

#include "kivo/nav/ff_route.h"

// The challenge list and the pages that create and edit a challenge.
FFRoute challengeListRoute();
FFRoute createChallengeRoute();
FFRoute editChallengeRoute();
