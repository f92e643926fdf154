/*
 * Takes a typed message from a fresh seed through its two keyed rows to one parse call. The
 * outcome starts as Abandoned, so the early returns after a lost flow need not set it. The seed is
 * put in the result before the first wait, so each outcome carries it and a later replay can
 * derive the same keys.
 */
#include "services/transaction_action/chat_typed_exchange.h"

#include <QPointer>
#include <QUuid>

#include "services/transaction_action/materialize_journal.h"

QCoro::Task<TypedExchange> runTypedExchange(ChatSendFlow& flow, qint64 walletId, QString message, int rowLimitMs,
                                            TypedExchangeParse parse) {
    QPointer<ChatSendFlow> alive = &flow;
    TypedExchange exchange;
    MaterializeJournal keys;
    keys.seed = QUuid::createUuid().toString(QUuid::WithoutBraces);
    exchange.seed = keys.seed;
    const ChatSendFlow::KeyedExchange rows =
        co_await flow.insertKeyedExchange(walletId, message, keys.userRowKey(), keys.placeholderKey(), rowLimitMs);
    if (!alive) co_return exchange;
    exchange.failure = rows.failure;
    exchange.userRow = rows.userRow;
    exchange.placeholder = rows.placeholder;
    // A missing user row is Unsent whether it failed or timed out. With a user row, a placeholder
    // that threw is Unsent too, while one that only ran out of time falls to the next case.
    if (!rows.userRow || (!rows.placeholder && rows.failure)) {
        exchange.outcome = TypedExchange::Outcome::Unsent;
        co_return exchange;
    }
    if (!rows.placeholder) {
        exchange.outcome = TypedExchange::Outcome::PlaceholderTimedOut;
        co_return exchange;
    }
    // The callable is a by-value parameter, so it lives in this coroutine's frame until the parse
    // ends, even if the caller's copy is gone.
    exchange.parse = co_await parse(*rows.placeholder);
    // The outcome stays Abandoned here although the parse is already filled in, so callers must go
    // by the outcome.
    if (!alive) co_return exchange;
    exchange.outcome = TypedExchange::Outcome::Parsed;
    co_return exchange;
}
