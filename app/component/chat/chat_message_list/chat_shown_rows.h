#pragma once

#include <QList>
#include <QMap>
#include <QVariantList>

#include "backend/supabase/database/tables/chat_history_with_input_view.h"
#include "component/chat/chat_message_list/local_chat_row.h"
#include "services/pending_chat_parse/pending_chat_item.h"

// How the chat list's rows are built, newest first: the rows standing for queued
// messages, then the fetched rows with the local overlay (rows the page wrote and shows
// before a fetch confirms them) merged in.
namespace ChatShownRows {

// The overlay's rows, by row id.
using LocalRows = QMap<qint64, LocalChatRow>;

// The fetched rows of the wallet with the overlay's rows of that wallet in place of
// (or beside) them, newest first.
QList<ChatHistoryWithInputViewRow> withLocalRows(const LocalRows& local, const QList<ChatHistoryWithInputViewRow>& fetched,
                                                 qint64 walletId);

// Drops the overlay rows of the wallet that a fetch started after them (`sequence`)
// covers: fetched, or within its span of time when it filled its page. True when any
// went.
bool dropConfirmedRows(LocalRows& local, const QList<ChatHistoryWithInputViewRow>& fetched, qint64 walletId,
                       int pageSize, int sequence);

// The overlay's rows as column maps, in the order they were shown.
QVariantList localRowMaps(const LocalRows& local);

// Two rows per queued item (its answer, then the user's message), newest first, with
// negative ids: -(2k+1) and -(2k+2) for the k-th newest.
QList<ChatHistoryWithInputViewRow> pendingRows(const QList<PendingChatItem>& items);

// What the list draws: the queued rows, then the chat rows, as column maps.
QVariantList displayRows(const QList<ChatHistoryWithInputViewRow>& pending, const QList<ChatHistoryWithInputViewRow>& chat);

}  // namespace ChatShownRows
