#pragma once

#include <QDir>
#include <gtest/gtest.h>
#include <memory>

#include "backend/supabase/supa_flow.h"
#include "backend_process.h"
#include "data_root_fixture.h"
#include "demo_sign_in.h"
#include "event_loop.h"
#include "platform/build_settings/build_settings.h"

// A real dovra-backend with its demo seed, the build settings and the app's backend
// client pointed at it (the client installed as SupaFlow's), and the demo user signed
// in. The backend takes admin calls (faults) with kAdminToken. Fixtures built on it
// return from their SetUp when this one failed.
class DemoBackendTest : public DataRootTest {
protected:
    static constexpr const char* kAdminToken = "demo-admin-token";

    void SetUp() override {
        DataRootTest::SetUp();
        qputenv("DOVRA_BACKEND_ADMIN_TOKEN", kAdminToken);
        const bool started = backend.start({"--seed", "demo"});
        qunsetenv("DOVRA_BACKEND_ADMIN_TOKEN");
        ASSERT_TRUE(started) << backend.output().toStdString();
        DemoSignIn demo = signInDemoUser(backend, root(), "dovra-tests");
        client = std::move(demo.client);
        userId = demo.userId;
    }

    void TearDown() override {
        SupaFlow::install(nullptr);
        client.reset();
        backend.stop();
        BuildSettings::install(BuildSettings{});
        DataRootTest::TearDown();
    }

    BackendProcess backend;
    std::unique_ptr<BackendClient> client;
    QString userId;
};
