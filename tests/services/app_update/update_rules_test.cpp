/*
 * Serves a newest release and a set of rules from the test backend, then checks what
 * ControlledUpgrader makes of them and the installed version. AppUpdateConfig::refresh fetches the
 * rules and the upgrader's initialize fetches the release, so a test serves first and then runs
 * both. Showing an update and blocking the installed version are separate answers, and alerts or
 * ignored versions kept in the preferences affect the showing.
 */
#include <gtest/gtest.h>

#include "app_release_backend_fixture.h"
#include "platform/preferences/preferences_store.h"
#include "services/app_update/controlled_upgrader.h"

// The update rules from remote configuration and the upgrader's decision over them, with
// the newest release answered by dovra-backend.
namespace {

using UpdateRulesTest = AppReleaseBackendTest;

QJsonObject release(const char* version) {
    return {{"version", version}, {"release_page", "https://dovra.app/download"}};
}

QJsonObject rules(const char* minimum, const char* prompt) {
    return {{"minimum_app_version", minimum}, {"prompt_for_version", prompt}};
}

TEST_F(UpdateRulesTest, DecidesFromTheInstalledTheNewestAndTheRulesVersions) {
    struct Case {
        const char* installed;
        const char* latest;
        const char* minimum;
        const char* prompt;
        bool shown;
        bool blocked;
    };
    // In the second case the prompt version 1.0.0 asks for nothing, but 1.4.2 is below the minimum
    // 1.4.3, so the update is both shown and blocking. "1.4" equals "1.4.0", as a missing part
    // counts as zero. The prompt version "beta" cannot be read and asks for nothing, and an empty
    // installed version is neither prompted nor blocked.
    for (const Case& c : {Case{"1.4.2", "1.5.0", "1.0.0", "1.5.0", true, false},
                          Case{"1.4.2", "1.5.0", "1.4.3", "1.0.0", true, true},
                          Case{"1.4", "1.5.0", "1.0.0", "1.4.0", false, false},    // equal to the prompt version
                          Case{"1.5.0", "1.5.0", "2.0.0", "2.0.0", false, true},   // nothing newer to update to
                          Case{"1.4.2", "1.5.0", "1.0.0", "1.4.0", false, false},  // newer out, but not asked for
                          Case{"1.4.2", "1.5.x", "1.4.3", "1.5.0", false, true},   // an unreadable newest version
                          Case{"1.4.2", "1.5.0", "1.0.0", "beta", false, false},
                          Case{"", "1.5.0", "1.4.3", "1.5.0", false, false}}) {
        serveRelease(release(c.latest));
        serveRules(rules(c.minimum, c.prompt));
        runTask(AppUpdateConfig::refresh());
        // A new upgrader for each case, so no release from the case before is carried over.
        ControlledUpgrader upgrader({QString::fromLatin1(c.installed), releaseEndpoint()});
        runTask(upgrader.initialize());
        EXPECT_EQ(upgrader.shouldDisplayUpgrade(), c.shown) << c.installed << " / " << c.latest << " / " << c.minimum
                                                             << " / " << c.prompt;
        EXPECT_EQ(upgrader.blocked(), c.blocked) << c.installed << " below " << c.minimum;
    }
}

TEST_F(UpdateRulesTest, AnAlertWaitsADayAndAnIgnoredVersionWaitsForeverUnlessBlocked) {
    serveRelease(release("1.5.0"));
    serveRules(rules("1.0.0", "1.5.0"));
    runTask(AppUpdateConfig::refresh());
    ControlledUpgrader upgrader({"1.4.2", releaseEndpoint(), AppUpgrader::kDefaultAlertPeriodMs});
    runTask(upgrader.initialize());
    // Stores the alerted version and starts the waiting period, which ends exactly when the full
    // period has passed, not a millisecond earlier.
    upgrader.recordAlert();
    EXPECT_EQ(PreferencesStore::instance().getString(AppUpgrader::kLastAlertVersionKey), "1.5.0");
    clock->advanceMs(AppUpgrader::kDefaultAlertPeriodMs - 1);
    EXPECT_FALSE(upgrader.shouldDisplayUpgrade());
    clock->advanceMs(1);
    EXPECT_TRUE(upgrader.shouldDisplayUpgrade());

    // The waiting period is already over here, so only the ignored version can hide the update.
    PreferencesStore::instance().setString(AppUpgrader::kIgnoredVersionKey, "1.5.0");
    EXPECT_FALSE(upgrader.shouldDisplayUpgrade());
    serveRules(rules("1.4.3", "1.5.0"));
    // The upgrader is not initialised again: it consults the current rules at each question, so
    // the raised minimum works at once.
    runTask(AppUpdateConfig::refresh());
    EXPECT_TRUE(upgrader.shouldDisplayUpgrade()) << "a blocked version is shown whatever was ignored or alerted";
}

TEST_F(UpdateRulesTest, WithoutTheNewestReleaseNothingIsKnownAndNothingShown) {
    // Both rules ask for 9.0.0, so a missing newer release is what keeps the update hidden.
    serveRules(rules("9.0.0", "9.0.0"));
    runTask(AppUpdateConfig::refresh());
    {
        // No operator's file: the backend answers this build's version.
        ControlledUpgrader upgrader({QStringLiteral(DOVRA_VERSION), releaseEndpoint()});
        runTask(upgrader.initialize());
        EXPECT_EQ(upgrader.latestVersion(), QStringLiteral(DOVRA_VERSION));
        EXPECT_FALSE(upgrader.shouldDisplayUpgrade());
    }
    // An answer with an empty version counts as a failed lookup, just like a backend that cannot
    // be reached.
    serveRelease({{"version", ""}});
    ControlledUpgrader empty({"1.4.2", releaseEndpoint()});
    EXPECT_THROW(runTask(empty.initialize()), std::runtime_error);
    backend.stop();
    ControlledUpgrader unreachable({"1.4.2", releaseEndpoint()});
    EXPECT_THROW(runTask(unreachable.initialize()), std::runtime_error);
    // After a failed initialize the upgraders can still be asked, and they answer with nothing
    // known.
    for (const ControlledUpgrader* upgrader : {&empty, &unreachable}) {
        EXPECT_EQ(upgrader->latestVersion(), std::nullopt);
        EXPECT_EQ(upgrader->_getCurrentVersion(), std::nullopt) << "the installed one counts only beside the newest";
        EXPECT_FALSE(upgrader->shouldDisplayUpgrade());
    }
}

TEST_F(UpdateRulesTest, ReleaseNotesInTheLanguageElseEnglishElseNone) {
    struct Case {
        QJsonValue notes;
        const char* language;
        const char* shown;
    };
    const QJsonObject both{{"en", "Faster sync"}, {"zh_Hans", "同步更快"}};
    // The notes arrive as JSON text. A value that is not a string, such as the 3 for "fr", is
    // passed over in favour of English; without English, or with text that does not parse, the
    // result is empty.
    for (const Case& c : {Case{QString::fromUtf8(QJsonDocument(both).toJson()), "zh_Hans", "同步更快"},
                          Case{QString::fromUtf8(QJsonDocument(both).toJson()), "fr", "Faster sync"},
                          Case{QStringLiteral(R"({"fr": 3, "en": "Faster sync"})"), "fr", "Faster sync"},
                          Case{QStringLiteral(R"({"vi": "Nhanh hơn"})"), "fr", ""},
                          Case{QStringLiteral("not json"), "en", ""},
                          Case{QStringLiteral("{}"), "en", ""}}) {
        QJsonObject values = rules("1.0.0", "1.0.0");
        values.insert("release_notes", c.notes);
        serveRules(values);
        runTask(AppUpdateConfig::refresh());
        EXPECT_EQ(AppUpdateConfig::getReleaseNotes(QString::fromLatin1(c.language)), QString::fromUtf8(c.shown))
            << c.notes.toString().toStdString() << " in " << c.language;
    }
    // Drops the bound configuration, after which both versions answer with 1.0.0.
    AppUpdateConfig::reset();
    EXPECT_EQ(AppUpdateConfig::getReleaseNotes("zh_Hans"), QString()) << "unbound: no notes";
    EXPECT_EQ(AppUpdateConfig::minimumAppVersion(), "1.0.0");
    EXPECT_EQ(AppUpdateConfig::promptForVersion(), "1.0.0");
}

}  // namespace
