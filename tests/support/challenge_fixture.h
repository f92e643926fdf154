#pragma once

#include <QJsonArray>

#include "backend/supabase/database/supa_serialize.h"
#include "pinned_day_fixture.h"
#include "repositories/goal_repository.h"

// Challenges on a real dovra-backend on a pinned moment (Sunday 10 January 2027,
// noon): the signed-in user ("Alexandra") makes challenges through the repository,
// other users sign up and join over HTTP; helpers read the user's view rows and
// count what the backend holds.
class ChallengePageTest : public PinnedDayPageTest {
protected:
    void SetUp() override {
        PinnedDayPageTest::SetUp();
        if (IsSkipped()) return;
        http->insert("profile", {{"id", userId}, {"name", "Alexandra"}}, user());
    }
    QDateTime pinnedMoment() const override { return QDateTime(QDate(2027, 1, 10), QTime(12, 0)); }

    GoalRepository& challenges() { return repos().goals(); }

    // A challenge of the signed-in user, alone in it.
    QString ownChallenge(const QString& title, double amount = 500, const QDate& end = QDate(2027, 3, 5)) {
        QJsonObject columns{{"title", title},
                            {"achieve_amount", amount},
                            {"achieve_date", supaSerialize(QDateTime(end, QTime(0, 0)))},
                            {"currency_code", "EUR"},
                            {"currency_symbol", "€"}};
        return runTask(challenges().createChallenge(columns));
    }
    // Another user with a name, who joins the challenge when one is given.
    TestUser member(const QString& name, const QString& challengeId = {}) {
        const TestUser other = http->signUp(email(name.toLower()));
        http->insert("profile", {{"id", other.id}, {"name", name}}, other);
        if (!challengeId.isEmpty()) join(other, challengeId);
        return other;
    }
    void join(const TestUser& other, const QString& challengeId) {
        const HttpResult joined = http->post("/rest/v1/rpc/join_challenge", {{"p_challenge_id", challengeId}}, other.token);
        EXPECT_EQ(joined.status, 200) << joined.body.constData();
    }
    // A challenge another user made, which the signed-in user joined.
    QString joinedChallenge(const TestUser& creator, const QString& title) {
        const QString id =
            http->insert("challenge", {{"user_id", creator.id}, {"type", "savings"}, {"title", title},
                                       {"achieve_amount", 300}, {"achieve_date", "2027-02-01T00:00:00.000"},
                                       {"currency_code", "USD"}, {"currency_symbol", "$"}}, creator)
                .value("id")
                .toString();
        const qint64 savings =
            http->insert("savings", {{"user_id", creator.id}, {"type", "challenge"}}, creator).value("id").toInteger();
        http->insert("challenge_members", {{"challenge_id", id}, {"user_id", creator.id}, {"savings_id", savings}}, creator);
        runTask(challenges().joinChallenge(id));
        return id;
    }
    // The signed-in user's row of the challenge, as the list hands it to a page.
    QVariantMap rowOf(const QString& challengeId) {
        const QJsonArray rows =
            backendRows("challenge_members_savings_view?challenge_id=eq." + challengeId + "&user_id=eq." + userId);
        EXPECT_EQ(rows.size(), 1);
        return rows.first().toObject().toVariantMap();
    }
    QJsonObject challengeRow(const QString& id) { return backendRows("challenge?id=eq." + id).first().toObject(); }

    // For a test in the app's window: a set-up profile with the assistant's language and
    // the reminder sheet asked before, so the home page below asks nothing, neither over
    // the pages nor, left waiting in the process's presenters, over a later test's window.
    void quietHomePage() {
        const HttpResult setUp = http->patch("/rest/v1/profile?id=eq." + userId,
                                             {{"initial_setup", true}, {"dovra_language", "English"}}, user().token);
        EXPECT_EQ(setUp.status / 100, 2) << setUp.body.constData();
        FFAppState::instance().setAskedNotification(true);
        notifier.stopShowingSplashImage();
    }

    // English and Korean screenshots of what is shown, the Korean ones dark.
    void screenshotsInTwoLanguages(const QString& name, const std::function<void()>& show) {
        PinnedDayPageTest::screenshotsInTwoLanguages(QStringLiteral("challenges"), name, show, QStringLiteral("ko"));
    }
};
