#include "l10n/app_strings.h"
#include "wallet_creation_fixture.h"

// Step 1 of wallet creation on the page: the type's fields and checks, and the values
// step 2 is opened with.
namespace {

class CreateWallet1Test : public WalletCreationTest {
protected:
    QVariantMap step2Parameters() { return router->top()->pageProperties().value("parameters").toMap(); }
};

TEST_F(CreateWallet1Test, TheTypesFieldsAndChecksDecideWhatStep2Gets) {
    CreateWallet1WidgetState* step = openStep1();
    ASSERT_TRUE(step);
    EXPECT_EQ(step->walletType(), "cash");
    EXPECT_EQ(textOf("walletCurrencyText"), "USD ($)");
    EXPECT_TRUE(shown("initialBalance"));
    EXPECT_FALSE(shown("creditLimit"));

    // An empty name is refused; a name of blanks passes.
    tap("createWallet1Continue");
    EXPECT_EQ(textOf("walletNameError"), "Wallet name should not be empty.");
    EXPECT_EQ(router->top()->routeName(), "CreateWallet1");
    typeInto("walletNameField", "  ");
    EXPECT_TRUE(step->nameError().isEmpty());

    // Credit: the due day starts on the last day; a chosen day survives a return to
    // cash and back only as "Last day" again, and the limit field comes back empty.
    tap("walletTypeTile_credit");
    EXPECT_TRUE(shown("creditLimit"));
    EXPECT_FALSE(shown("initialBalance"));
    EXPECT_EQ(textOf("dueDateValue"), "Last day");
    step->setDueDate(3);
    EXPECT_EQ(textOf("dueDateValue"), "3rd");
    typeInto("creditLimit", "0");
    tap("walletTypeTile_cash");
    tap("walletTypeTile_credit");
    EXPECT_EQ(textOf("dueDateValue"), "Last day");
    EXPECT_FALSE(step->creditLimit().has_value());
    QQuickItem* limitField = page->findShown("creditLimit")->property("field").value<QQuickItem*>();
    EXPECT_TRUE(limitField->property("text").toString().isEmpty());

    // A card without a limit above 0 stays.
    tap("createWallet1Continue");
    EXPECT_EQ(router->top()->routeName(), "CreateWallet1");
    EXPECT_EQ(step->creditLimitError(), AppStrings::enterCreditLimit());

    // A cash wallet sends its grouped opening balance and no card values.
    tap("walletTypeTile_cash");
    typeInto("initialBalance", "1250.5");
    EXPECT_EQ(page->findShown("initialBalance")->property("field").value<QQuickItem*>()->property("text").toString(),
              "1,250.5");
    tap("createWallet1Continue");
    ASSERT_EQ(router->top()->routeName(), "CreateWallet2");
    const QVariantMap cash = step2Parameters();
    EXPECT_DOUBLE_EQ(cash.value("initialBalance").toDouble(), 1250.5);
    EXPECT_EQ(cash.value("accountName").toString(), "  ");
    EXPECT_EQ(cash.value("walletType").toString(), "cash");
    EXPECT_FALSE(cash.contains("creditLimit"));
    EXPECT_FALSE(cash.contains("dueDate"));
    EXPECT_FALSE(cash.value("inviteOthers").toBool());
}

// Return in the name field goes on as Continue does, its checks included.
TEST_F(CreateWallet1Test, ReturnInTheNameFieldDoesWhatContinueDoes) {
    ASSERT_TRUE(openStep1());
    typeInto("walletNameField", "");
    page->pressKey(Qt::Key_Return);
    page->settle(100);
    EXPECT_EQ(textOf("walletNameError"), "Wallet name should not be empty.");
    EXPECT_EQ(router->top()->routeName(), "CreateWallet1");
    typeInto("walletNameField", "Trip");
    page->pressKey(Qt::Key_Return);
    page->settle(100);
    ASSERT_EQ(router->top()->routeName(), "CreateWallet2");
    EXPECT_EQ(step2Parameters().value("accountName").toString(), "Trip");
}

TEST_F(CreateWallet1Test, LinkingABankAccountShowsOnlyWhatTheAccountNeeds) {
    CreateWallet1WidgetState* step = openStep1({{"isLinkingBank", "true"}, {"loginIdentityId", "li-1"},
                                               {"selectedAccountId", "acc-9"}, {"selectedAccountName", "Everyday"}});
    ASSERT_TRUE(step);
    EXPECT_FALSE(shown("walletTypeTile_cash"));
    EXPECT_FALSE(shown("walletTypeTile_credit"));
    EXPECT_FALSE(shown("inviteOthersSwitch"));
    EXPECT_TRUE(shown("initialBalance"));
    EXPECT_TRUE(shown("walletNameField"));
    pageShot("create_wallet1_linking_bank");
    typeInto("walletNameField", "Bank");
    tap("createWallet1Continue");
    ASSERT_EQ(router->top()->routeName(), "CreateWallet2");
    const QVariantMap p = step2Parameters();
    EXPECT_TRUE(p.value("isLinkingBank").toBool());
    EXPECT_EQ(p.value("loginIdentityId").toString(), "li-1");
    EXPECT_EQ(p.value("selectedAccountId").toString(), "acc-9");
    EXPECT_EQ(p.value("selectedAccoutName").toString(), "Everyday");
    EXPECT_EQ(p.value("walletType").toString(), "cash");
}

}  // namespace
