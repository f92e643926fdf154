#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <optional>
#include <qcoro/qcorotask.h>

#include "backend/api_requests/api_manager.h"
#include "backend/schema/structs/transaction_data_multiple_api_response_struct.h"

// One parse request of the chat: what the sender knows at this moment. Nothing is read
// from the app state here, so a send carries the wallet and user it started with.
struct ChatParseInputs {
    QString date;
    // The message, or empty for a picture.
    QString content;
    QString imageUrl;
    // "seperate" or "combine", as the parser spells it; only with a picture.
    QString imageRuleMode;
    QJsonArray history;
    // The wallet's category lines (see ParserRequestTexts) and its currency code.
    QStringList expenseLines;
    QStringList incomeLines;
    QString currency;
    QStringList categorisationRules;
    // The user's profile row (goal, spending aim, name) and reply language.
    QJsonObject profile;
    QString language;
    QString responseTone;
    QString mood;
    bool simpleMode = false;
};

// The parser's answer, read once: the call's response (running out of time counts as
// status 408) and the parse record in it, none when the call failed or the body is no
// parse record.
struct ChatParse {
    ApiCallResponse response;
    std::optional<TransactionDataMultipleApiResponseStruct> reply;

    bool timedOut() const { return response.statusCode == 408; }
};

QCoro::Task<ChatParse> callChatParser(ChatParseInputs inputs, int limitMs);
