/*
 * Builds the route records for the challenge pages. Each function fills in a route's names and
 * parameters and sets a builder, which later turns the parameters of a visit into a PageSpec: the
 * QML url and the properties for the page. The list and create builders ignore their parameters,
 * while the edit builder passes one row on.
 */
#include "startup/challenge_routes.h"

#include "backend/supabase/database/tables/challenge_members_savings_view.h"
#include "startup/route_row_map.h"

using namespace Qt::StringLiterals;

namespace {

// The urls live at namespace scope, so the builders can use them without a capture long after the
// route functions have returned.
const QString kChallengeListUrl = u"qrc:/qt/qml/Dovra/app_pages/challenges/challenge/ChallengeWidget.qml"_s;
const QString kCreateChallengeUrl =
    u"qrc:/qt/qml/Dovra/app_pages/challenges/create_challenge/CreateChallengeWidget.qml"_s;
const QString kEditChallengeUrl = u"qrc:/qt/qml/Dovra/app_pages/challenges/edit_challenge/EditChallengeWidget.qml"_s;

}  // namespace

FFRoute challengeListRoute() {
    FFRoute route{u"Challenge"_s, u"challenge"_s, true, {}, {}, {}};
    route.builder = [](const FFParameters&, bool) { return PageSpec{kChallengeListUrl, {}}; };
    return route;
}

FFRoute createChallengeRoute() {
    FFRoute route{u"CreateChallenge"_s, u"createChallenge"_s, true, {}, {}, {}};
    route.builder = [](const FFParameters&, bool) { return PageSpec{kCreateChallengeUrl, {}}; };
    return route;
}

// The edit page gets the user's row of the challenge (empty: unreadable).
FFRoute editChallengeRoute() {
    FFRoute route{u"EditChallenge"_s,
                  u"editChallenge"_s,
                  true,
                  {{u"challenge"_s, ParamType::SupabaseRow, false, u"ChallengeMembersSavingsViewRow"_s, {}}},
                  {},
                  {}};
    // The first "challenge" names the page's property, the second the parameter to look up, which
    // must match the name declared in the route above.
    route.builder = [](const FFParameters& p, bool) {
        return PageSpec{kEditChallengeUrl,
                        {{u"challenge"_s, rowMapOf<ChallengeMembersSavingsViewRow>(p, u"challenge"_s)}}};
    };
    return route;
}
