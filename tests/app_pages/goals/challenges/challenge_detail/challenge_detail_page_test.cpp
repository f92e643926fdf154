/*
 * Opens the challenge detail page for one challenge row and checks what it makes of two reads: the
 * members with their totals, and the user's own records. Tests write challenges, members and
 * savings over HTTP, fetch the row with rowOf() and hand it to open(), which waits until the reads
 * have ended. The state keeps one stage for the page and a second for the records, so either can
 * fail without the other. The last test loads the whole app window instead and sends it real keys
 * and mouse buttons.
 */
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QtTest/QTest>

#include "app_pages/goals/challenges/challenge_detail/challenge_detail_widget_state.h"
#include "challenge_fixture.h"
#include "app_pages/goals/challenges/challenge_invite_link/challenge_invite_link_widget_state.h"
#include "kivo/presenter/dialog_request.h"
#include "app_pages/goals/challenges/challenge_invite_message.h"
#include "platform/clipboard/clipboard.h"
#include "services/invite_links/invite_links.h"

// The challenge detail page against dovra-backend: the podium and ranking rules, the
// viewer's own records by day, the ended notice, a failed read and its retry, a row
// that cannot be shown, and the invite sheet.
namespace {

const QString kDetailUrl =
    QStringLiteral("qrc:/qt/qml/Dovra/app_pages/goals/challenges/challenge_detail/ChallengeDetailWidget.qml");

class ChallengeDetailTest : public ChallengePageTest {
protected:
    // The list route is pushed first so that the detail page has a page under it, as it does in
    // the app. A row the page refuses to show reaches neither of the stages awaited here, so a
    // test for such a row has to load the page itself. Returns null when loading failed.
    ChallengeDetailWidgetState* open(const QVariantMap& row) {
        router->pushNamed(QStringLiteral("Challenge"));
        router->pushNamed(QStringLiteral("ChallengeDetail"));
        auto* s = openPage<ChallengeDetailWidgetState>(kDetailUrl, {{"challenge", row}});
        // Settled: the members failed, or they and the records came (or failed).
        EXPECT_TRUE(s && waitUntil([&] {
            const auto stage = s->stage();
            return stage == ChallengeDetailWidgetState::Stage::Failed ||
                   (stage == ChallengeDetailWidgetState::Stage::Content &&
                    s->recordsStage() != ChallengeDetailWidgetState::Stage::Loading);
        }));
        return s;
    }
    // A saving of another member into their challenge savings row, over HTTP.
    void saves(const TestUser& who, const QString& challengeId, double amount) {
        // The savings row is found through the membership, so the person must have joined the
        // challenge before this is called.
        const qint64 savings = backendRows("challenge_members?challenge_id=eq." + challengeId + "&user_id=eq." + who.id)
                                   .first()["savings_id"].toInteger();
        // Sent as that member and not as the signed-in user, so the amount counts towards their
        // total.
        http->insert("input", {{"amount", amount}, {"type", "Challenge"}, {"user_id", who.id}, {"savings_id", savings},
                               {"challenge_id", challengeId}}, who);
    }
    // Writes a record of the signed-in user into the savings row named by the challenge row. The
    // leg is the id of the wallet's side of a transfer, and 0 means the money came from no wallet.
    void ownRecord(const QVariantMap& row, const QString& item, double amount, const QString& date, qint64 leg = 0) {
        QJsonObject record{{"item", item}, {"amount", amount}, {"date", date}, {"type", "Challenge"}, {"user_id", userId},
                           {"savings_id", row.value("savings_id").toLongLong()}, {"challenge_id", row.value("challenge_id").toString()}};
        // Without a wallet side the field is left out, since a 0 would be sent as a link to a row.
        if (leg) record.insert("linking_transfer_id", leg);
        http->insert("input", record, user());
    }
    // Takes one value from each row, in row order and as text, so a number 2 compares as "2". A
    // row without the key gives an empty string, which keeps the positions aligned.
    static QStringList column(const QVariantList& rows, const char* key) {
        QStringList values;
        for (const QVariant& r : rows) values << r.toMap().value(QLatin1String(key)).toString();
        return values;
    }
    void shots(const QString& name) {
        PinnedDayPageTest::screenshotsInTwoLanguages(QStringLiteral("challenges"), name, [] {}, QStringLiteral("zh_Hant"));
    }
};

TEST_F(ChallengeDetailTest, OneMemberLeavesSecondAndThirdEmptyAndNoRanking) {
    // A goal of 0 is the edge case here: a percentage of it would mean dividing by zero.
    const QString id = ownChallenge("Trip", 0);
    ChallengeDetailWidgetState* s = open(rowOf(id));
    ASSERT_TRUE(s);
    ASSERT_EQ(s->stage(), ChallengeDetailWidgetState::Stage::Content);
    const QVariantList podium = s->podium();
    // The podium has three entries even with one member, in the order they stand on screen, so the
    // winner is at index 1.
    EXPECT_EQ(column(podium, "place"), (QStringList{"2", "1", "3"})) << "second, first, third";
    EXPECT_EQ(column(podium, "name"), (QStringList{"-", "Alexandra", "-"}));
    EXPECT_EQ(column(podium, "totalText"), (QStringList{"-", "€0", "-"}));
    // Two different characters: the empty places show a hyphen, while the first place shows an en
    // dash for a percentage that does not exist.
    EXPECT_EQ(column(podium, "progressText"), (QStringList{"-", "–", "-"})) << "a goal of 0 has no percentage";
    // The ranking starts at the fourth place, so it stays empty up to three members.
    EXPECT_TRUE(s->ranking().isEmpty());
    EXPECT_EQ(s->countText(), "0 entries");
    EXPECT_TRUE(page->findShown("historyEmpty"));
    shots("detail_one_member");
}

TEST_F(ChallengeDetailTest, FiveMembersRankByPositionBelowThePodium) {
    const QString id = ownChallenge("Trip", 100);
    // With the user's 60 below, the totals are Bob 150, Alexandra 60, Cleo 40, Dan 40 and Eve 0,
    // against a goal of 100.
    const QList<std::pair<QString, double>> others{{"Bob", 150}, {"Cleo", 40}, {"Dan", 40}, {"Eve", 0}};
    for (const auto& [name, amount] : others) {
        const TestUser other = member(name, id);
        // Eve gets no saving at all, not a saving of 0, which shows that a member without records
        // is still ranked.
        if (amount > 0) saves(other, id, amount);
    }
    ownRecord(rowOf(id), "Start", 60, "2027-01-09T10:00:00");
    ChallengeDetailWidgetState* s = open(rowOf(id));
    ASSERT_TRUE(s);
    const QVariantList podium = s->podium();
    const QStringList names = column(podium, "name");
    EXPECT_EQ(names.mid(0, 2), (QStringList{"Alexandra", "Bob"})) << "second, first";
    // Cleo and Dan both have 40, so either may be third. The test accepts both and leaves the tie
    // open.
    EXPECT_TRUE(names.value(2) == "Cleo" || names.value(2) == "Dan") << "equal totals in the backend's order";
    EXPECT_EQ(column(podium, "progressText").value(1), "150%") << "not capped";
    EXPECT_EQ(column(podium, "progressText").value(0), "60%");
    const QVariantList ranking = s->ranking();
    // Five members less three on the podium. The ranks go by position, so whoever loses the tie is
    // fourth and does not share the third place.
    ASSERT_EQ(ranking.size(), 2);
    EXPECT_EQ(column(ranking, "rank"), (QStringList{"4", "5"}));
    EXPECT_EQ(column(ranking, "name").value(1), "Eve");
    EXPECT_EQ(column(ranking, "totalText").value(1), "€0");
    // Counts the user's own records; the three savings of Bob, Cleo and Dan are not in it.
    EXPECT_EQ(s->countText(), "1 entry");
    shots("detail_five_members");
}

TEST_F(ChallengeDetailTest, RecordsComeByDayWithTheirWalletLineAndOpenTheEditPage) {
    const QString id = ownChallenge("Trip", 500);
    const QVariantMap row = rowOf(id);
    // The wallet's side of the transfer. It is written first because the record below needs its id
    // to link to it.
    const qint64 leg = http->insert("input", {{"item", "Trip"}, {"amount", 30}, {"type", "Challenge"}, {"user_id", userId},
                                              {"wallet_id", wallet}, {"linking_savings_id", row.value("savings_id").toLongLong()},
                                              {"challenge_id", id}}, user())
                           .value("id").toInteger();
    ownRecord(row, "From wallet", 30, "2027-01-10T09:00:00", leg);
    ownRecord(row, "Cash", 20, "2027-01-10T08:00:00");
    ownRecord(row, "Nothing", 0, "2027-01-08T08:00:00");
    ChallengeDetailWidgetState* s = open(row);
    ASSERT_TRUE(s);
    const QVariantList records = s->records();
    // Four rows were written, but the wallet's side is not a record of its own here.
    ASSERT_EQ(records.size(), 3);
    // Newest first: the 10th at 09:00, the 10th at 08:00, then the 8th.
    EXPECT_EQ(column(records, "item"), (QStringList{"From wallet", "Cash", "Nothing"}));
    // The wallet's name is reached through the linked row, so the two records without a link have
    // no such line.
    EXPECT_EQ(column(records, "transferText"), (QStringList{"Transferred from Main", "", ""}));
    EXPECT_EQ(column(records, "dayHeading").value(0), "Jan 10, 2027") << "no weekday";
    EXPECT_EQ(column(records, "amountText"), (QStringList{"€30", "€20", "€0"})) << "the challenge's symbol";
    EXPECT_FALSE(column(records, "dayHeading").value(0).isEmpty());
    // The heading belongs to the first record of a day. Cash is the second of January 10 and has
    // none, and the next day shown starts a new one.
    EXPECT_TRUE(column(records, "dayHeading").value(1).isEmpty()) << "same day, one heading";
    EXPECT_FALSE(column(records, "dayHeading").value(2).isEmpty());
    EXPECT_TRUE(records.value(2).toMap().value("zero").toBool()) << "no caret at 0";
    EXPECT_EQ(s->countText(), "3 entries");

    // The wallets load separately from the records, and openRecord() passes them on to the edit
    // page. Opened too early, it could be handed an empty list.
    ASSERT_TRUE(waitUntil([&] { return s->walletsLoaded(); }));
    // Taken before leaving, so the read after the pop can be told from the first one.
    const int queries = s->memberQueries();
    s->openRecord(0);
    EXPECT_EQ(router->top()->routeName(), "EditChallengeRecord");
    EXPECT_EQ(router->top()->pageProperties().value("challengeTransaction").toMap().value("item"), "From wallet");
    EXPECT_FALSE(router->top()->pageProperties().value("availableWallet").toList().isEmpty());
    router->pop();
    EXPECT_TRUE(waitUntil([&] { return s->memberQueries() == queries + 1; })) << "read again on return";
    shots("detail_records");
}

TEST_F(ChallengeDetailTest, AnEndedChallengeRefusesNewRecordsWithTheNotice) {
    // The end date lies before the day the tests run on, which is what makes ended() true.
    const QString id = ownChallenge("Over", 100, QDate(2027, 1, 9));
    ChallengeDetailWidgetState* s = open(rowOf(id));
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->ended());
    EXPECT_TRUE(page->findShown("endedBanner"));
    shots("detail_ended");
    const int depth = router->stack().size();
    // The task stays unfinished while its notice is open, so it is started here, the notice is
    // closed, and then it is run to its end. Running it through at once would wait for a dialog
    // that nobody closes.
    auto adding = s->runAddRecord();
    ASSERT_TRUE(waitUntil([] { return AppPresenter::instance().currentDialog() != nullptr; }));
    DialogRequest* notice = AppPresenter::instance().currentDialog();
    EXPECT_EQ(notice->title(), "Challenge ended");
    EXPECT_EQ(notice->message(), "You won't be able to transfer into this challenge after the challenge end.");
    notice->dismiss();
    runTask(std::move(adding));
    EXPECT_EQ(router->stack().size(), depth) << "nothing opened";

    // Before the end the add page opens.
    const QString running = ownChallenge("Running", 100);
    s = open(rowOf(running));
    ASSERT_TRUE(s);
    // No notice stands in the way this time, so the task can be run straight through.
    runTask(s->runAddRecord());
    EXPECT_EQ(router->top()->routeName(), "AddChallengeRecord");
}

TEST_F(ChallengeDetailTest, AFailedReadShowsTheErrorAndRetryReadsAgain) {
    const QString id = ownChallenge("Trip", 100);
    const QVariantMap row = rowOf(id);
    // Fails one read of the members. The fault is used up by then, so the reload below succeeds.
    injectFault({{"path", "/rest/v1/challenge_members_savings_view"}, {"method", "GET"}, {"status", 500}, {"times", 1}});
    ChallengeDetailWidgetState* s = open(row);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->stage(), ChallengeDetailWidgetState::Stage::Failed);
    EXPECT_TRUE(page->findShown("detailRetry"));
    runTask(s->runReload());
    EXPECT_EQ(s->stage(), ChallengeDetailWidgetState::Stage::Content);

    // Aimed at the records' view alone: the members are read again without trouble and the podium
    // stays, while the records get their own failure and their own retry.
    injectFault({{"path", "/rest/v1/input_challenge_view"}, {"method", "GET"}, {"status", 500}, {"times", 1}});
    runTask(s->runReload());
    EXPECT_EQ(s->stage(), ChallengeDetailWidgetState::Stage::Content) << "the members stay";
    EXPECT_EQ(s->recordsStage(), ChallengeDetailWidgetState::Stage::Failed);
    EXPECT_TRUE(page->findShown("recordsRetry"));
    runTask(s->runReload());
    EXPECT_EQ(s->recordsStage(), ChallengeDetailWidgetState::Stage::Content);
}

TEST_F(ChallengeDetailTest, ARowWithoutGoalOrEndDateIsNotShown) {
    const QString id = ownChallenge("Trip", 100);
    // Each column is taken out in turn from a fresh row, so one missing value is enough to refuse
    // the row.
    for (const char* column : {"achieve_amount", "achieve_date"}) {
        SCOPED_TRACE(column);
        QVariantMap row = rowOf(id);
        row.remove(QLatin1String(column));
        // Loaded without open(), which would wait for a stage that this row does not reach.
        ChallengeDetailWidgetState* s = openPage<ChallengeDetailWidgetState>(kDetailUrl, {{"challenge", row}});
        ASSERT_TRUE(s);
        // Leaves time for a read that should not happen, so that the count of 0 means something.
        page->settle();
        EXPECT_EQ(s->stage(), ChallengeDetailWidgetState::Stage::Missing);
        EXPECT_EQ(s->memberQueries(), 0) << "nothing read";
        EXPECT_TRUE(page->findShown("detailErrorText"));
        EXPECT_FALSE(page->findShown("detailRetry"));
    }
}

TEST_F(ChallengeDetailTest, TheInviteSheetCopiesTheLinkSharesTheMessageAndCloses) {
    const QString id = ownChallenge("Trip", 100);
    ChallengeDetailWidgetState* s = open(rowOf(id));
    ASSERT_TRUE(s);
    QObject* sheet = page->root()->property("inviteSheet").value<QObject*>();
    ASSERT_TRUE(sheet);
    // The sheet has a state of its own, and the link is ready there before the sheet is opened.
    auto* link = sheet->property("sheetState").value<ChallengeInviteLinkWidgetState*>();
    ASSERT_TRUE(link);
    EXPECT_EQ(link->link(), InviteLinks::challenge(id));
    QMetaObject::invokeMethod(sheet, "open");
    // The sheet has to finish opening before its height is measured.
    page->settle(400);
    const double height = sheet->property("height").toDouble();
    EXPECT_GT(height, 250) << "the whole content shows";
    EXPECT_LE(height, 520);
    EXPECT_TRUE(page->findShown("inviteLinkClose"));
    shots("invite_sheet");
    link->copyLink();
    EXPECT_EQ(Clipboard::instance().text(), InviteLinks::challenge(id)) << "the link alone";
    // Built directly from the formatter, without going through the system's share dialog. The link
    // must stand on the last line by itself.
    const QString message = formatChallengeInviteMessage(link->link(), "zh_Hant");
    EXPECT_TRUE(message.endsWith("\n" + link->link()));
    EXPECT_TRUE(message.startsWith(QStringLiteral("🏆")));
    // A short window: at most 90% of it, and the content scrolls.
    const QSize size = page->window()->size();
    page->window()->resize(size.width(), 200);
    page->settle();
    // 90% of a window 200 high is 180.
    EXPECT_LE(sheet->property("height").toDouble(), 180);
    QQuickItem* scroller = page->findShown("inviteLinkScroller");
    ASSERT_TRUE(scroller);
    // Content taller than its view is what makes the sheet scroll instead of losing its lower
    // part.
    EXPECT_GT(scroller->property("contentHeight").toDouble(), scroller->height());
    // The old size is restored so the closing steps run in a normal window.
    page->window()->resize(size);
    page->settle();

    // Taken just before closing, so the one extra read can be put down to the close.
    const int queries = s->memberQueries();
    QMetaObject::invokeMethod(sheet, "close");
    EXPECT_TRUE(waitUntil([&] { return s->memberQueries() == queries + 1; })) << "read again when the sheet closed";
    EXPECT_EQ(router->top()->routeName(), "ChallengeDetail") << "Close stays on the page";
}

// In the app's window: Escape closes the invite sheet and leaves the page under it; the
// mouse's back button closes the record's delete dialog, the Back key then leaves the
// edit page.
TEST_F(ChallengeDetailTest, BackActionsCloseTheSheetAndTheDialogBeforeThePages) {
    const QString id = ownChallenge("Trip", 100);
    const QVariantMap row = rowOf(id);
    ownRecord(row, "Cash", 20, "2027-01-10T08:00:00");
    quietHomePage();
    page.reset();
    // The window gets the test's own router, so a route pushed here shows up in it.
    QmlTestHelper window;
    ASSERT_TRUE(window.load("qrc:/qt/qml/Dovra/MyApp.qml", {{"router", QVariant::fromValue(router.get())}}))
        << window.errors().toStdString();
    // The rows travel as route parameters here, so they are packed into compact JSON text instead
    // of being handed over as maps.
    const auto json = [](const QVariantMap& map) {
        return QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(map)).toJson(QJsonDocument::Compact));
    };
    // Shown, and no longer sliding in: the stack view takes no taps while it moves.
    const auto settledOn = [&](const char* objectName) {
        return waitUntil([&] {
            return window.findShown(objectName) != nullptr && !window.find("routerStackView")->property("busy").toBool();
        }, 10000);
    };
    router->pushNamed("ChallengeDetail", {{"challenge", json(row)}});
    ASSERT_TRUE(settledOn("historyRow_0"));
    const int depth = router->stack().size();

    window.click(window.findShown("inviteFriendsButton"));
    ASSERT_TRUE(waitUntil([&] { return window.findShown("inviteLinkClose") != nullptr; }));
    window.pressKey(Qt::Key_Escape);
    // Lets the closing animation end; until then the sheet's button could still be found on
    // screen.
    window.settle(400);
    EXPECT_FALSE(window.findShown("inviteLinkClose")) << "the sheet closed";
    EXPECT_EQ(router->stack().size(), depth) << "the page stayed";

    // Read back from the backend, because the edit page needs the stored record with its id and
    // not the few fields that were inserted.
    const QVariantMap record =
        backendRows("input_challenge_view?savings_id=eq." + row.value("savings_id").toString()).first().toObject().toVariantMap();
    router->pushNamed("EditChallengeRecord", {{"challenge", json(row)}, {"challengeTransaction", json(record)}});
    ASSERT_TRUE(settledOn("deleteButton"));
    window.click(window.findShown("deleteButton"));
    ASSERT_TRUE(waitUntil([&] { return window.findShown("deleteRecordConfirm") != nullptr; }));
    // The spot in the window does not matter much: the button pressed is what asks to go back.
    QTest::mouseClick(window.window(), Qt::BackButton, Qt::NoModifier, QPoint(200, 400));
    window.settle(400);
    EXPECT_FALSE(window.findShown("deleteRecordConfirm")) << "the dialog closed";
    EXPECT_EQ(router->top()->routeName(), "EditChallengeRecord") << "the page under it stayed";
    EXPECT_EQ(backendRows("input_challenge_view?savings_id=eq." + row.value("savings_id").toString()).size(), 1)
        << "nothing deleted";

    // With the dialog gone, the same kind of action now reaches the page and pops it.
    window.pressKey(Qt::Key_Back);
    window.settle(400);
    EXPECT_EQ(router->top()->routeName(), "ChallengeDetail");
    window.pressKey(Qt::Key_Escape);
    window.settle(400);
    // Escape closed the sheet earlier; with no sheet open it pops the detail page, one entry less
    // than at the start.
    EXPECT_EQ(router->stack().size(), depth - 1) << "Escape left the detail page";
}

}  // namespace
