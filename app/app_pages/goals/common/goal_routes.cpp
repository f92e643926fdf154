/*
 * Turns a GoalKind table into router entries, each pairing a page's name, path and parameter list
 * with a builder that makes its PageSpec. The parameter list says what the route accepts, while
 * the builder reads the same names from the FFParameters when the page opens, so the two must stay
 * in step. Builders keep a reference to the kind, which therefore has to outlive the routes.
 */
#include "app_pages/goals/common/goal_routes.h"

#include <QVariantMap>

#include "component/common/route_params/page_route.h"
#include "component/common/route_params/route_wallet_params.h"

using namespace Qt::StringLiterals;

namespace {

// "SavingsDetailOneOff" -> "savings_detail_one_off".
QString snakeCase(const QString& name) {
    // Each capital after the first character gets its own underscore, so a run of capitals is
    // split: "QRCode" would become "q_r_code". Page folders have to be named to match.
    QString out;
    for (const QChar c : name) {
        if (c.isUpper() && !out.isEmpty()) out += u'_';
        out += c.toLower();
    }
    return out;
}

RouteParamSpec goalRowParam(const GoalKind& kind) {
    return {kind.rowParam, ParamType::SupabaseRow, false, kind.rowType, {}};
}

// The record pages' parameters, in the order the router lists them.
QList<RouteParamSpec> recordPageParams(const GoalKind& kind) {
    QList<RouteParamSpec> params;
    // The wallets come first because the order of this list is the order the router shows.
    if (kind.recordPagesOfferWallets) params.append(availableWalletsParam());
    params.append(goalRowParam(kind));
    return params;
}

// The goal row (and the wallets, when offered) as a record page takes them.
QVariantMap recordPageValues(const GoalKind& kind, const FFParameters& p) {
    QVariantMap values{{kind.rowParam, kind.rowMap(p, kind.rowParam)}};
    if (kind.recordPagesOfferWallets) values.insert(u"availableWallet"_s, walletMapsOf(p, u"availableWallet"_s));
    return values;
}

FFRoute addRecordRoute(const GoalKind& kind) {
    const GoalPage& page = kind.routes.addRecord;
    FFRoute route{page.name, page.path, true, recordPageParams(kind), {}, {}};
    // The URL is worked out once and copied into the builder; the kind is only referenced, so a
    // temporary GoalKind passed here would leave the builder dangling.
    route.builder = [&kind, url = goalPageUrl(kind, page.name)](const FFParameters& p, bool) {
        return PageSpec{url, recordPageValues(kind, p)};
    };
    return route;
}

FFRoute editRecordRoute(const GoalKind& kind) {
    const GoalPage& page = kind.routes.editRecord;
    // Starts from the add page's list, so a parameter added to recordPageParams reaches both
    // record pages; its value then belongs in recordPageValues.
    QList<RouteParamSpec> params = recordPageParams(kind);
    params.append({kind.recordParam, ParamType::SupabaseRow, false, kind.recordType, {}});
    if (!kind.openedFromDetailParam.isEmpty())
        params.append({kind.openedFromDetailParam, ParamType::Bool, false, QString(), {}});
    FFRoute route{page.name, page.path, true, std::move(params), {}, {}};
    route.builder = [&kind, url = goalPageUrl(kind, page.name)](const FFParameters& p, bool) {
        QVariantMap values = recordPageValues(kind, p);
        values.insert(kind.recordParam, kind.recordMap(p, kind.recordParam));
        return PageSpec{url, values};
    };
    return route;
}

}  // namespace

QString goalPageUrl(const GoalKind& kind, const QString& pageName) {
    // For the folder "savings" and the page "SavingsDetailOneOff" this gives
    // qrc:/qt/qml/Dovra/app_pages/goals/savings/savings_detail_one_off/SavingsDetailOneOffWidget.qml.
    // Renaming a page in the table thus means renaming its folder and its QML file too.
    return u"qrc:/qt/qml/Dovra/app_pages/goals/"_s + kind.folder + u'/' + snakeCase(pageName) + u'/' + pageName +
           u"Widget.qml"_s;
}

FFRoute goalPageRoute(const GoalKind& kind, const GoalPage& page) {
    FFRoute route{page.name, page.path, true, {goalRowParam(kind)}, {}, {}};
    route.builder = [&kind, url = goalPageUrl(kind, page.name)](const FFParameters& p, bool) {
        return PageSpec{url, {{kind.rowParam, kind.rowMap(p, kind.rowParam)}}};
    };
    return route;
}

QList<FFRoute> goalRoutes(const GoalKind& kind) {
    const GoalPage& list = kind.routes.list;
    return {qmlPageRoute(list.name, list.path, true, goalPageUrl(kind, list.name)), goalPageRoute(kind, kind.routes.detail),
            goalPageRoute(kind, kind.routes.edit), addRecordRoute(kind), editRecordRoute(kind)};
}

FFRoute plainCreateGoalRoute(const GoalKind& kind) {
    const GoalPage& create = kind.routes.create;
    return qmlPageRoute(create.name, create.path, true, goalPageUrl(kind, create.name));
}
