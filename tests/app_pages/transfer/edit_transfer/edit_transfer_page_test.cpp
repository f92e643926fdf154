/*
 * Opens one leg of a stored transfer pair in the edit page, changes it through typed text, wallet
 * taps and dialog answers, and checks what the input rows then hold. SetUp loads the wallets
 * before it writes the pair, because the pair finds its wallets by name. Opening a leg sets
 * formState, which the signal spies watch, so it comes before any spy. A save runs from the button
 * through a question to either the closed signal or a toast, and the rows are read back after
 * that.
 */
#include "forms_fixture.h"

#include "backend/supabase/database/tables/input_view.h"
#include "backend/supabase/database/tables/wallet_with_members.h"
#include "app_pages/transfer/edit_transfer/edit_transfer_widget_state.h"
#include "component/transfer/add_transfer/transfer_shape_writer.h"
#include "kivo/internationalization/localizations_scope.h"
#include "repositories/input_repository.h"
#include "repositories/repository_registry.h"
#include "screenshot_path.h"

namespace {

const QString kEditPage = QStringLiteral("qrc:/qt/qml/Dovra/app_pages/transfer/edit_transfer/EditTransferWidget.qml");

// The edit-transfer page and its delete dialog against dovra-backend: a pair of
// 100 USD from the Main wallet arriving as 92.5 EUR in the Euro wallet.
class EditTransferPageTest : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        // Ordered by id so the page gets the wallets in the same order on every run.
        for (const WalletWithMembersRow& w : runTask(WalletWithMembersTable().queryRows(
                 [this](PostgrestQuery q) { return q.eq("member_user_id", userId).order("id", true); }))) {
            wallets.append(w.data().toVariantMap());
            walletIds.insert(w.name().value_or(QString()), w.id().value_or(0));
        }
        std::tie(outId, inId) = makePair();
    }

    // A new transfer pair: (outgoing leg id, incoming leg id).
    std::pair<qint64, qint64> makePair() {
        TransferSaveInput in;
        in.mode = TransferMode::transfer;
        in.item = QStringLiteral("Trip money");
        in.date = QStringLiteral("2026-02-01T09:30:00");
        // 92.5 received for 100 sent gives the rate 0.925 that the update test expects to find.
        in.sent = 100;
        in.received = 92.5;
        in.cross = true;
        in.fromCode = QStringLiteral("USD");
        in.toCode = QStringLiteral("EUR");
        in.from = walletIds.value("Main wallet");
        in.to = walletIds.value("Euro wallet");
        const WrittenTransferShape pair =
            runTask(writeTransferShape(RepositoryRegistry::instance().input(), buildTransferShape(in)));
        // The second leg is optional in the written shape; a transfer between two wallets has to
        // yield it, as it is dereferenced here.
        return {pair.first.id(), pair.second->id()};
    }

    QVariantMap viewRow(qint64 id) {
        // The id must belong to an existing row, since first() on an empty result is not allowed.
        return runTask(InputViewTable().queryRows([id](PostgrestQuery q) { return q.eq("id", id); })).first().data().toVariantMap();
    }
    // Opens the page on the leg as stored at this moment, so changes to the row must be made
    // before the call. Returns null when no page came up, which lets a test stop with ASSERT_TRUE.
    // Each call replaces formState.
    QObject* openLeg(qint64 id) {
        const QVariantMap properties{{"currentTransfer", viewRow(id)}, {"availableWallet", wallets}};
        QMetaObject::invokeMethod(qml.window(), "openPage", Q_ARG(QVariant, kEditPage), Q_ARG(QVariant, properties));
        QObject* page = qml.window()->property("page").value<QObject*>();
        formState = page ? page->property("pageState").value<QObject*>() : nullptr;
        qml.settle(300);
        return formState;
    }
    // Gives an empty object when no row has this id, which is how the delete tests tell that a leg
    // is gone.
    QJsonObject row(qint64 id) {
        for (const InputRow& r : inputRows())
            if (r.id() == id) return r.data();
        return {};
    }
    void typeAmount(const QString& text) {
        QQuickItem* input = nullptr;
        for (QQuickItem* child : item("amountField")->childItems())
            if (child->objectName() == "commaTextField") input = child;
        ASSERT_NE(input, nullptr);
        // Typed keys go to the focused item, and the old amount is cleared first so that the new
        // digits replace it rather than join it.
        input->forceActiveFocus();
        input->setProperty("text", QString());
        qml.typeText(text);
        qml.settle(100);
    }
    // Answers the open question: true presses its confirm button.
    void answer(bool confirm) {
        // The question may open a little after the button press, so it is awaited before the
        // dialog pointer is used.
        ASSERT_TRUE(waitUntil([] { return AppPresenter::instance().currentDialog() != nullptr; }, 2000));
        AppPresenter::instance().currentDialog()->answer(confirm);
        qml.settle(50);
    }

    QVariantList wallets;
    QHash<QString, qint64> walletIds;
    qint64 outId = 0;
    qint64 inId = 0;
};

}  // namespace

TEST_F(EditTransferPageTest, UpdateBothOnTheOutgoingLegFollowsTheStoredRate) {
    ASSERT_TRUE(openLeg(outId));
    auto* state = qobject_cast<EditTransferWidgetState*>(formState);
    // The rate may arrive after the page has opened; typing before it is there would leave the
    // other leg's amount without its rate.
    ASSERT_TRUE(waitUntil([state] { return state->customRate().has_value(); }, 3000));
    EXPECT_DOUBLE_EQ(*state->customRate(), 0.925);
    EXPECT_TRUE(state->rateDescription().startsWith("Rate used")) << state->rateDescription().toStdString();
    typeAmount("200");
    // The spy has to exist before the save starts, or a closed signal could be missed.
    QSignalSpy closed(formState, SIGNAL(closed()));
    pressSave();
    // Counted while the question is still open, to show that saving changes the two rows and adds
    // none.
    const int before = inputRows().size();
    answer(true);
    ASSERT_TRUE(waitUntil([&] { return closed.count() > 0; }, 5000)) << AppPresenter::instance().toastMessage().toStdString();
    EXPECT_EQ(inputRows().size(), before);
    const QJsonObject out = row(outId);
    const QJsonObject in = row(inId);
    EXPECT_EQ(out["amount"].toDouble(), 200);
    // 200 sent at the stored rate: 200 * 0.925 = 185.
    EXPECT_EQ(in["amount"].toDouble(), 185);
    EXPECT_EQ(in["original_amount"].toDouble(), 200);
    EXPECT_EQ(in["original_currency"].toString(), "USD");
    EXPECT_DOUBLE_EQ(in["exchange_rate"].toDouble(), 0.925);
    // Each leg keeps the other leg's amount and currency as its original, and its rate is its own
    // amount divided by that original: 185 / 200 for the incoming leg, 200 / 185 for this one.
    EXPECT_EQ(out["original_amount"].toDouble(), 185);
    EXPECT_EQ(out["original_currency"].toString(), "EUR");
    EXPECT_DOUBLE_EQ(out["exchange_rate"].toDouble(), 200.0 / 185.0);
    EXPECT_EQ(FFAppState::instance().amountText(), "0");
}

// Moved to a wallet of the pair's own currency: neither leg keeps a conversion.
TEST_F(EditTransferPageTest, UpdateBothInOneCurrencyClearsBothConversions) {
    // A missing name would give wallet id 0 further down, so the test stops here instead.
    ASSERT_TRUE(walletIds.contains("Card"));
    ASSERT_TRUE(openLeg(outId));
    auto* state = qobject_cast<EditTransferWidgetState*>(formState);
    ASSERT_TRUE(waitUntil([state] { return state->linkedAmount().has_value(); }, 3000));
    state->tapDestinationWallet(walletIds.value("Card"));
    typeAmount("200");
    QSignalSpy closed(formState, SIGNAL(closed()));
    pressSave();
    answer(true);
    ASSERT_TRUE(waitUntil([&] { return closed.count() > 0; }, 5000)) << AppPresenter::instance().toastMessage().toStdString();
    for (const qint64 id : {outId, inId}) {
        SCOPED_TRACE(id == outId ? "outgoing" : "incoming");
        const QJsonObject leg = row(id);
        EXPECT_EQ(leg["amount"].toDouble(), 200);
        // isNull() is false for a key that is absent, so the column must be present and hold null.
        EXPECT_TRUE(leg["original_amount"].isNull()) << leg["original_amount"].toDouble();
        EXPECT_TRUE(leg["original_currency"].isNull()) << leg["original_currency"].toString().toStdString();
        EXPECT_TRUE(leg["exchange_rate"].isNull()) << leg["exchange_rate"].toDouble();
    }
}

// The legs are written together: when the second write fails, the first is put back.
TEST_F(EditTransferPageTest, AFailedWriteOfOneLegLeavesBothAsTheyWere) {
    ASSERT_TRUE(openLeg(outId));
    auto* state = qobject_cast<EditTransferWidgetState*>(formState);
    ASSERT_TRUE(waitUntil([state] { return state->linkedAmount().has_value(); }, 3000));
    typeAmount("200");
    // Both legs are read before the save, as the state that has to be found again after it fails.
    const QJsonObject outBefore = row(outId);
    const QJsonObject inBefore = row(inId);
    BackendHttp http(backend);
    // Skipping one request lets the first leg's PATCH through and fails the next with 503. The
    // fault applies once, so later requests, such as the one putting the first leg back, are not
    // hit.
    const QJsonObject fault{{"path", "/rest/v1/input"}, {"method", "PATCH"}, {"status", 503}, {"skip", 1}, {"times", 1}};
    // Integer division accepts any 2xx status, for example 204 / 100 = 2.
    ASSERT_EQ(http.admin("POST", QStringLiteral("/admin/v1/faults"), fault, kAdminToken).status / 100, 2);
    QSignalSpy closed(formState, SIGNAL(closed()));
    pressSave();
    answer(true);
    // A failed save keeps the page open, so the toast is awaited here and not the closed signal.
    ASSERT_TRUE(waitUntil([&] { return !AppPresenter::instance().toastMessage().isEmpty(); }, 5000));
    EXPECT_TRUE(AppPresenter::instance().toastMessage().startsWith("Failed to save"))
        << AppPresenter::instance().toastMessage().toStdString();
    EXPECT_EQ(closed.count(), 0);
    for (const auto& [id, before] : {std::pair{outId, outBefore}, std::pair{inId, inBefore}}) {
        SCOPED_TRACE(id == outId ? "outgoing" : "incoming");
        const QJsonObject after = row(id);
        for (const char* column : {"amount", "item", "date", "wallet_id", "original_amount", "original_currency", "exchange_rate"})
            EXPECT_EQ(after.value(column), before.value(column)) << column;
    }
}

TEST_F(EditTransferPageTest, SameWalletTwiceIsRefusedBeforeTheQuestion) {
    ASSERT_TRUE(openLeg(inId));
    auto* state = qobject_cast<EditTransferWidgetState*>(formState);
    // The incoming leg already sits in the Euro wallet, so choosing it as the source too makes
    // both ends the same.
    state->tapSourceWallet(walletIds.value("Euro wallet"));
    pressSave();
    EXPECT_EQ(takeNotice(), "Transfer should not be done within the same wallet");
    EXPECT_EQ(AppPresenter::instance().currentDialog(), nullptr) << "no Update both question after the refusal";
    EXPECT_EQ(row(inId)["wallet_id"].toInteger(), walletIds.value("Euro wallet"));
}

TEST_F(EditTransferPageTest, DeletingFromEitherLegRemovesBoth) {
    for (const bool fromIncoming : {true, false}) {
        SCOPED_TRACE(fromIncoming ? "incoming" : "outgoing");
        // The first pass deletes the pair from SetUp, so the second needs a new one.
        if (!fromIncoming) std::tie(outId, inId) = makePair();
        ASSERT_TRUE(openLeg(fromIncoming ? inId : outId));
        // Made anew in each pass, because openLeg has just put another page's state in formState.
        QSignalSpy closed(formState, SIGNAL(closed()));
        tap("deleteButton");
        tap("confirmDeleteTransferConfirm");
        ASSERT_TRUE(waitUntil([&] { return closed.count() > 0; }, 5000));
        EXPECT_TRUE(row(outId).isEmpty());
        EXPECT_TRUE(row(inId).isEmpty());
    }
}

TEST_F(EditTransferPageTest, DeleteLeavesARowThatDoesNotLinkBack) {
    // A leg whose link names an unrelated row (no Transfer, no link back).
    const InputRow stranger = runTask(RepositoryRegistry::instance().input().insertConfirmed(
        {{"item", "Coffee"}, {"amount", 3.0}, {"type", "Expense"}, {"user_id", userId}, {"wallet_id", walletIds.value("Main wallet")}}));
    // The outgoing leg now points at the stranger, while the stranger points at nothing. This is
    // written before the page opens, so the page is handed the changed link.
    runTask(RepositoryRegistry::instance().input().updateConfirmedWhere({{"id", outId}}, {{"linking_transfer_id", stranger.id()}}));
    ASSERT_TRUE(openLeg(outId));
    QSignalSpy closed(formState, SIGNAL(closed()));
    tap("deleteButton");
    tap("confirmDeleteTransferConfirm");
    ASSERT_TRUE(waitUntil([&] { return closed.count() > 0; }, 5000));
    EXPECT_TRUE(row(outId).isEmpty());
    EXPECT_FALSE(row(stranger.id()).isEmpty());
}

TEST_F(EditTransferPageTest, Screenshots) {
    for (const QString lang : {QStringLiteral("en"), QStringLiteral("ja")}) {
        LocalizationsScope::instance().setAppLanguage(lang);
        // Opened after the language is set, and again for each language, so the page is built in
        // the one being captured.
        ASSERT_TRUE(openLeg(outId));
        qml.settle(300);
        EXPECT_TRUE(qml.saveScreenshot(testScreenshotPath("transfer/edit-transfer-" + lang + ".png")));
        tap("deleteButton");
        EXPECT_TRUE(qml.saveScreenshot(testScreenshotPath("transfer/delete-transfer-" + lang + ".png")));
        // Cancelling keeps the pair, which the next language opens again.
        tap("confirmDeleteTransferCancel");
    }
    // The language scope is shared, and other tests compare English texts.
    LocalizationsScope::instance().setAppLanguage(QStringLiteral("en"));
}
