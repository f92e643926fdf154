/*
 * Runs the challenge list page against the backend and checks both the values its state object
 * holds and the items found on screen. A test first writes its challenges over HTTP, then calls
 * open(), which pushes the route, loads the page and waits for a stage. After that it acts through
 * the state's own methods and compares cards, dialogs, the router's stack or row counts in the
 * backend. The router, the page and the signed-in user come from the base fixture, so the order of
 * steps within a test matters.
 */
#include <gtest/gtest.h>

#include "app_pages/goals/challenges/challenge/challenge_widget_state.h"
#include "challenge_fixture.h"
#include "switchable_connectivity.h"

// The challenge list against dovra-backend: its cards with the days left, who gets
// the edit button, when it reads the list, the bulk delete that deletes, leaves or
// keeps, and the offline views.
namespace {

const QString kListUrl = QStringLiteral("qrc:/qt/qml/Dovra/app_pages/goals/challenges/challenge/ChallengeWidget.qml");

class ChallengeListTest : public ChallengePageTest {
protected:
    void TearDown() override {
        // The page goes first, while the connectivity service it may be using still exists. The
        // global service is then cleared before the object is freed, so it is not left pointing at
        // freed memory.
        page.reset();
        if (connection) ConnectivityService::install(nullptr);
        connection.reset();
        ChallengePageTest::TearDown();
    }
    // Returns null when the page could not be loaded. If the stage is not reached in time the test
    // is marked failed but the pointer still comes back, because EXPECT does not stop the test.
    // Callers therefore assert the pointer before they use it.
    ChallengeWidgetState* open(ChallengeWidgetState::Stage until = ChallengeWidgetState::Stage::Content) {
        router->pushNamed(QStringLiteral("Challenge"));
        auto* s = openPage<ChallengeWidgetState>(kListUrl);
        EXPECT_TRUE(s && waitUntil([&] { return s->stage() == until; }));
        return s;
    }
    // An id that is not in the list gives an empty map, whose values read as empty text and false.
    // A check for false proves something just when the card is known to be there.
    static QVariantMap cardOf(ChallengeWidgetState* s, const QString& id) {
        for (const QVariant& c : s->cards()) {
            if (c.toMap().value("challengeId").toString() == id) return c.toMap();
        }
        return {};
    }
    static QStringList titles(ChallengeWidgetState* s) {
        QStringList list;
        for (const QVariant& c : s->cards()) list << c.toMap().value("title").toString();
        return list;
    }
    // Runs the action and returns the dialog it brought up, or null when none came in time. No
    // dialog may be open beforehand: the wait would end at once and hand back the old one.
    DialogRequest* dialogAfter(const std::function<void()>& open) {
        open();
        EXPECT_TRUE(waitUntil([] { return AppPresenter::instance().currentDialog() != nullptr; }));
        return AppPresenter::instance().currentDialog();
    }

    // Null unless a test creates it, and TearDown uses that to decide whether there is a service
    // to uninstall.
    std::unique_ptr<SwitchableConnectivity> connection;
};

TEST_F(ChallengeListTest, CardsShowTheDaysLeftOrTheEndAndOnlyTheCreatorMayEdit) {
    const TestUser bob = member("Bob");
    const QString trip = ownChallenge("Trip", 1250.5, QDate(2027, 3, 5));
    member("Christopher", trip);
    const QString over = ownChallenge("Over", 100, QDate(2027, 1, 10));  // ended at midnight
    const QString bobs = joinedChallenge(bob, "Bob's run");
    ChallengeWidgetState* s = open();
    ASSERT_TRUE(s);

    EXPECT_EQ(titles(s), (QStringList{"Bob's run", "Over", "Trip"})) << "the one joined last first";
    const QVariantMap tripCard = cardOf(s, trip);
    // The number is fixed, so the test needs a clock that stands still. March 5 less 53 days is
    // January 11 (5 + 28 + 20), while an end on January 10 already counts as over.
    EXPECT_EQ(tripCard.value("timeText").toString(), "53 days left to end date");
    // Thousands are grouped, and the single decimal is not padded to two.
    EXPECT_EQ(tripCard.value("amountText").toString(), "€1,250.5");
    EXPECT_EQ(tripCard.value("endDateText").toString(), "Mar 5, 2027");
    const QVariantList members = tripCard.value("members").toList();
    ASSERT_EQ(members.size(), 2);
    // The user's name is Alexandra; the card cuts it to five letters and an ellipsis.
    EXPECT_EQ(members.at(0).toMap().value("name").toString(), "Alexa…");
    EXPECT_EQ(members.at(1).toMap().value("initial").toString(), "C");
    EXPECT_TRUE(tripCard.value("canEdit").toBool()) << "the creator, also of a shared challenge";
    EXPECT_EQ(cardOf(s, over).value("timeText").toString(), "Challenge ended!");
    // A missing card would read false as well, but the list of titles above has already shown that
    // Bob's is present.
    EXPECT_FALSE(cardOf(s, bobs).value("canEdit").toBool());
    EXPECT_FALSE(page->findShown("challengeEdit_" + bobs));
    EXPECT_TRUE(page->findShown("challengeEdit_" + trip));
    screenshotsInTwoLanguages("list_cards", [] {});

    // Someone else's challenge opens no edit page.
    const int depth = int(router->stack().size());
    // Called directly, since the card has no edit button to press. An unchanged stack depth shows
    // that the state itself refuses.
    s->editCard(bobs);
    EXPECT_EQ(int(router->stack().size()), depth);
    s->tapCard(bobs);
    EXPECT_EQ(router->top()->routeName(), "ChallengeDetail");
    router->pop();
    s->editCard(trip);
    EXPECT_EQ(router->top()->routeName(), "EditChallenge");
    router->pop();
}

TEST_F(ChallengeListTest, TheListIsReadOnOpenReturnAndPullOnly) {
    ownChallenge("Trip");
    ChallengeWidgetState* s = open();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->queries(), 1);

    // Rebuilds of the page (selection, language, app state) do not read it again.
    const QString trip = s->cards().first().toMap().value("challengeId").toString();
    s->_onLongPress(trip);
    s->_toggleSelectionMode();
    LocalizationsScope::instance().setLocale(FFLocalizations::createLocale("ko"));
    FFAppState::instance().update([] { FFAppState::instance().setAmountText("7"); });
    // Gives a read started by mistake the time to show up in the counter before it is compared.
    page->settle(200);
    EXPECT_EQ(s->queries(), 1);

    // Written while the page is open, so the page learns of it when it reads again after the pop.
    ownChallenge("Second");
    s->addGoal();
    ASSERT_EQ(router->top()->routeName(), "CreateChallenge");
    router->pop();
    ASSERT_TRUE(waitUntil([&] { return s->cards().size() == 2; })) << "read again on return";
    EXPECT_EQ(s->queries(), 2);
    s->reload();  // the pull
    runTask(s->_loadGoals());
    // Two reads before, plus one from reload() and one from _loadGoals(), make 4.
    EXPECT_EQ(s->queries(), 4);
}

TEST_F(ChallengeListTest, AUserInNoChallengeSeesTheEmptyViewAndTheAddButton) {
    // The user has no challenge, so waiting for the default Content stage would time out.
    ChallengeWidgetState* s = open(ChallengeWidgetState::Stage::Empty);
    ASSERT_TRUE(s);
    EXPECT_TRUE(page->findShown("challengeEmpty"));
    EXPECT_TRUE(page->findShown("challengeAddButton"));
    screenshotsInTwoLanguages("list_empty", [] {});
}

// Opened in English and in a long language (dark), the row of page chips shows this
// page's chip whole and the Add button holds its text with room to its rounded ends.
TEST_F(ChallengeListTest, TheChipsAndTheAddButtonHoldTheirTexts) {
    for (const QString& language : {QStringLiteral("en"), QStringLiteral("id")}) {
        SCOPED_TRACE(language.toStdString());
        const bool dark = language != u"en";
        // Language and theme are set before the page is opened, so it is built with them and its
        // first layout is the one measured.
        LocalizationsScope::instance().setLocale(FFLocalizations::createLocale(language));
        KivoTheme::instance().setMode(dark ? KivoTheme::Dark : KivoTheme::Light);
        ASSERT_TRUE(open(ChallengeWidgetState::Stage::Empty));
        screenshot(QStringLiteral("challenges/chips_and_add_") + language + (dark ? QStringLiteral("_dark.png") : QStringLiteral(".png")));
        QQuickItem* chip = page->findShown(QStringLiteral("moneyPageLink_Challenge"));
        ASSERT_TRUE(chip);
        QQuickItem* row = chip->parentItem()->parentItem();  // the list's content item, then the list
        // Measured against the list itself and not its content item, so a scrolled row counts too:
        // a chip pushed past the left edge gets a negative left.
        const QRectF inRow = chip->mapRectToItem(row, QRectF(0, 0, chip->width(), chip->height()));
        EXPECT_GE(inRow.left(), 0.0);
        EXPECT_LE(inRow.right(), row->width()) << "this page's chip is not cut by the row's edge";
        QQuickItem* button = page->findShown(QStringLiteral("challengeAddButton"));
        ASSERT_TRUE(button);
        auto* label = button->findChild<QQuickItem*>(QStringLiteral("buttonLabel"));
        ASSERT_TRUE(label);
        // A label squeezed below its implicit width is elided or scaled. One pixel is allowed for
        // rounding: an implicit width of 80.4 accepts 79.4 and rejects 79.
        EXPECT_GE(label->width(), label->implicitWidth() - 1) << "the text at its full size, neither shrunk nor cut";
        const QRectF inButton = label->mapRectToItem(button, QRectF(0, 0, label->width(), label->height()));
        // In a button 120 wide the text must end at 108 or before.
        EXPECT_LE(inButton.right(), button->width() - 12.0) << "text clear of the rounded end";
    }
}

TEST_F(ChallengeListTest, BulkDeleteDeletesLoneOwnChallengesLeavesOthersAndKeepsShared) {
    const QStringList lone{ownChallenge("One"), ownChallenge("Two"), ownChallenge("Three")};
    const TestUser bob = member("Bob");
    const QString shared = ownChallenge("Shared");
    join(bob, shared);
    const QString bobs = joinedChallenge(bob, "Bob's run");
    ChallengeWidgetState* s = open();
    ASSERT_TRUE(s);

    s->_onLongPress(lone.at(0));
    EXPECT_EQ(HapticFeedback::instance().count(HapticFeedback::Impact::Medium), 1);
    // The haptic count above was taken before this press; the 3 selected below come from the first
    // long press and the two taps.
    s->_onLongPress(lone.at(1));  // a long press in selection mode does nothing
    s->tapCard(lone.at(1));
    s->tapCard(lone.at(2));
    EXPECT_EQ(s->selectionText(), "3 selected");
    EXPECT_TRUE(cardOf(s, lone.at(2)).value("selected").toBool());
    screenshotsInTwoLanguages("list_selection", [] {});
    DialogRequest* dialog = dialogAfter([&] { s->_showDeleteDialog(); });
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->title(), "Delete challenges?");
    EXPECT_EQ(dialog->message(), "This will permanently delete 3 challenges. This action cannot be undone.");
    dialog->answer(false);
    // The old dialog has to be gone before dialogAfter() runs again, or it would return this one.
    ASSERT_TRUE(waitUntil([] { return AppPresenter::instance().currentDialog() == nullptr; }));
    // One, Two, Three and Shared. Bob's run does not count, as its user_id is Bob's.
    EXPECT_EQ(backendCount("challenge?user_id=eq." + userId), 4) << "cancel deletes nothing";

    // Cancel kept the three selected, so these two taps make five: three to delete, one to leave
    // and one that stays. The message has a sentence for each group.
    s->tapCard(shared);
    s->tapCard(bobs);
    dialog = dialogAfter([&] { s->_showDeleteDialog(); });
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->title(), "Delete challenges?");
    EXPECT_EQ(dialog->message(),
              "This will permanently delete 3 challenges. This action cannot be undone.\n"
              "You will leave 1 challenge that someone else created.\n"
              "1 challenge that others have joined stays: a shared challenge cannot be deleted.");
    dialog->answer(true);
    // The deletes run after the answer, so the test waits for both signs of the end: selection
    // mode off and a single card left.
    ASSERT_TRUE(waitUntil([&] { return !s->selectionMode() && s->cards().size() == 1; }));

    EXPECT_EQ(titles(s), QStringList{"Shared"});
    EXPECT_EQ(backendCount("challenge?user_id=eq." + userId), 1);
    EXPECT_EQ(backendCount("savings?type=eq.challenge&user_id=eq." + userId), 1) << "their savings rows went too";
    // Read with Bob's token, because the user has left this challenge. The one row that remains is
    // Bob's membership.
    EXPECT_EQ(http->get("/rest/v1/challenge_members?challenge_id=eq." + bobs, bob.token).array().size(), 1)
        << "Bob's challenge stays his";
}

TEST_F(ChallengeListTest, AFailedDeleteKeepsTheSelectionAndTellsTheUser) {
    const QString trip = ownChallenge("Trip");
    ChallengeWidgetState* s = open();
    ASSERT_TRUE(s);
    s->_onLongPress(trip);
    // Limited to a single DELETE, so reads of the same path still work and the list can be shown
    // as before.
    injectFault({{"path", "/rest/v1/challenge"}, {"method", "DELETE"}, {"status", 500}, {"times", 1}});
    // Taken before the delete starts; a different id later means that a new toast appeared.
    const int toasts = AppPresenter::instance().toastId();
    DialogRequest* dialog = dialogAfter([&] { s->_showDeleteDialog(); });
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->title(), "Delete challenge?");
    EXPECT_EQ(dialog->message(), "This will permanently delete 1 challenge. This action cannot be undone.");
    dialog->answer(true);
    ASSERT_TRUE(waitUntil([&] { return AppPresenter::instance().toastId() != toasts; }));
    EXPECT_EQ(s->selectedKeys(), QStringList{trip});
    EXPECT_EQ(backendCount("challenge?user_id=eq." + userId), 1);
}

TEST_F(ChallengeListTest, OfflineTheListShowsTheOfflineMessageOrTheBannerOverIt) {
    ownChallenge("Trip");
    // Starts online. The wait below lets that state arrive before the page opens, so the banner
    // check does not depend on timing.
    connection = std::make_unique<SwitchableConnectivity>(true);
    ASSERT_TRUE(waitUntil([&] { return connection->matches(true); }));
    ChallengeWidgetState* s = open();
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->bannerShown());
    connection->set(false);
    ASSERT_TRUE(waitUntil([&] { return s->bannerShown(); }));
    EXPECT_EQ(s->stage(), ChallengeWidgetState::Stage::Content) << "the cards stay";
    EXPECT_TRUE(page->findShown("challengeOfflineBanner"));
    EXPECT_FALSE(page->findShown("challengeAddButton"));
    screenshotsInTwoLanguages("list_banner", [] {});
    // The first page is dropped before the connection returns, so the second half starts with a
    // page that holds no cards.
    page.reset();
    connection->set(true);
    ASSERT_TRUE(waitUntil([&] { return connection->matches(true); }));

    // The connection is up at this point. It is the failed first read, with no cards to keep, that
    // leads to the Offline stage.
    injectFault({{"path", "/rest/v1/challenge_members_savings_view"}, {"status", 500}});
    s = open(ChallengeWidgetState::Stage::Offline);
    ASSERT_TRUE(s);
    EXPECT_TRUE(page->findShown("challengeOffline"));
}

}  // namespace
