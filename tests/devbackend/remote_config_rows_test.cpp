/*
 * Starts a backend with demo data and follows the ai_down switch through reads by a signed-up
 * user, refused and accepted admin writes, and a refused client write. The steps share one row, so
 * each expected value depends on the writes before it.
 */
#include <QJsonArray>
#include <gtest/gtest.h>

#include "backend_http.h"

// The switches of the table remote_config: the demo seed writes them off, a test turns
// them through the admin endpoint, and a client can read but never write them.
TEST(RemoteConfigRows, DemoSeedWritesSwitchesOffAdminSetsThemClientsOnlyRead) {
    BackendProcess backend;
    // The token is in the environment only around start(), and it is removed before the assertion
    // so that a failed start does not leave it set.
    qputenv("DOVRA_BACKEND_ADMIN_TOKEN", "admin-secret");
    const bool started = backend.start({"--seed", "demo"});
    qunsetenv("DOVRA_BACKEND_ADMIN_TOKEN");
    ASSERT_TRUE(started) << backend.output().toStdString();
    BackendHttp http(backend);
    const TestUser user = http.signUp(QStringLiteral("rc@example.com"));
    const auto flag = [&](const QString& item) {
        const QJsonArray rows = http.get("/rest/v1/remote_config?item=eq." + item, user.token).array();
        // Anything but exactly one row gives Undefined, which equals neither true nor false, so a
        // missing or doubled row fails both comparisons.
        return rows.size() == 1 ? rows.first().toObject().value("true_false") : QJsonValue(QJsonValue::Undefined);
    };
    EXPECT_EQ(flag("ai_down"), QJsonValue(false));
    EXPECT_EQ(flag("cross_app_promo_homepage"), QJsonValue(false));
    EXPECT_EQ(http.get("/storage/v1/object/public/category-icon-current/General%20Misc/tap.png").status, 200);

    EXPECT_EQ(http.admin("POST", "/admin/v1/remote-config", {{"item", "ai_down"}, {"true_false", true}}, "wrong").status, 403);
    EXPECT_EQ(http.admin("POST", "/admin/v1/remote-config", {{"item", "ai_down"}}, "admin-secret").status, 400);
    ASSERT_EQ(http.admin("POST", "/admin/v1/remote-config", {{"item", "ai_down"}, {"true_false", true}}, "admin-secret").status, 204);
    EXPECT_EQ(flag("ai_down"), QJsonValue(true)) << "one row, now on";

    EXPECT_GE(http.post("/rest/v1/remote_config", {{"item", "ai_down"}, {"true_false", false}}, user.token).status, 400);
    EXPECT_EQ(flag("ai_down"), QJsonValue(true)) << "a client cannot turn it";
}
