#include <QFile>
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
using namespace Qt::StringLiterals;

namespace {

const GoalKindId kKinds[] = {GoalKindId::Savings, GoalKindId::Debt, GoalKindId::Loan, GoalKindId::Challenge};

const FFRoute* findRoute(const QList<FFRoute>& routes, const QString& name) {
    for (const FFRoute& route : routes) {
        if (route.name == name) return &route;
        if (const FFRoute* child = findRoute(route.routes, name)) return child;
    }
    return nullptr;
}

TEST(GoalKindTest, EveryPageOfAKindIsRoutedToItsViewWithTheParametersThePagesPush) {
    const QList<FFRoute> table = routeTable();
    for (GoalKindId id : kKinds) {
        const GoalKind& kind = goalKind(id);
        SCOPED_TRACE(kind.table.toStdString());
        const GoalRoutes& r = kind.routes;
        for (const GoalPage& page : {r.list, r.create, r.detail, r.edit, r.addRecord, r.editRecord}) {
            const FFRoute* route = findRoute(table, page.name);
            ASSERT_NE(route, nullptr) << page.name.toStdString();
            EXPECT_EQ(route->path, page.path);
            // The view the route builds is one the app holds.
            const QString url = route->builder(FFParameters(), true).componentUrl;
            EXPECT_TRUE(url.endsWith(u'/' + page.name + u"Widget.qml"_s)) << url.toStdString();
            EXPECT_TRUE(QFile::exists(url.mid(3))) << url.toStdString();
        }
        for (const GoalPage& page : {r.detail, r.edit, r.addRecord, r.editRecord}) {
            const FFRoute* route = findRoute(table, page.name);
            EXPECT_NE(route->param(kind.rowParam), nullptr) << page.name.toStdString() << " takes " << kind.rowParam.toStdString();
            // The page is given the goal under the name it reads.
            EXPECT_TRUE(route->builder(FFParameters(), true).properties.contains(kind.rowParam)) << page.name.toStdString();
        }
        const FFRoute* editRecord = findRoute(table, r.editRecord.name);
        EXPECT_NE(editRecord->param(kind.recordParam), nullptr);
        EXPECT_TRUE(editRecord->builder(FFParameters(), true).properties.contains(kind.recordParam));
        if (!kind.openedFromDetailParam.isEmpty()) EXPECT_NE(editRecord->param(kind.openedFromDetailParam), nullptr);
        EXPECT_EQ(findRoute(table, r.addRecord.name)->param(u"availableWallet"_s) != nullptr, kind.recordPagesOfferWallets);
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
