/*
 * Gives dialog tests a signed-in demo user on a running backend, a presenter whose toast they can
 * read, and two ways to make things fail: dropping the connection and having the backend refuse
 * profile writes. Row helpers read and change the database directly, so a test can compare what a
 * dialog shows with what was stored.
 */
#pragma once

#include <QJsonObject>
#include <gtest/gtest.h>
#include <memory>

#include "app_state.h"
#include "backend/supabase/database/tables/dovra_personality.h"
#include "backend/supabase/database/tables/profile.h"
#include "backend_http.h"
#include "demo_backend_fixture.h"
#include "event_loop.h"
#include "kivo/presenter/app_presenter.h"
#include "switchable_connectivity.h"

// The assistant's dialogs against a real dovra-backend with its demo user signed in;
// the test switches the connection and makes the backend refuse requests.
class AssistantDialogTest : public DemoBackendTest {
protected:
    void SetUp() override {
        DemoBackendTest::SetUp();
        // A failed ASSERT in the base only returns from the base's SetUp, so without this check
        // the rest would run with no backend.
        if (HasFatalFailure()) return;
        AppPresenter::install(new AppPresenter(nullptr));
        connection = std::make_unique<SwitchableConnectivity>(true);
        ASSERT_TRUE(waitUntil([&] { return connection->matches(true); }));
    }

    void TearDown() override {
        connection.reset();
        ConnectivityService::install(nullptr);
        AppPresenter::install(nullptr);
        DemoBackendTest::TearDown();
    }

    void goOffline() {
        connection->set(false);
        // Waits until the change has been taken in, so the caller's next step already runs
        // offline.
        ASSERT_TRUE(waitUntil([&] { return connection->matches(false); }));
    }

    ProfileRow profile() {
        const QString id = userId;
        // first() needs a non-empty list, so the user's row must exist.
        return runTask(ProfileTable().queryRows([id](PostgrestQuery q) { return q.eq("id", id); })).first();
    }
    void updateProfile(const QJsonObject& values) {
        const QString id = userId;
        runTask(ProfileTable().update(values, [id](PostgrestQuery q) { return q.eq("id", id); }));
    }
    DovraPersonalityRow personality(qint64 id) {
        return runTask(DovraPersonalityTable().queryRows([id](PostgrestQuery q) { return q.eq("id", id); })).first();
    }

    // The backend refuses the profile writes: `times` of them, after letting `skip` pass.
    void refuseProfileWrites(int times, int skip = 0) {
        // Only PATCH is matched, so reads of the profile still work. With times 1 and skip 1, the
        // first write passes and the second gets the 500.
        QJsonObject fault{{"path", "/rest/v1/profile"}, {"method", "PATCH"}, {"status", 500}, {"times", times},
                          {"skip", skip}, {"body", QJsonObject{{"message", "profile write refused"}}}};
        BackendHttp http(backend);
        const HttpResult result = http.admin("POST", QStringLiteral("/admin/v1/faults"), fault, kAdminToken);
        ASSERT_EQ(result.status / 100, 2) << result.body.toStdString();
    }

    QString toast() const { return AppPresenter::instance().toastMessage(); }

    std::unique_ptr<SwitchableConnectivity> connection;
};
