/*
 * Reads JSON replies into typed records and checks which deviations are tolerated and which reject
 * the reply. A body that is no object gives no record, while a field of the wrong type throws.
 * Records read this way are also written to their text form, where nested records become texts,
 * and read back through a second reader. The two readers expect different shapes: maybeFromMap
 * takes plain JSON, fromSerializableMap takes the text form.
 */
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include "backend/schema/structs/audio_transcription_struct.h"
#include "backend/schema/structs/budget_summary_api_response_struct.h"
#include "backend/schema/structs/transaction_data_multiple_api_response_struct.h"
#include "record_printer.h"

namespace {

// The text is wrapped in an array so that bare values such as 42 or null can be parsed too; as a
// top-level document they may be refused.
QJsonValue jsonOf(const char* text) {
    return QJsonDocument::fromJson(QByteArray("[") + text + "]").array().at(0);
}

using ParseReply = TransactionDataMultipleApiResponseStruct;

}  // namespace

TEST(ReplyRecords, OnlyAJsonObjectGivesARecord) {
    // The second body is a list holding a valid object: the reader does not unwrap it.
    for (const char* body : {"[]", "[{\"message\":\"hi\"}]", "\"text\"", "null", "42"}) {
        EXPECT_EQ(ParseReply::maybeFromMap(jsonOf(body)), std::nullopt) << body;
        EXPECT_EQ(AudioTranscriptionStruct::maybeFromMap(jsonOf(body)), std::nullopt) << body;
    }
    // Undefined is what a lookup of a missing key gives, and it counts as no record, like null.
    EXPECT_EQ(AudioTranscriptionStruct::maybeFromMap(QJsonValue::Undefined), std::nullopt);
    EXPECT_EQ(AudioTranscriptionStruct::maybeFromMap(jsonOf(R"({"text":"lunch twelve"})"))->text(),
              QStringLiteral("lunch twelve"));
}

TEST(ReplyRecords, ParseReplyReadsTypedFieldsAndSkipsWhatIsNoObject) {
    const std::optional<ParseReply> reply = ParseReply::maybeFromMap(jsonOf(R"({
        "intent": "add_transaction", "message": "Logged", "edit_transaction_id": 9.0, "unknown": [1],
        "transactions": [
            {"item": "lunch", "amount": 5, "category_id": 12.0, "enough_detail": true, "type": "Expense",
             "original_amount": 4, "original_currency": "EUR", "exchange_rate": 1.25},
            "not a transaction",
            {"item": "taxi", "amount": 8.5, "subcategory_id": null}
        ]})"));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->intent(), QStringLiteral("add_transaction"));
    // 9.0 is accepted for a whole-number field because it has no fraction; 12.5 is rejected in the
    // wrong-type test below.
    EXPECT_EQ(reply->editTransactionId(), 9);
    // Three entries were sent; the bare text between the two objects is dropped without failing
    // the reply.
    ASSERT_EQ(reply->transactions().size(), 2);
    const TransactionDataApiResponseStruct lunch = reply->transactions()[0];
    EXPECT_EQ(lunch.amount(), 5.0);
    EXPECT_EQ(lunch.categoryId(), 12);
    EXPECT_TRUE(lunch.enoughDetail());
    EXPECT_EQ(lunch.originalAmount(), 4.0);
    EXPECT_EQ(lunch.originalCurrency(), QStringLiteral("EUR"));
    const TransactionDataApiResponseStruct taxi = reply->transactions()[1];
    EXPECT_EQ(taxi.item(), QStringLiteral("taxi"));
    EXPECT_FALSE(taxi.enoughDetail());
    // A null category reads as the default 0, whereas the optional fields below keep "absent"
    // apart from any value.
    EXPECT_EQ(taxi.subcategoryId(), 0);
    EXPECT_EQ(taxi.originalCurrency(), std::nullopt);
    EXPECT_EQ(taxi.exchangeRate(), std::nullopt);

    // Without a currency of its own an item equals only items without one.
    TransactionDataApiResponseStruct plainTaxi;
    plainTaxi.item = QStringLiteral("taxi");
    plainTaxi.amount = 8.5;
    EXPECT_EQ(taxi, plainTaxi);
    TransactionDataApiResponseStruct emptyCurrency = plainTaxi;
    emptyCurrency.originalCurrency = QString();
    // A currency that was set, even to an empty text, is not the same as none.
    EXPECT_NE(taxi, emptyCurrency);

    // A missing, null or non-list "transactions" gives an empty list. This is more lenient than
    // for single values, where a wrong type throws.
    for (const char* body : {R"({})", R"({"transactions":null})", R"({"transactions":{"item":"x"}})"}) {
        const std::optional<ParseReply> r = ParseReply::maybeFromMap(jsonOf(body));
        ASSERT_TRUE(r) << body;
        EXPECT_TRUE(r->transactions().isEmpty()) << body;
    }
}

TEST(ReplyRecords, AValueOfTheWrongTypeFailsTheWholeReply) {
    // Texts are not converted to numbers or flags, so "12" fails where 12 would pass. One bad
    // field in the second transaction rejects the valid first one too. 1e300 is a whole number but
    // lies far outside the 64-bit range.
    const char* bodies[] = {
        R"({"edit_transaction_id": 12.5})",
        R"({"edit_transaction_id": "12"})",
        R"({"message": 3})",
        R"({"intent": true})",
        R"({"transactions": [{"item": "ok"}, {"category_id": "12"}]})",
        R"({"transactions": [{"enough_detail": "true"}]})",
        R"({"transactions": [{"amount": "5"}]})",
        R"({"transactions": [{"transaction_id": 1e300}]})",
    };
    for (const char* body : bodies) {
        EXPECT_THROW(ParseReply::maybeFromMap(jsonOf(body)), RecordTypeError) << body;
    }
}

TEST(ReplyRecords, BudgetProposalSurvivesTheRouteForm) {
    const std::optional<BudgetSummaryApiResponseStruct> proposal = BudgetSummaryApiResponseStruct::maybeFromMap(
        jsonOf(R"({"message": "Plan", "budget_category": [
                     {"category_title": "Food", "category_id": 3, "amount": 300, "type": "Needs"},
                     {"category_title": "Fun", "category_id": 4, "amount": 50.5, "category_icon": "http://x/f.png"}],
                   "savings": [{"savings_title": "Trip", "amount": 1000}]})"));
    ASSERT_TRUE(proposal);
    const QString text = proposal->serialize();
    // The list is written as a text, and each record in it is again a text inside that list.
    // Quotes of the inner record are therefore escaped twice, which gives the three backslashes.
    EXPECT_TRUE(text.startsWith(
        QStringLiteral(R"({"message":"Plan","budget_category":"[\"{\\\"category_title\\\":\\\"Food\\\",)")))
        << text.toStdString();

    const BudgetSummaryApiResponseStruct back =
        BudgetSummaryApiResponseStruct::fromSerializableMap(QJsonDocument::fromJson(text.toUtf8()).object());
    // The equality also covers fields that only one category has, such as the type of "Food" and
    // the icon of "Fun".
    EXPECT_EQ(back, *proposal);
    ASSERT_EQ(back.budgetCategory().size(), 2);
    EXPECT_EQ(back.budgetCategory()[1].categoryTitle(), QStringLiteral("Fun"));
    EXPECT_EQ(back.savings()[0].amount(), 1000.0);
}
