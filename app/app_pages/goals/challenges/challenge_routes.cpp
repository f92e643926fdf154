#include "app_pages/goals/challenges/challenge_routes.h"

#include "backend/supabase/database/tables/challenge_members_savings_view.h"
#include "backend/supabase/database/tables/input_challenge_view.h"
#include "component/common/route_params/route_row_map.h"
#include "component/common/route_params/route_wallet_params.h"

using namespace Qt::StringLiterals;

namespace {

const QString kChallengeListUrl = u"qrc:/qt/qml/Dovra/app_pages/goals/challenges/challenge/ChallengeWidget.qml"_s;
const QString kCreateChallengeUrl =
    u"qrc:/qt/qml/Dovra/app_pages/goals/challenges/create_challenge/CreateChallengeWidget.qml"_s;
const QString kEditChallengeUrl = u"qrc:/qt/qml/Dovra/app_pages/goals/challenges/edit_challenge/EditChallengeWidget.qml"_s;
const QString kChallengeDetailUrl =
    u"qrc:/qt/qml/Dovra/app_pages/goals/challenges/challenge_detail/ChallengeDetailWidget.qml"_s;

const QString kAddChallengeRecordUrl =
    u"qrc:/qt/qml/Dovra/app_pages/goals/challenges/add_challenge_record/AddChallengeRecordWidget.qml"_s;
const QString kEditChallengeRecordUrl =
    u"qrc:/qt/qml/Dovra/app_pages/goals/challenges/edit_challenge_record/EditChallengeRecordWidget.qml"_s;

const QString kChallengeInvitationUrl =
    u"qrc:/qt/qml/Dovra/app_pages/goals/challenges/challenge_invitation/ChallengeInvitationWidget.qml"_s;

RouteParamSpec walletsParam() {
    return {u"availableWallet"_s, ParamType::SupabaseRow, true, u"WalletWithMembersRow"_s, {}};
}
RouteParamSpec challengeParam() {
    return {u"challenge"_s, ParamType::SupabaseRow, false, u"ChallengeMembersSavingsViewRow"_s, {}};
}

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
    FFRoute route{u"EditChallenge"_s, u"editChallenge"_s, true, {challengeParam()}, {}, {}};
    route.builder = [](const FFParameters& p, bool) {
        return PageSpec{kEditChallengeUrl,
                        {{u"challenge"_s, rowMapOf<ChallengeMembersSavingsViewRow>(p, u"challenge"_s)}}};
    };
    return route;
}

// The detail page gets the viewer's row of the challenge (empty: unreadable).
FFRoute challengeDetailRoute() {
    FFRoute route{u"ChallengeDetail"_s, u"challengeDetail"_s, true, {challengeParam()}, {}, {}};
    route.builder = [](const FFParameters& p, bool) {
        return PageSpec{kChallengeDetailUrl,
                        {{u"challenge"_s, rowMapOf<ChallengeMembersSavingsViewRow>(p, u"challenge"_s)}}};
    };
    return route;
}

FFRoute addChallengeRecordRoute() {
    FFRoute route{u"AddChallengeRecord"_s, u"addChallengeRecord"_s, true, {walletsParam(), challengeParam()}, {}, {}};
    route.builder = [](const FFParameters& p, bool) {
        return PageSpec{kAddChallengeRecordUrl,
                        {{u"challenge"_s, rowMapOf<ChallengeMembersSavingsViewRow>(p, u"challenge"_s)},
                         {u"availableWallet"_s, walletMapsOf(p, u"availableWallet"_s)}}};
    };
    return route;
}

// "fromChallenge" is accepted and not used.
FFRoute editChallengeRecordRoute() {
    FFRoute route{u"EditChallengeRecord"_s, u"editChallengeRecord"_s, true,
                  {walletsParam(), challengeParam(),
                   {u"challengeTransaction"_s, ParamType::SupabaseRow, false, u"InputChallengeViewRow"_s, {}},
                   {u"fromChallenge"_s, ParamType::Bool, false, QString(), {}}},
                  {}, {}};
    route.builder = [](const FFParameters& p, bool) {
        return PageSpec{kEditChallengeRecordUrl,
                        {{u"challenge"_s, rowMapOf<ChallengeMembersSavingsViewRow>(p, u"challenge"_s)},
                         {u"challengeTransaction"_s, rowMapOf<InputChallengeViewRow>(p, u"challengeTransaction"_s)},
                         {u"availableWallet"_s, walletMapsOf(p, u"availableWallet"_s)}}};
    };
    return route;
}

// Open without sign-in: the page itself sends a signed-out user to the welcome page
// and keeps the invitation for after the sign-in.
FFRoute challengeInvitationRoute() {
    FFRoute route{u"ChallengeInvitation"_s, u"challengeInvitation"_s, false,
                  {{u"challengeId"_s, ParamType::String, false, QString(), {}}}, {}, {}};
    route.builder = [](const FFParameters& p, bool) {
        return PageSpec{kChallengeInvitationUrl,
                        {{u"challengeId"_s, p.getParam<QString>(u"challengeId"_s, ParamType::String).value_or(QString())}}};
    };
    return route;
}
