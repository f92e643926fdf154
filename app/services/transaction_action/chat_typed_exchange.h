#pragma once

#include <QString>
#include <exception>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

#include "backend/supabase/database/tables/chat_history.h"
#include "services/transaction_action/chat_parse_call.h"
#include "services/transaction_action/chat_send_flow.h"

// A typed message's exchange up to its parsed reply: the user row and the placeholder
// written under keys made from one seed (see MaterializeJournal), so a request the
// network sends again stores once, then the one parse call.
struct TypedExchange {
    enum class Outcome {
        // No row that anything shows exists, or the user row is stored under its key and
        // the replay takes it up: the message can wait in the queue (under `seed`).
        Unsent,
        // The user row is stored, but the placeholder ran out of time.
        PlaceholderTimedOut,
        // The rows are stored and the parse call gave `parse` (a reply, or none).
        Parsed,
        // The sender went while the exchange ran.
        Abandoned,
    };
    Outcome outcome = Outcome::Abandoned;
    QString seed;
    std::exception_ptr failure;
    std::optional<ChatHistoryRow> userRow;
    std::optional<ChatHistoryRow> placeholder;
    ChatParse parse;
};

// The parse of the message, called once the placeholder stands; the sender builds it
// with what it knows then (wallet, categories, user, language).
using TypedExchangeParse = std::function<QCoro::Task<ChatParse>(ChatHistoryRow placeholder)>;

// Writes the rows into the wallet within the time limit each, then parses. Ends as
// Abandoned when the flow goes meanwhile (the parse is then not asked for).
QCoro::Task<TypedExchange> runTypedExchange(ChatSendFlow& flow, qint64 walletId, QString message, int rowLimitMs,
                                            TypedExchangeParse parse);
