/*
 * Checks that the wallet and challenge invitation links are built from the web host in the
 * installed build settings and one query value, the id.
 */
#include <QUrl>
#include <QUrlQuery>
#include <gtest/gtest.h>

#include "platform/build_settings/build_settings.h"
#include "services/invite_links/invite_links.h"

// Invitation links name the invitation by its id on the build's web host.
namespace {

class InviteLinksTest : public ::testing::Test {
protected:
    // The settings are process-wide, so the defaults go back in for later tests.
    void TearDown() override { BuildSettings::install(BuildSettings{}); }
    static void useWebHost(const QString& host) {
        BuildSettings settings;
        settings.webHost = host;
        BuildSettings::install(settings);
    }
};

TEST_F(InviteLinksTest, LinksCarryOnlyTheIdOnTheWebHost) {
    useWebHost("dovra.app");
    const QString uuid = "0f8fad5b-d9cb-469f-a165-70867728950e";
    EXPECT_EQ(InviteLinks::wallet(uuid), "https://dovra.app/walletInvitation?inviteId=" + uuid);
    EXPECT_EQ(InviteLinks::challenge("42"), "https://dovra.app/challengeInvitation?challengeId=42");

    // An id that is not a uuid stays one query value.
    const QUrl odd(InviteLinks::wallet("a b&c=d#e"));
    // Unescaped, the # would start a fragment and the & would open a second query item.
    EXPECT_TRUE(odd.fragment().isEmpty());
    EXPECT_EQ(QUrlQuery(odd).queryItems(QUrl::FullyDecoded),
              (QList<QPair<QString, QString>>{{"inviteId", "a b&c=d#e"}}));

    // A second host shows that it is read when the link is built.
    useWebHost("invite.example.org");
    EXPECT_EQ(InviteLinks::wallet(uuid), "https://invite.example.org/walletInvitation?inviteId=" + uuid);
    EXPECT_EQ(InviteLinks::challenge("42"), "https://invite.example.org/challengeInvitation?challengeId=42");
}

}  // namespace
