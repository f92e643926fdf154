#pragma once

#include <gtest/gtest.h>

#include "event_loop.h"
#include "platform/analytics/analytics_sink.h"
#include "platform/analytics/dovra_analytics.h"
#include "platform/build_settings/build_settings.h"
#include "platform/preferences/preferences_store.h"

// Product analytics on, as in a build that carries a key on a device in the sample; the
// events go to the process's sink. The caller turns them off again (resetForTesting).
inline void turnOnProductAnalytics() {
    BuildSettings settings = BuildSettings::instance();
    settings.analyticsKey = QStringLiteral("phc_") + QString(44, QLatin1Char('a'));
    BuildSettings::install(settings);
    AnalyticsSink::install(nullptr);
    PreferencesStore::instance().setBool(QStringLiteral("ph_in_sample"), true);
    DovraAnalytics::resetForTesting();
    runTask(DovraAnalytics::init());
    ASSERT_TRUE(DovraAnalytics::enabled());
}

// Product analytics on for as long as it lives.
class ProductAnalyticsOn {
public:
    ProductAnalyticsOn() { turnOnProductAnalytics(); }
    ~ProductAnalyticsOn() { DovraAnalytics::resetForTesting(); }
    ProductAnalyticsOn(const ProductAnalyticsOn&) = delete;
    ProductAnalyticsOn& operator=(const ProductAnalyticsOn&) = delete;
};
