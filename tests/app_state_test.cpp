/*
 * Drives the app state through simulated process restarts and checks which values come back from
 * the preferences store, which fall back to defaults and which live in memory only. Tests write
 * through the setters or put raw text under the ff_ keys, call restart() and then read the new
 * state object. The store outlives these restarts and is the link between two runs, while the
 * state object is replaced. Further tests pin down when listeners are notified and what
 * resetForUser() clears when the signed-in user changes.
 */
#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQuickItem>

#include "app_state_fixture.h"
#include "event_loop.h"
#include "log_capture.h"
#include "platform/preferences/preferences_store.h"
#include "qml_test_helper.h"

namespace {

// Has to match the logged text word for word, since the test of bad stored values counts log lines
// by this prefix.
const QString kDecodeLine = QStringLiteral("Can't decode persisted data type. Error: ");

// Sets only title, id and type and leaves the other fields of the row unset.
CategoryDataStruct category(const QString& title, qint64 id) {
    CategoryDataStruct c;
    c.title = title;
    c.id = id;
    c.type = QStringLiteral("Expense");
    return c;
}

// A reference to the state is good only until the next restart(), because installing the new
// object destroys the old one. A test that needs an earlier value afterwards has to copy it first.
class FFAppStateTest : public AppStateTest {
protected:
    PreferencesStore& prefs() { return PreferencesStore::instance(); }

    // A new process: a fresh state object loading what the earlier one stored.
    FFAppState& restart() {
        // The fresh object must be installed before the load, because the load is called on
        // whatever instance() returns. The preferences are not touched here, so their keys carry
        // over to the new object.
        FFAppState::install(FFAppState::createFresh());
        runTask(FFAppState::instance().initializePersistedState());
        return FFAppState::instance();
    }
};

// Loading must not store the defaults it falls back to. The key check therefore comes before any
// setter is called, and it relies on the store being empty when the test begins.
TEST_F(FFAppStateTest, FirstStartGivesTheDefaultsAndWritesNothing) {
    FFAppState& s = restart();
    EXPECT_TRUE(prefs().keys().isEmpty()) << prefs().keys().join(',').toStdString();

    ASSERT_EQ(s.defaultCategoryExpense().size(), 13);
    const CategoryDataStruct& food = s.defaultCategoryExpense().first();
    EXPECT_EQ(food.title(), QStringLiteral("Food & Drinks"));
    EXPECT_EQ(food.id(), 1);
    EXPECT_EQ(food.titleAndId(), QStringLiteral("Food & Drinks(id:1)"));
    // The category title is part of the path: its spaces become %20 while the ampersand stays as
    // it is.
    EXPECT_EQ(food.iconImageUrl(),
              QStringLiteral("http://127.0.0.1:54321/storage/v1/object/public/category-icon-current/Food%20&%20Drinks/burger.png"));
    EXPECT_EQ(s.defaultCategoryExpense().last().title(), QStringLiteral("Sports"));
    ASSERT_EQ(s.defaultCategoryIncome().size(), 4);
    EXPECT_EQ(s.defaultCategoryIncome()[3].id(), 104);
    EXPECT_EQ(s.defaultCategoryIncome()[3].titleAndId(), QString());
    EXPECT_EQ(s.defaultCategoryIncome()[3].type(), QStringLiteral("Income"));

    // Epoch milliseconds fix one instant whatever the machine's time zone. The reminder time
    // further down is instead built from a local date and time, so it means 20:00 wherever the
    // test runs.
    EXPECT_EQ(s.monthPickerStarting().toMSecsSinceEpoch(), 1704027600000LL);
    EXPECT_EQ(s.monthPickerEnding().toMSecsSinceEpoch(), 1830257940000LL);
    EXPECT_EQ(s.selectedMonthState()->toMSecsSinceEpoch(), 1735650000000LL);
    EXPECT_EQ(s.selectedEndCustom()->toMSecsSinceEpoch(), 1738328340000LL);
    EXPECT_EQ(s.currency().code(), QStringLiteral("USD"));
    EXPECT_EQ(s.currency().symbol(), QStringLiteral("$"));
    EXPECT_EQ(s.homePageSelectedStats(), 3);
    EXPECT_EQ(s.colorTheme(), 2);
    EXPECT_EQ(s.dovraMoodId(), 4);
    EXPECT_TRUE(s.homeShowBudgets());
    EXPECT_TRUE(s.showSavings());
    EXPECT_FALSE(s.appLockEnabled());
    // Comparing the exact text pins the stored form: booleans are written as quoted strings, not
    // as JSON true and false.
    EXPECT_EQ(s.preference().serialize(), QStringLiteral(R"({"dovraResponse":"true","showBudget":"true","showStreak":"true"})"));
    EXPECT_EQ(s.amountFormat().serialize(), QStringLiteral(R"({"shortForm":"false"})"));
    EXPECT_EQ(s.currentWalletId(), 0);
    EXPECT_EQ(s.currentWalletName(), QString());
    EXPECT_EQ(s.currentWallet().currency().code(), QStringLiteral("USD"));

    EXPECT_EQ(s.importStatus(), QStringLiteral("IMPORT_ERROR"));
    EXPECT_EQ(s.amountText(), QStringLiteral("0"));
    EXPECT_EQ(s.reminderTime(), QDateTime(QDate(2030, 1, 1), QTime(20, 0)));
    EXPECT_EQ(s.savingsPeriodStart().toMSecsSinceEpoch(), 1756692000000LL);
    EXPECT_EQ(s.tempSelectedCurrency().code(), QStringLiteral("USD"));
}

TEST_F(FFAppStateTest, RestoresEveryKindOfFieldWrittenByThePreviousRun) {
    FFAppState& before = restart();
    CurrencyDataStruct euro;
    euro.code = QStringLiteral("EUR");
    euro.symbol = QStringLiteral("€");
    // The 250 milliseconds make the comparison after the restart fail if the stored form were cut
    // to whole seconds.
    const QDateTime may = QDateTime(QDate(2025, 5, 1), QTime(9, 30, 15, 250));
    before.setDefaultCategoryExpense({category(QStringLiteral("Rent"), 41), category(QStringLiteral("Fuel"), 42)});
    before.setCurrency(euro);
    before.setHomePageSelectedStats(6);
    // The ids are out of numeric order on purpose of the check: a list that came back sorted would
    // not compare equal.
    before.setCurrentWalletIdList({12, 7});
    before.setSelectedMonthState(may);
    // Setting no value leaves no key in the store, so the next run can't tell it from a day that
    // was never chosen and loads the default date. The checks on selectedDayState below cover both
    // halves.
    before.setSelectedDayState(std::nullopt);
    before.setMultipleWalletMode(true);
    before.setDovraPersonality(QStringLiteral("cheerful"));
    // Too large for 32 bits, so the value survives only if it is stored and read back as a 64-bit
    // integer.
    before.setBankSyncPromoSnoozedUntil(1'900'000'000'123LL);
    // The updater changes one field in place. After the restart showStreak is false while
    // showBudget still has its default of true, so the rest of the struct was kept.
    before.updatePreferenceStruct([](PreferenceStruct& p) { p.showStreak = false; });
    before.updateAmountFormatStruct([](AmountFormatStruct& f) { f.currencyAfter = true; });
    before.setCurrentWalletId(12);
    before.setCurrentWalletName(QStringLiteral("Travel fund"));
    before.setAmountText(QStringLiteral("12.5"));  // memory only
    // The restart destroys the first instance: keep what it held.
    const auto writtenExpenseCategories = before.defaultCategoryExpense();

    FFAppState& after = restart();
    EXPECT_EQ(after.defaultCategoryExpense(), writtenExpenseCategories);
    EXPECT_EQ(after.currency(), euro);
    EXPECT_EQ(after.homePageSelectedStats(), 6);
    EXPECT_EQ(after.currentWalletIdList(), (QList<qint64>{12, 7}));
    EXPECT_EQ(after.selectedMonthState(), may);
    EXPECT_EQ(after.selectedDayState()->toMSecsSinceEpoch(), 1735650000000LL) << "absent: the default date";
    EXPECT_TRUE(after.multipleWalletMode());
    EXPECT_EQ(after.dovraPersonality(), QStringLiteral("cheerful"));
    EXPECT_EQ(after.bankSyncPromoSnoozedUntil(), 1'900'000'000'123LL);
    EXPECT_FALSE(after.preference().showStreak());
    EXPECT_TRUE(after.preference().showBudget());
    EXPECT_TRUE(after.amountFormat().currencyAfter());
    EXPECT_EQ(after.currentWalletId(), 12);
    EXPECT_EQ(after.currentWalletName(), QStringLiteral("Travel fund"));
    EXPECT_EQ(after.amountText(), QStringLiteral("0"));
    EXPECT_FALSE(prefs().containsKey(QStringLiteral("ff_selectedDayState")));
}

// With no ff_currentWallet record in the store, the load builds the wallet from the older separate
// keys for id, name and currency. It writes the result as a record only when there is a real id.
TEST_F(FFAppStateTest, CurrentWalletIsCarriedOverFromTheLegacyKeys) {
    struct Case {
        std::optional<qint64> id;
        std::optional<QString> name;
        std::optional<QString> currency;
        qint64 expectedId;
        QString expectedName;
        QString expectedCode;
        bool written;
    };
    // Id 7 gives a stored record, and id 0 gives none. A name without an id is still shown, with
    // its JPY currency, but not stored. With id 3 the unreadable currency falls back to USD and
    // does not stop the wallet from being carried over.
    const Case cases[] = {
        {7, QStringLiteral("Cash"), std::nullopt, 7, QStringLiteral("Cash"), QStringLiteral("USD"), true},
        {0, std::nullopt, std::nullopt, 0, QString(), QStringLiteral("USD"), false},
        // A name without an id is no wallet: never stored as wallet 0.
        {std::nullopt, QStringLiteral("Wallet"), QStringLiteral(R"({"code":"JPY","symbol":"¥"})"), 0,
         QStringLiteral("Wallet"), QStringLiteral("JPY"), false},
        {3, std::nullopt, QStringLiteral("{not json"), 3, QString(), QStringLiteral("USD"), true},
    };
    for (const Case& c : cases) {
        // Without this, a record written by one case would win over the legacy keys of the next.
        prefs().clear();
        if (c.id) prefs().setInt(QStringLiteral("ff_currentWalletId"), *c.id);
        if (c.name) prefs().setString(QStringLiteral("ff_currentWalletName"), *c.name);
        if (c.currency) prefs().setString(QStringLiteral("ff_currency"), *c.currency);
        FFAppState& s = restart();
        SCOPED_TRACE(c.expectedName.toStdString() + " " + std::to_string(c.expectedId));
        EXPECT_EQ(s.currentWalletId(), c.expectedId);
        EXPECT_EQ(s.currentWalletName(), c.expectedName);
        EXPECT_EQ(s.currentWallet().currency().code(), c.expectedCode);
        EXPECT_EQ(prefs().containsKey(QStringLiteral("ff_currentWallet")), c.written);
        if (c.id) {
            EXPECT_TRUE(prefs().containsKey(QStringLiteral("ff_currentWalletId"))) << "legacy keys stay";
        }
        if (c.written) {
            const CurrentWalletStruct carried = s.currentWallet();
            // This restart destroys the object behind s, which is why the wallet was copied first.
            // The second load finds the record written by the first and must give an equal wallet.
            EXPECT_EQ(restart().currentWallet(), carried) << "the carried-over record reads back";
        }
    }
}

// The record holds id 9 and the legacy key id 7, and the load takes 9. The record's numbers are
// quoted text, so "250.0" also has to be parsed to 250.0.
TEST_F(FFAppStateTest, StoredWalletRecordWinsOverTheLegacyKeys) {
    prefs().setString(QStringLiteral("ff_currentWallet"), QStringLiteral(R"({"id":"9","name":"Bank","creditLimit":"250.0"})"));
    prefs().setInt(QStringLiteral("ff_currentWalletId"), 7);
    FFAppState& s = restart();
    EXPECT_EQ(s.currentWalletId(), 9);
    EXPECT_EQ(s.currentWallet().creditLimit(), 250.0);
}

TEST_F(FFAppStateTest, BadStoredValuesCostOnlyTheirOwnField) {
    // Has to exist before restart(), since the decode errors are logged while the state loads.
    LogCapture log;
    // A list of structs loses only its unreadable entries: of three stored rows, Rent and Fuel
    // remain, and Fuel moves up to index 1.
    prefs().setStringList(QStringLiteral("ff_defaultCategoryExpense"),
                          {category(QStringLiteral("Rent"), 41).serialize(), QStringLiteral("{broken"),
                           category(QStringLiteral("Fuel"), 42).serialize()});
    // The JSON is valid, but the id is a bare number where the stored form uses quoted text, so
    // the row is dropped.
    prefs().setStringList(QStringLiteral("ff_defaultCategoryIncome"), {QStringLiteral(R"({"id": 5})")});
    // The id list behaves differently from the category list: a single bad entry empties it, so
    // the result is not 1 and 3.
    prefs().setStringList(QStringLiteral("ff_currentWalletIdList"), {QStringLiteral("1"), QStringLiteral("x"), QStringLiteral("3")});
    prefs().setString(QStringLiteral("ff_currency"), QStringLiteral("[1, 2]"));
    prefs().setString(QStringLiteral("ff_preference"), QStringLiteral(R"({"showBudget": 5})"));
    // The text "4" sits under a key that is read as an integer. It is not converted, and the
    // default of 3 stays.
    prefs().setString(QStringLiteral("ff_homePageSelectedStats"), QStringLiteral("4"));
    prefs().setString(QStringLiteral("ff_selectedYearState"), QStringLiteral("2024"));
    prefs().setString(QStringLiteral("ff_currentWallet"), QStringLiteral("{\"id\":"));
    prefs().setBool(QStringLiteral("ff_showSavings"), false);  // a good value among the bad

    FFAppState& s = restart();
    ASSERT_EQ(s.defaultCategoryExpense().size(), 2);
    EXPECT_EQ(s.defaultCategoryExpense()[1].title(), QStringLiteral("Fuel"));
    EXPECT_TRUE(s.defaultCategoryIncome().isEmpty()) << "the one entry could not be read";
    EXPECT_TRUE(s.currentWalletIdList().isEmpty());
    EXPECT_EQ(s.currency().code(), QStringLiteral("USD"));
    EXPECT_TRUE(s.preference().showBudget());
    EXPECT_EQ(s.homePageSelectedStats(), 3);
    EXPECT_EQ(s.selectedYearState().toMSecsSinceEpoch(), 1735650000000LL);
    EXPECT_EQ(s.currentWalletId(), 0);
    EXPECT_FALSE(s.showSavings());
    // Eight keys hold something bad but only five of these lines are expected, so some fallbacks
    // happen without this message.
    EXPECT_EQ(log.withPrefix(kDecodeLine).size(), 5) << log.all().join('\n').toStdString();
}

// Changing the id or the name alone starts a new wallet record that takes over only the other of
// the two and the currency. Type and credit limit described the earlier wallet and become unset.
TEST_F(FFAppStateTest, WalletIdAndNameSettersKeepTheOtherAndTheCurrencyOnly) {
    FFAppState& s = restart();
    CurrentWalletStruct card;
    card.id = 5;
    card.name = QStringLiteral("Card");
    card.type = QStringLiteral("credit");
    card.creditLimit = 900.0;
    CurrencyDataStruct pound;
    pound.code = QStringLiteral("GBP");
    pound.symbol = QStringLiteral("£");
    card.currency = pound;
    s.setCurrentWallet(card);

    s.setCurrentWalletId(6);
    EXPECT_EQ(s.currentWalletName(), QStringLiteral("Card"));
    EXPECT_EQ(s.currentWallet().currency(), pound);
    EXPECT_FALSE(s.currentWallet().creditLimit.isSet());
    EXPECT_FALSE(s.currentWallet().type.isSet());
    // The setter also keeps the legacy key in step with the record, and the name setter below does
    // the same with its own key.
    EXPECT_EQ(prefs().getInt(QStringLiteral("ff_currentWalletId")), 6);

    s.setCurrentWalletName(QStringLiteral("Groceries"));
    EXPECT_EQ(s.currentWalletId(), 6);
    EXPECT_EQ(prefs().getString(QStringLiteral("ff_currentWalletName")), QStringLiteral("Groceries"));
    const CurrentWalletStruct kept = s.currentWallet();
    EXPECT_EQ(restart().currentWallet(), kept);
}

// Setters and list mutators change the state silently, so a caller has to go through update() for
// listeners to hear of it. The form that takes a function notifies once after the change, and the
// form without one notifies even if nothing changed.
TEST_F(FFAppStateTest, OnlyUpdateNotifiesAndItAlwaysDoes) {
    FFAppState& s = restart();
    int notified = 0;
    QObject::connect(&s, &FFAppState::changed, [&] { ++notified; });
    s.setShowLineChart(false);
    s.addToCurrentWalletIdList(3);
    EXPECT_EQ(notified, 0);
    s.update();
    EXPECT_EQ(notified, 1);
    s.update([&] { s.setAmountText(QStringLiteral("7")); });
    EXPECT_EQ(notified, 2);
}

// The list goes from 1, 2, 1 to 2, 1 after the removal, then to 2, 10 after the update and to 9,
// 2, 10 after the insert. The remaining three calls use indexes 5, -1 and 4 on a list of three and
// leave it as it is.
TEST_F(FFAppStateTest, ListMutatorsWriteTheWholeListAndIgnoreBadIndexes) {
    FFAppState& s = restart();
    s.addToCurrentWalletIdList(1);
    s.addToCurrentWalletIdList(2);
    s.addToCurrentWalletIdList(1);
    s.removeFromCurrentWalletIdList(1);  // the first one only
    s.updateCurrentWalletIdListAtIndex(1, [](qint64 id) { return id * 10; });
    s.insertAtIndexInCurrentWalletIdList(0, 9);
    s.removeAtIndexFromCurrentWalletIdList(5);
    s.updateCurrentWalletIdListAtIndex(-1, [](qint64) { return qint64(0); });
    s.insertAtIndexInCurrentWalletIdList(4, 4);
    EXPECT_EQ(s.currentWalletIdList(), (QList<qint64>{9, 2, 10}));
    EXPECT_EQ(restart().currentWalletIdList(), (QList<qint64>{9, 2, 10}));

    // The restart just above destroyed the object behind s, so the current one is fetched again.
    FFAppState& t = FFAppState::instance();
    t.insertAtIndexInSelectedCategoryExpense(0, category(QStringLiteral("Rent"), 41));
    // An index equal to the list's size is accepted and appends, unlike the index past the end in
    // the id list above.
    t.insertAtIndexInSelectedCategoryExpense(1, category(QStringLiteral("Fuel"), 42));
    t.removeAtIndexFromSelectedCategoryExpense(0);
    ASSERT_EQ(t.selectedCategoryExpense().size(), 1);
    EXPECT_EQ(t.selectedCategoryExpense()[0].id(), 42);
    EXPECT_TRUE(restart().selectedCategoryExpense().isEmpty()) << "memory only";
}

// A change from one user to another must clear wallets, lists and personal choices, in memory and
// in the store. Display choices of the device and a pending invitation stay.
TEST_F(FFAppStateTest, ChangeOfUserClearsWhatBelongsToTheUserOnly) {
    FFAppState& s = restart();
    s.resetForUser(QStringLiteral("alice"));
    auto fill = [&] {
        s.setCurrentWalletId(12);
        s.setCurrentWalletName(QStringLiteral("Alice's savings"));
        s.setCurrentWalletIdList({12, 13});
        s.setMultipleWalletMode(true);
        s.setDovraPersonality(QStringLiteral("strict"));
        s.setDovraMemoryDecided(true);
        s.setCategoryListExpense({category(QStringLiteral("Rent"), 41)});
        s.setCurrentWalletNameList({QStringLiteral("Alice's savings")});
        s.setAmountText(QStringLiteral("42"));
        s.setShowSavings(false);  // a display choice of this device
        s.setWalletInvitePending(true);  // an invitation opened before signing in
    };
    fill();
    int notified = 0;
    // Connected after the first reset and fill(), so the count covers only the two resets that
    // follow: none for the same user, and one signal for the whole change to bob.
    QObject::connect(&s, &FFAppState::changed, [&] { ++notified; });

    s.resetForUser(QStringLiteral("alice"));
    EXPECT_EQ(s.currentWalletId(), 12) << "the same user keeps everything";
    EXPECT_EQ(notified, 0);

    s.resetForUser(QStringLiteral("bob"));
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(s.currentWalletId(), 0);
    EXPECT_TRUE(s.currentWalletIdList().isEmpty());
    EXPECT_FALSE(s.multipleWalletMode());
    EXPECT_EQ(s.dovraPersonality(), QString());
    EXPECT_FALSE(s.dovraMemoryDecided());
    EXPECT_TRUE(s.categoryListExpense().isEmpty());
    EXPECT_TRUE(s.currentWalletNameList().isEmpty());
    EXPECT_EQ(s.amountText(), QStringLiteral("0"));
    EXPECT_FALSE(s.showSavings());
    EXPECT_TRUE(s.walletInvitePending());

    FFAppState& next = restart();
    // The id and name setters also wrote the legacy keys. If the reset removed only the wallet
    // record, this load would rebuild wallet 12 from them and show it to bob.
    EXPECT_EQ(next.currentWalletId(), 0) << "nor does it come back from the store or the legacy keys";
    EXPECT_EQ(next.currentWalletName(), QString());
    EXPECT_TRUE(next.currentWalletIdList().isEmpty());
    EXPECT_FALSE(next.showSavings());
}

// Leaving a user clears the state, but going from signed out to signed in does not, so choices
// made during onboarding reach the new account.
TEST_F(FFAppStateTest, SignOutClearsAndWhatIsChosenWhileSignedOutIsKept) {
    FFAppState& s = restart();
    s.resetForUser(QStringLiteral("alice"));
    s.setCurrentWalletIdList({12});
    // The new run can only know that the state was alice's if the user was stored along with it.
    // The call also ends the life of s, so the test goes on with out.
    restart().resetForUser(QString());  // a later run signs alice out
    FFAppState& out = FFAppState::instance();
    EXPECT_TRUE(out.currentWalletIdList().isEmpty());

    out.setDovraPersonality(QStringLiteral("calm"));  // onboarding, before the account exists
    out.resetForUser(QStringLiteral("carol"));
    EXPECT_EQ(out.dovraPersonality(), QStringLiteral("calm"));
}

// Stored state may have no user recorded beside it. The first user to sign in then takes it over,
// so dave keeps wallet 4 rather than starting empty.
TEST_F(FFAppStateTest, StateWithNoUserOnRecordIsKeptAtTheFirstSignIn) {
    prefs().setStringList(QStringLiteral("ff_currentWalletIdList"), {QStringLiteral("4")});
    FFAppState& s = restart();
    s.resetForUser(QStringLiteral("dave"));
    EXPECT_EQ(s.currentWalletIdList(), (QList<qint64>{4}));
}

TEST_F(FFAppStateTest, QmlBindingsFollowUpdate) {
    // Comes before the QML is created, because the probe binds to the installed state object and a
    // later restart would destroy that object under it.
    restart();
    QmlTestHelper qml;
    QQmlComponent component(qml.engine());
    component.setData("import QtQuick\nimport Dovra\nItem { property string shown: FFAppState.amountText + '/' + "
                      "FFAppState.currentWalletName; property bool savings: FFAppState.showSavings; property QtObject state: FFAppState }",
                      QUrl(QStringLiteral("qrc:/probe/Probe.qml")));
    // The caller owns the created object. Declared after the engine helper and the component, the
    // probe is destroyed before them.
    std::unique_ptr<QObject> probe(component.create());
    ASSERT_TRUE(probe) << component.errorString().toStdString();
    EXPECT_EQ(probe->property("shown").toString(), QStringLiteral("0/"));
    EXPECT_EQ(probe->property("state").value<QObject*>(), &FFAppState::instance()) << "one state for C++ and QML";
    // The setters alone don't notify, so the bindings are evaluated again only through the signal
    // that update() sends after all three changes.
    FFAppState::instance().update([] {
        FFAppState::instance().setAmountText(QStringLiteral("12"));
        FFAppState::instance().setCurrentWalletName(QStringLiteral("Cash"));
        FFAppState::instance().setShowSavings(false);
    });
    EXPECT_EQ(probe->property("shown").toString(), QStringLiteral("12/Cash"));
    EXPECT_FALSE(probe->property("savings").toBool());
}

}  // namespace
