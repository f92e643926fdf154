#include <gtest/gtest.h>

#include "app_pages/goals/common/goal_kind.h"
#include "app_state.h"
#include "app_state_fixture.h"
#include "event_loop.h"
#include "platform/preferences/preferences_store.h"
#include "startup/route_table.h"

// The kind table against the app itself: the shared list and detail states push the
// table's route names with its parameters, and store its hide-completed choice, so a
// name the router lacks or a getter paired with another kind's setter would break a
// kind's pages without breaking its build.
namespace {

const GoalKindId kKinds[] = {GoalKindId::Savings, GoalKindId::Debt, GoalKindId::Loan, GoalKindId::Challenge};

const FFRoute* findRoute(const QList<FFRoute>& routes, const QString& name) {
    for (const FFRoute& route : routes) {
        if (route.name == name) return &route;
        if (const FFRoute* child = findRoute(route.routes, name)) return child;
    }
    return nullptr;
}

TEST(GoalKindTest, EveryRouteOfAKindIsTheAppsWithTheParametersThePagesPush) {
    const QList<FFRoute> table = routeTable();
    for (GoalKindId id : kKinds) {
        const GoalKind& kind = goalKind(id);
        SCOPED_TRACE(kind.table.toStdString());
        const GoalRoutes& r = kind.routes;
        for (const QString& name : {r.list, r.create}) {
            EXPECT_NE(findRoute(table, name), nullptr) << name.toStdString();
        }
        for (const QString& name : {r.detail, r.edit, r.addRecord, r.editRecord}) {
            const FFRoute* route = findRoute(table, name);
            ASSERT_NE(route, nullptr) << name.toStdString();
            EXPECT_NE(route->param(kind.rowParam), nullptr) << name.toStdString() << " takes " << kind.rowParam.toStdString();
        }
        const FFRoute* editRecord = findRoute(table, r.editRecord);
        EXPECT_NE(editRecord->param(kind.recordParam), nullptr);
        if (!kind.openedFromDetailParam.isEmpty()) EXPECT_NE(editRecord->param(kind.openedFromDetailParam), nullptr);
    }
}

class GoalKindHideCompletedTest : public AppStateTest {
protected:
    void SetUp() override {
        AppStateTest::SetUp();
        runTask(FFAppState::instance().initializePersistedState());  // the store the choice is written to
    }
};

TEST_F(GoalKindHideCompletedTest, EachKindStoresItsOwnChoice) {
    for (GoalKindId id : kKinds) {
        const GoalKind& kind = goalKind(id);
        SCOPED_TRACE(kind.table.toStdString());
        if (!kind.hideCompleted) {
            EXPECT_EQ(kind.setHideCompleted, nullptr);
            continue;
        }
        FFAppState& state = FFAppState::instance();
        (state.*kind.setHideCompleted)(true);
        EXPECT_TRUE((state.*kind.hideCompleted)());
        EXPECT_EQ(PreferencesStore::instance().getBool(QStringLiteral("ff_") + kind.hideCompletedKey), true)
            << "stored under the kind's key";
        for (GoalKindId other : kKinds) {
            const GoalKind& otherKind = goalKind(other);
            if (other != id && otherKind.hideCompleted) EXPECT_FALSE((state.*otherKind.hideCompleted)());
        }
        (state.*kind.setHideCompleted)(false);
    }
}

}  // namespace
