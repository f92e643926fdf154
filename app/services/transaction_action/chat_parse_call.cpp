/*
 * Sends one chat message or picture to the parser under a time limit and reads the reply once.
 * callChatParser copies the inputs into the call's arguments, and readParseReply turns a
 * successful body into a record. The caller gets a ChatParse in each of these cases: timed out,
 * failed, unreadable or parsed.
 */
#include "services/transaction_action/chat_parse_call.h"

#include "backend/api_requests/api_calls.h"
#include "kivo/util/log.h"
#include "kivo/util/time_limit.h"

namespace {

const QString kTag = QStringLiteral("[ChatParse]");

QVariantList asVariantList(const QStringList& lines) {
    QVariantList list;
    for (const QString& line : lines) list.append(line);
    return list;
}

// The body is read only after a successful status. One that makes the reader throw is logged and
// gives none, so the response itself still reaches the caller.
std::optional<TransactionDataMultipleApiResponseStruct> readParseReply(const ApiCallResponse& response) {
    if (!response.succeeded()) return std::nullopt;
    try {
        return TransactionDataMultipleApiResponseStruct::maybeFromMap(response.jsonBody);
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("parse reply unreadable: ") + QString::fromUtf8(e.what()));
    }
    return std::nullopt;
}

}  // namespace

QCoro::Task<ChatParse> callChatParser(ChatParseInputs inputs, int limitMs) {
    AddTransactionCurrentCall::Args args;
    args.date = inputs.date;
    args.content = inputs.content;
    args.responseTone = inputs.responseTone;
    args.mood = inputs.mood;
    args.categoryListExpense = asVariantList(inputs.expenseLines);
    args.categoryListIncome = asVariantList(inputs.incomeLines);
    args.categorisationRulesList = asVariantList(inputs.categorisationRules);
    args.currency = inputs.currency.isEmpty() ? QStringLiteral("USD") : inputs.currency;
    // A missing or null profile column becomes an empty string here.
    args.financialGoal = inputs.profile.value(QStringLiteral("financial_goal")).toString();
    args.reduceSpending = inputs.profile.value(QStringLiteral("reduce_spending")).toString();
    args.language = inputs.language;
    args.userName = inputs.profile.value(QStringLiteral("name")).toString();
    args.simpleMode = inputs.simpleMode;
    args.chatHistoryJson = inputs.history.toVariantList();
    args.imageUrl = inputs.imageUrl;
    args.imageRuleMode = inputs.imageRuleMode;

    ChatParse parse;
    const std::optional<ApiCallResponse> response =
        co_await withTimeLimit(AddTransactionCurrentCall::call(std::move(args)), limitMs);
    if (!response) {
        // No response means that the limit ran out. Status 408 makes timedOut() true and `reply`
        // stays empty; a 408 sent by the server looks the same to the caller.
        parse.response.statusCode = 408;
        co_return parse;
    }
    parse.response = *response;
    parse.reply = readParseReply(parse.response);
    co_return parse;
}
