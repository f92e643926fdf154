/*
 * Checks two parts of the service that work on values alone: which foreign currency columns an
 * edit writes, and what the context getters and the date parser do with little or no input. In the
 * table an empty expected object means that the edit leaves those columns as they are, while
 * explicit nulls erase them.
 */
#include <gtest/gtest.h>

#include "services/transaction_action/transaction_action_service.h"

namespace {

// Currency and original amount are set only when given; without them the reply brings no currency
// of its own.
TransactionDataApiResponseStruct parsed(double amount, std::optional<QString> currency = std::nullopt,
                                        std::optional<double> original = std::nullopt) {
    TransactionDataApiResponseStruct t;
    t.amount = amount;
    if (currency) t.originalCurrency = *currency;
    if (original) t.originalAmount = *original;
    return t;
}

}  // namespace

TEST(TransactionActionService, ForeignCurrencyColumnsOfAnEdit) {
    const InputRow storedForeign(QJsonObject{{"amount", 10.0}, {"original_currency", "EUR"}, {"original_amount", 9.2}});
    const QJsonObject cleared{{"original_amount", QJsonValue::Null}, {"original_currency", QJsonValue::Null},
                              {"exchange_rate", QJsonValue::Null}};
    struct Case {
        const char* name;
        TransactionDataApiResponseStruct reply;
        std::optional<InputRow> stored;
        QJsonObject expected;
    };
    // Sizes are compared, not signs: -10.004 is 0.004 away from the stored 10.0 and counts as
    // unchanged, while 12 is 2 away and clears the columns. A currency in the reply goes before
    // clearing and is stored in capitals. Without a stored foreign currency there is nothing to
    // clear.
    const Case cases[] = {
        {"amount kept within half a cent", parsed(-10.004), storedForeign, {}},
        {"amount changed", parsed(12), storedForeign, cleared},
        {"reply brings its own", parsed(12, QStringLiteral("usd"), 12), storedForeign,
         QJsonObject{{"original_amount", 12}, {"original_currency", "USD"}}},
        {"stored row in the wallet's currency", parsed(12), InputRow(QJsonObject{{"amount", 10.0}}), {}},
        {"no stored row", parsed(12), std::nullopt, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TransactionActionService::originalCurrencyFieldsForEdit(c.reply, c.stored), c.expected);
    }
}

TEST(TransactionActionService, ContextGettersWithAndWithoutAReply) {
    const TransactionActionContext none;
    EXPECT_FALSE(none.intent());
    EXPECT_TRUE(none.transactions().isEmpty());
    TransactionActionContext ctx;
    ctx.reply = TransactionDataMultipleApiResponseStruct::maybeFromMap(QJsonObject{{"intent", "add_transaction"}});
    CategoryDataStruct category;
    category.id = 7;
    ctx.categories = {category};
    EXPECT_EQ(ctx.intent(), QStringLiteral("add_transaction"));
    // The reply holds nothing but an intent, so the other getters fall back to an empty text and
    // to 0.
    EXPECT_EQ(ctx.message(), QString());
    EXPECT_EQ(ctx.editTransactionId(), 0);
    EXPECT_TRUE(ctx.hasCategory(7));
    EXPECT_FALSE(ctx.hasCategory(8));
    // An empty or day-first date throws instead of quietly becoming some other day.
    EXPECT_THROW(TransactionActionService::parsedDate(""), std::invalid_argument);
    EXPECT_THROW(TransactionActionService::parsedDate("27/12/2026"), std::invalid_argument);
}
