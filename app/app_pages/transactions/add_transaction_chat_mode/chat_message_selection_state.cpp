/*
 * Keeps the ids of the selected chat messages and carries out copying and deleting them. Long
 * presses and taps change the id list and the mode flag, and changed() tells QML about both.
 * Deleting runs in two stages: the selected rows are gathered and confirmed in a dialog, then
 * performBulkDelete() removes transactions before chat rows. Success ends the selection, while a
 * failure keeps it and emits deleteStopped().
 */
#include "app_pages/transactions/add_transaction_chat_mode/chat_message_selection_state.h"

#include <QPointer>

#include "app_pages/transactions/add_transaction_chat_mode/chat_page_tags.h"
#include "component/chat/confirm_delete_chat/confirm_delete_chat_widget.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/async.h"
#include "kivo/util/log.h"
#include "kivo/widgets/haptic_feedback.h"
#include "l10n/chat_page_strings.h"
#include "platform/clipboard/clipboard.h"
#include "repositories/chat_history_repository.h"
#include "repositories/input_repository.h"
#include "repositories/repository_registry.h"

using ChatPageTags::kTag;

namespace {

constexpr int kCopiedToastMs = 1200;

}  // namespace

// The list is held by reference, not copied, so it must outlive this object.
ChatMessageSelectionState::ChatMessageSelectionState(const QList<ChatHistoryWithInputViewRow>& shownRows, QObject* parent)
    : QObject(parent), shownRows_(shownRows) {}

QVariantList ChatMessageSelectionState::selectedChatIdList() const {
    QVariantList ids;
    for (qint64 id : selectedChatIds_) ids.append(id);
    return ids;
}

void ChatMessageSelectionState::handleChatLongPress(qint64 id) {
    // Rows of queued messages (negative ids) are never selected.
    if (isSelectionMode_ || id <= 0) return;
    HapticFeedback::instance().impact(HapticFeedback::Impact::Medium);
    isSelectionMode_ = true;
    selectedChatIds_ = {id};
    emit changed();
}

// In selection mode a tap on a queued row is also reported as handled, although it selects
// nothing, so the caller does not treat it as an ordinary tap.
bool ChatMessageSelectionState::handleChatTap(qint64 id) {
    if (!isSelectionMode_) return false;
    if (id > 0) toggleChatSelection(id);
    return true;
}

// Removing the last id also ends selection mode: with only 5 selected, a tap on 5 leaves the list
// empty and the mode off. New ids go to the end, so the list keeps the order of selection.
void ChatMessageSelectionState::toggleChatSelection(qint64 id) {
    if (selectedChatIds_.removeOne(id)) {
        if (selectedChatIds_.isEmpty()) isSelectionMode_ = false;
    } else {
        selectedChatIds_.append(id);
    }
    emit changed();
}

void ChatMessageSelectionState::toggleSelectionMode() {
    isSelectionMode_ = false;
    selectedChatIds_.clear();
    emit changed();
}

void ChatMessageSelectionState::copySelectedMessage() {
    if (selectedChatIds_.isEmpty()) return;
    // With several rows selected, the one selected earliest is copied. If it is no longer among
    // the shown rows, nothing happens.
    const qint64 id = selectedChatIds_.first();
    for (const ChatHistoryWithInputViewRow& row : shownRows_) {
        if (row.id() != id) continue;
        const QString message = row.message().value_or(QString());
        // A row without text leaves the clipboard as it was and shows no message.
        if (message.isEmpty()) return;
        Clipboard::instance().setText(message);
        showAppSnackBar(ChatPageStrings::messageCopied(), kCopiedToastMs);
        return;
    }
}

// The rows are passed by value, so the coroutine works on a snapshot even if the page's list
// changes while the dialog is open.
void ChatMessageSelectionState::deleteSelected() { startTask(showDeleteConfirmationAndDelete(shownRows_), kTag); }

QCoro::Task<void> ChatMessageSelectionState::showDeleteConfirmationAndDelete(
    QList<ChatHistoryWithInputViewRow> rows) {
    QList<ChatHistoryWithInputViewRow> selected;
    int transactionCount = 0;
    for (const ChatHistoryWithInputViewRow& row : rows) {
        if (!row.id() || !selectedChatIds_.contains(*row.id())) continue;
        selected.append(row);
        if (row.transactionId()) ++transactionCount;
    }
    if (selected.isEmpty()) co_return;
    QPointer<ChatMessageSelectionState> self = this;
    // The closure carries its own copy of the gathered rows, so what is deleted is what the dialog
    // counted, whatever the selection has become by then. The guarded pointer covers a page closed
    // before the confirmation.
    auto onConfirm = [self, selected] {
        if (self) startTask(self->performBulkDelete(selected), kTag);
    };
    co_await ConfirmDeleteChatWidget::show(int(selected.size()), transactionCount, std::move(onConfirm));
}

QCoro::Task<void> ChatMessageSelectionState::performBulkDelete(QList<ChatHistoryWithInputViewRow> selected) {
    QPointer<ChatMessageSelectionState> self = this;
    QList<qint64> rowIds;
    QList<qint64> transactionIds;
    for (const ChatHistoryWithInputViewRow& row : selected) {
        if (row.id()) rowIds.append(*row.id());
        // Several chat rows can point at one transaction, so its id is added only once.
        if (row.transactionId() && !transactionIds.contains(*row.transactionId())) transactionIds.append(*row.transactionId());
    }
    InputRepository& inputs = RepositoryRegistry::instance().input();
    ChatHistoryRepository& chat = RepositoryRegistry::instance().chatHistory();
    try {
        for (const ChatHistoryWithInputViewRow& row : selected) {
            // Only transfers have a second leg to find. If row 41 links to 42, both ids end up in
            // transactionIds; a leg that is not found, or has no numeric link, adds nothing.
            if (!row.transactionId() || row.type().value_or(QString()) != u"Transfer") continue;
            const std::optional<InputRow> leg = co_await inputs.queryByServerId(*row.transactionId());
            if (!self) co_return;
            const QJsonValue other = leg ? leg->data().value(QStringLiteral("linking_transfer_id")) : QJsonValue();
            if (other.isDouble() && !transactionIds.contains(other.toInteger())) transactionIds.append(other.toInteger());
        }
        // Transactions first: a failure after this point leaves chat rows that still
        // point at entries, never entries whose chat rows were removed.
        co_await inputs.deleteConfirmedByServerIds(transactionIds);
        if (!self) co_return;
        co_await chat.removeOfTransactions(transactionIds);
        if (!self) co_return;
        // The step before goes by transaction and so cannot reach messages that logged none; those
        // go here by their own ids.
        co_await chat.removeIds(rowIds);
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("bulk delete stopped: ") + QString::fromUtf8(e.what()));
        if (!self) co_return;
        // What did go is shown by a fresh fetch; the selection stays for another try.
        showAppSnackBar(ChatPageStrings::deleteFailed());
        emit deleteStopped();
        co_return;
    }
    if (!self) co_return;
    // Emitted only after every removal has succeeded, and before the selection is cleared.
    emit messagesDeleted(QSet<qint64>(rowIds.cbegin(), rowIds.cend()));
    toggleSelectionMode();
}
