#include "app_pages/goals/challenges/challenge_routes.h"

#include "app_pages/goals/common/goal_routes.h"
#include "kivo/nav/param_codecs.h"

using namespace Qt::StringLiterals;

namespace {

// Open without sign-in: the page itself sends a signed-out user to the welcome page
// and keeps the invitation for after the sign-in.
FFRoute invitationRoute(const GoalKind& challenge) {
    FFRoute route{u"ChallengeInvitation"_s, u"challengeInvitation"_s, false,
                  {{u"challengeId"_s, ParamType::String, false, QString(), {}}}, {}, {}};
    route.builder = [url = goalPageUrl(challenge, route.name)](const FFParameters& p, bool) {
        return PageSpec{url, {{u"challengeId"_s, p.getParam<QString>(u"challengeId"_s, ParamType::String).value_or(QString())}}};
    };
    return route;
}

}  // namespace

QList<FFRoute> challengeRoutes() {
    const GoalKind& challenge = goalKind(GoalKindId::Challenge);
    return goalRoutes(challenge) << plainCreateGoalRoute(challenge) << invitationRoute(challenge);
}
