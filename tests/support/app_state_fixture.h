#pragma once

#include "app_state.h"
#include "data_root_fixture.h"
#include "platform/analytics/analytics_sink.h"
#include "platform/analytics/dovra_airbridge.h"
#include "platform/analytics/dovra_analytics.h"
#include "platform/analytics/dovra_meta.h"
#include "platform/build_settings/build_settings.h"
#include "platform/remote_config/remote_config_service.h"
#include "platform/remote_config/remote_config_util.h"

// A fresh data root and app state (DataRootTest) plus a fresh remote configuration, analytics
// wrappers and sink, and the default build settings, so no test sees another's switches,
// samples or events.
class AppStateTest : public DataRootTest {
protected:
    void SetUp() override {
        DataRootTest::SetUp();
        resetServices();
    }
    void TearDown() override {
        resetServices();
        DataRootTest::TearDown();
    }

    static void installSettings(const BuildSettings& settings) {
        BuildSettings::install(settings);
        RemoteConfigService::install(nullptr);
        AnalyticsSink::install(nullptr);
    }

private:
    static void resetServices() {
        BuildSettings::install(BuildSettings{});
        RemoteConfigService::install(nullptr);
        resetRemoteConfigFirstFetch();
        setRemoteConfigWaitTimer(nullptr);
        AnalyticsSink::install(nullptr);
        DovraAnalytics::resetForTesting();
        DovraMeta::resetForTesting();
        DovraAirbridge::resetForTesting();
    }
};
