/*
 * Seeds loans through the fixture, opens the list widget and then drives its state object
 * directly. What the state shows as cards is compared with what the backend and the local store
 * still hold. Loans are made before the page opens, because the tests wait for the first load and
 * then read the cards at once.
 */
#include <gtest/gtest.h>

#include "app_pages/goals/loans/loan_list/loan_list_widget_state.h"
#include "loan_fixture.h"

// The lend/borrow list against dovra-backend: its direction filter and "Hide
// completed", and the bulk delete, which takes the selected loans with their
// repayments and principal movements.
namespace {

const QString kListUrl = QStringLiteral("qrc:/qt/qml/Dovra/app_pages/goals/loans/loan_list/LoanListWidget.qml");

class LoanListTest : public LoanPageTest {
protected:
    LoanListWidgetState* open() {
        LoanListWidgetState* s = openOver<LoanListWidgetState>({"LoanList"}, kListUrl, {});
        // The outcome of the wait is not used: a load that never ends shows up later as cards that
        // don't match, not as a null return.
        if (s) waitUntil([&] { return s->loadedOnce(); });
        return s;
    }
    static QStringList names(const LoanListWidgetState* s) {
        QStringList shown;
        for (const QVariant& card : s->cards()) shown.append(card.toMap().value("name").toString());
        return shown;
    }
};

TEST_F(LoanListTest, TheDirectionFilterAndHideCompletedChooseTheCards) {
    newLoan("lent", 200, wallet, "Sam");
    // This loan has a title as well as a person, and the title wins: its card reads "Rent help",
    // not "Mum".
    newLoan("borrowed", 300, std::nullopt, "Mum", "Rent help");
    // Repaying 50 on a loan of 50 completes it, so Ann is the card that "Hide completed" has to
    // drop.
    repay(newLoan("lent", 50, std::nullopt, "Ann"), 50);
    LoanListWidgetState* s = open();
    ASSERT_TRUE(s);
    screenshotsEnglishJapanese("list_completed", [] {});

    struct Case {
        QString filter;
        bool hideCompleted;
        QStringList names;  // newest first
    };
    const Case cases[] = {
        {"all", false, {"Ann", "Rent help", "Sam"}},
        {"lent", false, {"Ann", "Sam"}},
        {"borrowed", false, {"Rent help"}},
        {"all", true, {"Rent help", "Sam"}},
        {"lent", true, {"Sam"}},
    };
    // The cases share one open page, so each sets both the filter and the switch. The last one
    // must leave the switch on, as the check after the loop reads the stored setting.
    for (const Case& c : cases) {
        SCOPED_TRACE((c.filter + (c.hideCompleted ? " without completed" : "")).toStdString());
        s->setFilter(c.filter);
        s->setHideCompleted(c.hideCompleted);
        EXPECT_EQ(names(s), c.names);
    }
    EXPECT_TRUE(FFAppState::instance().loanHideCompleted()) << "kept for the next visit";
    screenshotsEnglishJapanese("list_filters", [] {});
}

TEST_F(LoanListTest, ABulkDeleteTakesTheLoansWithTheirRepaymentsAndMovements) {
    const QJsonObject first = newLoan("lent", 200, wallet, "Sam");
    const QJsonObject second = newLoan("borrowed", 300, wallet, "Mum");
    const QJsonObject kept = newLoan("lent", 80, wallet, "Ann");
    for (const QJsonObject& loan : {first, second, kept}) repay(loan, 20, "2025-03-05T10:00:00", wallet);
    LoanListWidgetState* s = open();
    ASSERT_TRUE(s);
    s->_onLongPress(first.value("id").toInteger());
    // The long press has already selected the first loan, so this toggle adds the second and two
    // ids are selected.
    s->_toggleSelection(second.value("id").toInteger());
    EXPECT_TRUE(s->selectionMode());
    screenshotsEnglishJapanese("list_selection", [] {});

    // A failed delete keeps every row and the selection.
    injectFault({{"path", "/rest/v1/loan"}, {"method", "DELETE"}, {"status", 500}, {"times", 1}});
    // The question is answered with yes, so the false comes from the failed request and not from a
    // cancel.
    EXPECT_FALSE(runAnswering(s->deleteSelectedGoals(), [](DialogRequest* d) { d->answer(true); }));
    EXPECT_TRUE(AppPresenter::instance().toastMessage().startsWith("Failed to delete: "));
    EXPECT_EQ(s->selectedIds().size(), 2);
    EXPECT_EQ(backendCount("loan?select=id"), 3);

    // The fault was good for one request. The selection is still there, so the same two loans go
    // without being picked again.
    EXPECT_TRUE(runAnswering(s->deleteSelectedGoals(), [](DialogRequest* d) { d->answer(true); }));
    for (const QJsonObject& gone : {first, second}) {
        const QString id = idText(gone);
        EXPECT_EQ(backendCount("loan?id=eq." + id), 0);
        EXPECT_EQ(backendCount("input?or=(loan_id.eq." + id + ",linking_loan_id.eq." + id + ")"), 0);
        EXPECT_EQ(localCount("loan_id = " + id + " OR linking_loan_id = " + id), 0) << "also locally";
    }
    // The loan paid from the wallet and its one repayment leave two rows that point at it.
    EXPECT_EQ(backendCount("input?or=(loan_id.eq." + idText(kept) + ",linking_loan_id.eq." + idText(kept) + ")"), 2);
    EXPECT_FALSE(s->selectionMode());
    EXPECT_EQ(names(s), QStringList{"Ann"});

    // The delete ended selection mode, so the last loan needs a long press of its own.
    s->_onLongPress(kept.value("id").toInteger());
    EXPECT_TRUE(runAnswering(s->deleteSelectedGoals(), [](DialogRequest* d) { d->answer(true); }));
    EXPECT_TRUE(s->cards().isEmpty());
    screenshotsEnglishJapanese("list_empty", [] {});
}

}  // namespace
