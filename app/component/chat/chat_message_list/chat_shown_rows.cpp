/*
 * Builds the chat list's rows from fetched rows, an overlay of locally written rows, and messages
 * still queued. withLocalRows lays the overlay over the fetched rows for showing;
 * dropConfirmedRows thins the overlay once a late enough fetch covers it, so a local row need not
 * vanish in between. Queued messages are made into rows of their own and stay ahead of the chat
 * rows instead of being sorted in. Nothing is remembered here between calls: the caller owns the
 * overlay, and only dropConfirmedRows changes it.
 */
#include "component/chat/chat_message_list/chat_shown_rows.h"

#include <QDateTime>
#include <QSet>
#include <algorithm>
#include <optional>

#include "backend/supabase/database/supa_serialize.h"
#include "l10n/chat_strings.h"

namespace ChatShownRows {
namespace {

// An id that is not a number gives nullopt rather than 0, so such a row is never matched with an
// overlay entry.
std::optional<qint64> rowId(const ChatHistoryWithInputViewRow& row) {
    const QJsonValue id = row.data().value(QStringLiteral("id"));
    return id.isDouble() ? std::optional<qint64>(id.toInteger()) : std::nullopt;
}

std::optional<QDateTime> createdAt(const ChatHistoryWithInputViewRow& row) {
    const QDateTime at = QDateTime::fromString(row.data().value(QStringLiteral("created_at")).toString(), Qt::ISODateWithMs);
    return at.isValid() ? std::optional<QDateTime>(at) : std::nullopt;
}

ChatHistoryWithInputViewRow pendingRow(const PendingChatItem& item, qint64 id, const QString& role,
                                       const QString& message, qint64 atMs) {
    QJsonObject columns;
    columns.insert(QStringLiteral("id"), id);
    columns.insert(QStringLiteral("role"), role);
    columns.insert(QStringLiteral("message"), message);
    columns.insert(QStringLiteral("wallet_id"), item.walletId);
    columns.insert(QStringLiteral("user_id"), item.userId);
    columns.insert(QStringLiteral("created_at"), supaDateTimeText(QDateTime::fromMSecsSinceEpoch(atMs, Qt::UTC)));
    columns.insert(QStringLiteral("is_transaction"), false);
    columns.insert(QStringLiteral("is_edited"), false);
    return ChatHistoryWithInputViewRow(columns);
}

}  // namespace

QList<ChatHistoryWithInputViewRow> withLocalRows(const LocalRows& local, const QList<ChatHistoryWithInputViewRow>& fetched,
                                                 qint64 walletId) {
    QList<ChatHistoryWithInputViewRow> merged;
    QSet<qint64> overlayIds;
    for (auto it = local.constBegin(); it != local.constEnd(); ++it) {
        if (it->row.data().value(QStringLiteral("wallet_id")).toInteger() != walletId) continue;
        merged.append(it->row);
        overlayIds.insert(it.key());
    }
    // With nothing to merge, the fetched rows go back in the order they came; the sort below runs
    // only on a merged list.
    if (merged.isEmpty()) return fetched;
    for (const ChatHistoryWithInputViewRow& row : fetched) {
        const auto id = rowId(row);
        // The overlay's copy wins: with local row 7 and fetched rows 7 and 6, the result holds the
        // local 7 and the fetched 6. A fetched row without an id cannot be compared, so it is
        // kept.
        if (!id || !overlayIds.contains(*id)) merged.append(row);
    }
    const QDateTime epoch(QDate(1970, 1, 1), QTime(0, 0));
    // Rows without a readable time count as 1970 and sink towards the end. On equal times the
    // higher id comes first, which keeps the order the same from one merge to the next.
    std::stable_sort(merged.begin(), merged.end(), [&epoch](const auto& a, const auto& b) {
        const QDateTime ta = createdAt(a).value_or(epoch);
        const QDateTime tb = createdAt(b).value_or(epoch);
        if (ta != tb) return ta > tb;
        return rowId(a).value_or(0) > rowId(b).value_or(0);
    });
    return merged;
}

bool dropConfirmedRows(LocalRows& local, const QList<ChatHistoryWithInputViewRow>& fetched, qint64 walletId,
                       int pageSize, int sequence) {
    if (local.isEmpty()) return false;
    QSet<qint64> fetchedIds;
    for (const ChatHistoryWithInputViewRow& row : fetched)
        if (const auto id = rowId(row)) fetchedIds.insert(*id);
    // Beyond a full page older rows may exist; an overlay row older than all of its rows
    // may lie there.
    std::optional<QDateTime> earliest;
    // A page that is not full leaves this unset, and then every overlay row counts as covered,
    // even one the fetch did not return.
    if (fetched.size() >= pageSize) {
        for (const ChatHistoryWithInputViewRow& row : fetched) {
            const auto at = createdAt(row);
            if (at && (!earliest || *at < *earliest)) earliest = at;
        }
    }
    bool changed = false;
    for (auto it = local.begin(); it != local.end();) {
        const auto at = createdAt(it->row);
        // If a full page reaches back to 10:00, an unfetched overlay row from 09:00 stays, while
        // one from 10:00 or 10:30 is covered. A row without a readable time counts as covered too.
        const bool covered = fetchedIds.contains(it.key()) || !earliest || !at || !(*at < *earliest);
        // Strictly less: a fetch numbered 5 may drop a row numbered 4 but not 5 or 6, as it may
        // have missed what was written after it began.
        if (it->sequence < sequence && it->row.data().value(QStringLiteral("wallet_id")).toInteger() == walletId &&
            covered) {
            // erase already gives the next entry, so the iterator moves on by itself only when a
            // row is kept.
            it = local.erase(it);
            changed = true;
        } else {
            ++it;
        }
    }
    return changed;
}

QVariantList localRowMaps(const LocalRows& local) {
    QList<const LocalChatRow*> entries;
    for (const LocalChatRow& entry : local) entries.append(&entry);
    // The map runs by row id, so the entries are put in order of sequence here. Pointers are
    // sorted to avoid moving the rows themselves.
    std::sort(entries.begin(), entries.end(), [](const auto* a, const auto* b) { return a->sequence < b->sequence; });
    QVariantList rows;
    for (const LocalChatRow* entry : entries) rows.append(entry->row.data().toVariantMap());
    return rows;
}

QList<ChatHistoryWithInputViewRow> pendingRows(const QList<PendingChatItem>& items) {
    QList<ChatHistoryWithInputViewRow> rows;
    int k = 0;
    // Walks from the back, so the items must come oldest first for the result to be newest first.
    for (auto it = items.crbegin(); it != items.crend(); ++it, ++k) {
        const PendingChatItem& item = *it;
        const QString reply = item.status == PendingStatus::failed ? ChatStrings::pendingFailedReply()
                                                                   : ChatStrings::pendingWaitingReply();
        const QString said = item.source == PendingSource::image   ? ChatStrings::pendingPhoto()
                             : item.source == PendingSource::voice ? ChatStrings::pendingVoiceNote()
                                                                   : item.content.value_or(QString());
        // The answer is dated one millisecond after the message, matching its place ahead of it.
        // Ids follow the item's place, not the item: the newest message is -2, and becomes -4 once
        // another is queued.
        ChatHistoryWithInputViewRow answer =
            pendingRow(item, -(2 * k + 1), QStringLiteral("assistant"), reply, item.createdAtMs + 1);
        // A failed item's row offers Retry and Discard.
        if (item.status == PendingStatus::failed) answer.data().insert(QStringLiteral("pending_failed"), true);
        rows.append(answer);
        rows.append(pendingRow(item, -(2 * k + 2), QStringLiteral("user"), said, item.createdAtMs));
    }
    return rows;
}

QVariantList displayRows(const QList<ChatHistoryWithInputViewRow>& pending, const QList<ChatHistoryWithInputViewRow>& chat) {
    QVariantList rows;
    // Queued rows go first, as in ChatMessageListRows::rowAt, so an index means the same row in
    // both.
    for (const auto* list : {&pending, &chat})
        for (const ChatHistoryWithInputViewRow& row : *list) rows.append(row.data().toVariantMap());
    return rows;
}

}  // namespace ChatShownRows
