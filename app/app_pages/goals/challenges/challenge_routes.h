#pragma once

#include "kivo/nav/ff_route.h"

// The challenge list, the pages that create and edit a challenge, its detail page and
// the pages that add and edit a record, and the invitation a link opens.
FFRoute challengeListRoute();
FFRoute createChallengeRoute();
FFRoute editChallengeRoute();
FFRoute challengeDetailRoute();
FFRoute addChallengeRecordRoute();
FFRoute editChallengeRecordRoute();
FFRoute challengeInvitationRoute();
