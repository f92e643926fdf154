/*
 * Checks which links the app accepts, which location each one opens, and how a second launch
 * passes its links to the instance already running. Link checks are plain calls to
 * deepLinkLocation, including links made by AttributionInviteLink and a base address changed
 * through the build settings. The single-instance tests go from two objects in one process up to
 * two real launches of the app binary. In these, the receiving side answers from its event loop,
 * so the sender must not block the thread that loop runs on.
 */
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <atomic>
#include <thread>
#include <gtest/gtest.h>

#include "event_loop.h"
#include "platform/build_settings/build_settings.h"
#include "platform/deep_links/attribution_invite_link.h"
#include "platform/deep_links/deep_link_location.h"
#include "platform/deep_links/single_instance.h"

namespace {

// Accepted links come out as a path with its query, and everything else must give no value at all.
// Most refused cases differ from an accepted one in a single part, such as the scheme, host, port,
// user or fragment.
TEST(DeepLinkLocationTest, TakesOnlyTheAppsOwnLinks) {
    struct Case {
        const char* link;
        const char* location;  // nullptr: not a link the app opens
    };
    // Scheme and host match in any letter case. The widget link opens the start page, but only
    // without a path. An invite link is rewritten: its id moves into inviteId and other parameters
    // are dropped, so extra=1 does not reach the location.
    const Case cases[] = {
        {"dovramoneytracker://open.dovra.app/addTransactionChatMode?walletId=7", "/addTransactionChatMode?walletId=7"},
        {"dovramoneytracker://OPEN.dovra.app/budget", "/budget"},
        {"dovramoneytracker://open.dovra.app/dovra-island", "/dovra-island"},
        {"dovramoneytracker://widget", "/"},
        {"https://dovra.app/walletInvitation?inviteId=a%20b", "/walletInvitation?inviteId=a%20b"},
        {"https://dovra.app/challengeInvitation?challengeId=42", "/challengeInvitation?challengeId=42"},
        {"https://dovra.app/budget", nullptr},                      // the web host opens invitations only
        {"http://dovra.app/walletInvitation?inviteId=1", nullptr},  // not a secure link
        {"https://evil.example/walletInvitation?inviteId=1", nullptr},
        {"dovramoneytracker://elsewhere.example/budget", nullptr},
        {"dovramoneytracker://user@open.dovra.app/budget", nullptr},
        {"dovramoneytracker://widget/budget", nullptr},
        {"not a link", nullptr},
        // Attribution invite links: the invitation id alone goes on, a plain token only.
        {"HTTPS://Dovra.App/invite?deep_link_value=invite&deep_link_sub1=abc_1", "/walletInvitation?inviteId=abc_1"},
        {"https://dovra.app/invite?deep_link_sub1=abc&deep_link_value=invite&extra=1", "/walletInvitation?inviteId=abc"},
        {"https://dovra.app/invite?deep_link_value=invite&deep_link_sub1=a%2Fb", nullptr},     // a path inside
        {"https://dovra.app/invite?deep_link_value=invite&deep_link_sub1=a%26x%3D1", nullptr}, // a query inside
        {"https://dovra.app/invite?deep_link_value=invite&deep_link_sub1=..", nullptr},
        {"https://dovra.app/invite?deep_link_value=invite&deep_link_sub1=", nullptr},
        {"https://dovra.app/invite?deep_link_value=invite&deep_link_sub1=a&deep_link_sub1=b", nullptr},
        {"https://dovra.app/invite?deep_link_value=budget&deep_link_sub1=abc", nullptr},
        {"https://dovra.app/invite?deep_link_sub1=abc", nullptr},
        {"https://dovra.app/invite/x?deep_link_value=invite&deep_link_sub1=abc", nullptr},
        {"https://dovra.app/invite?deep_link_value=invite&deep_link_sub1=abc#x", nullptr},
        {"http://dovra.app/invite?deep_link_value=invite&deep_link_sub1=abc", nullptr},
        {"https://dovra.app:8443/invite?deep_link_value=invite&deep_link_sub1=abc", nullptr},
        {"https://eve@dovra.app/invite?deep_link_value=invite&deep_link_sub1=abc", nullptr},
        {"https://evil.example/invite?deep_link_value=invite&deep_link_sub1=abc", nullptr},
    };
    for (const Case& c : cases) {
        // Names the link in a failure message, since all cases share the same checks.
        SCOPED_TRACE(c.link);
        const auto location = deepLinkLocation(QString::fromLatin1(c.link));
        if (c.location)
            EXPECT_EQ(location, QString::fromLatin1(c.location));
        else
            EXPECT_FALSE(location.has_value());
    }
}

// The link the app hands out opens its invitation.
TEST(DeepLinkLocationTest, AnAttributionInviteLinkOpensItsInvitation) {
    const QString uuid = "0f8fad5b-d9cb-469f-a165-70867728950e";
    const QString made = AttributionInviteLink::forInvite(uuid);
    EXPECT_EQ(made, "https://dovra.app/invite?deep_link_value=invite&af_force_deeplink=true&deep_link_sub1=" + uuid);
    // The generated link carries af_force_deeplink as well, and that extra parameter must neither
    // block the link nor appear in the location.
    EXPECT_EQ(deepLinkLocation(made), "/walletInvitation?inviteId=" + uuid);

    // An id of 65 letters is refused although each character is allowed, while the 36 characters
    // of the uuid above pass.
    EXPECT_FALSE(deepLinkLocation("https://dovra.app/invite?deep_link_value=invite&deep_link_sub1=" + QString(65, 'a')));
}

// The base is a build setting; a link on another base is not one of the app's.
TEST(DeepLinkLocationTest, TheAttributionBaseIsABuildSetting) {
    BuildSettings settings;
    settings.attributionInviteLinkBase = "https://go.example.net/Ab12";
    // The settings are shared by the whole process, so the last line of this test restores the
    // defaults for the tests that follow.
    BuildSettings::install(settings);
    const QString made = AttributionInviteLink::forInvite("abc");
    EXPECT_EQ(made, "https://go.example.net/Ab12?deep_link_value=invite&af_force_deeplink=true&deep_link_sub1=abc");
    EXPECT_EQ(deepLinkLocation(made), "/walletInvitation?inviteId=abc");
    // Ab12 and ab12 count as different paths, whereas the letter case of a host makes no
    // difference in the table above.
    EXPECT_FALSE(deepLinkLocation("https://go.example.net/ab12?deep_link_value=invite&deep_link_sub1=abc"))
        << "the path is compared as it is";
    // The default base is replaced, not added to, so a link that opens under the default settings
    // is refused here.
    EXPECT_FALSE(deepLinkLocation("https://dovra.app/invite?deep_link_value=invite&deep_link_sub1=abc"));
    BuildSettings::install(BuildSettings{});
}

TEST(SingleInstanceTest, SecondInstanceHandsItsLinksToTheFirst) {
    // The process id keeps test runs that happen at the same time from finding each other's
    // instance.
    const QString name = QStringLiteral("dovra-test-%1").arg(QCoreApplication::applicationPid());
    SingleInstance first(name);
    SingleInstance second(name);
    EXPECT_FALSE(second.handOverToRunningInstance({"x"}, 200));  // nobody is listening yet
    ASSERT_TRUE(first.listen());
    EXPECT_FALSE(second.listen());  // the first one holds the name

    QStringList received;
    QObject::connect(&first, &SingleInstance::linkReceived, [&](const QString& link) { received.append(link); });
    // The hand-over waits for the first instance, which answers on this thread's
    // event loop: the second one runs on a thread of its own.
    std::atomic<bool> handed = false;
    // The sender gets its own SingleInstance, created on the thread that uses it, as a Qt object
    // belongs to the thread it was made on.
    std::thread client([&] {
        SingleInstance other(name);
        handed = other.handOverToRunningInstance({"dovramoneytracker://widget", "https://dovra.app/x"});
    });
    // This wait keeps the event loop turning so the first instance can answer. Joining the thread
    // first would leave both sides waiting for each other.
    EXPECT_TRUE(waitUntil([&] { return received.size() == 2; }, 10000));
    // Joined before handed is read, because the links may arrive before the sender has stored its
    // result.
    client.join();
    EXPECT_TRUE(handed);
    EXPECT_EQ(received, (QStringList{"dovramoneytracker://widget", "https://dovra.app/x"}));
}

// A running app (first launch) opens the link that a second launch was given.
TEST(SingleInstanceTest, SecondLaunchOfTheAppOpensItsLinkInTheFirst) {
    QTemporaryDir dataRoot;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Both launches get this same environment, so they work on one temporary data root and leave
    // the user's own data alone.
    env.insert("DOVRA_DATA_ROOT", dataRoot.path());
    QProcess first;
    first.setProcessEnvironment(env);
    // Puts both output streams into one, so the router's lines are found whichever stream they are
    // written to.
    first.setProcessChannelMode(QProcess::MergedChannels);
    first.start(DOVRA_APP_BINARY, {"--offscreen"});
    QByteArray output;
    const auto outputHas = [&](const char* text) {
        // readAll hands out each byte once, so the output is collected. A line that arrives in two
        // pieces is still found, and earlier lines stay available to later checks.
        output += first.readAll();
        return output.contains(text);
    };
    // The line break in the text makes sure the start page itself is meant and not a longer path.
    // Only then is the second launch made, when the first is known to be up.
    ASSERT_TRUE(waitUntil([&] { return outputHas("[router] going to /\n"); }, 60000)) << output.toStdString();

    QProcess second;
    second.setProcessEnvironment(env);
    second.start(DOVRA_APP_BINARY, {"--offscreen", "dovramoneytracker://open.dovra.app/walletInvitation?inviteId=abc"});
    // The second launch must end by itself with code 0 after passing its link on, rather than stay
    // open as another app. Blocking here is harmless, as the first app runs in a process of its
    // own.
    ASSERT_TRUE(second.waitForFinished(30000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(waitUntil([&] { return outputHas("[router] going to /walletInvitation"); }, 30000)) << output.toStdString();
    EXPECT_FALSE(output.contains("inviteId"));  // the query stays out of the log

    first.terminate();
    // Asks the app to close first and ends it by force after ten seconds, so no process outlives
    // the test.
    if (!first.waitForFinished(10000)) first.kill();
}

}  // namespace
