// The chat page's shown rows: the fetched conversation (ChatHistoryFetch) merged with
// the overlay of the page's own writes, and the rows of the offline queue, rebuilt (see
// ChatShownRows) as fetches, the overlay and the queue change.
#include "app_pages/transactions/add_transaction_chat_mode/add_transaction_chat_mode_widget_state.h"
#include "app_pages/transactions/add_transaction_chat_mode/chat_page_tags.h"
#include "app_state.h"
#include "component/chat/chat_message_list/chat_shown_rows.h"
#include "kivo/util/async.h"
#include "services/pending_chat_parse/pending_chat_parse_service.h"

using ChatPageTags::kTag;

namespace {

// Read afresh at each call, so a caller sees the wallet of that moment and not the one the page
// was opened with.
qint64 currentWalletId() { return FFAppState::instance().currentWalletId(); }

}  // namespace

// The callbacks let the fetch ask the page for its wallet and network state at the moment it needs
// them. The fetch is a child of the page and is deleted with it.
ChatHistoryFetch* AddTransactionChatModeWidgetState::makeHistoryFetch() {
    ChatHistoryFetch::Page page;
    page.currentWalletId = [] { return currentWalletId(); };
    page.hasNetworkInterface = [this] { return connectivityService->hasNetworkInterface(); };
    // The number comes from the page's own localRowSequence_ and is raised before it is returned,
    // so no two calls get the same one. It comes back with accepted, where dropConfirmedRows uses
    // it.
    page.nextSequence = [this] { return ++localRowSequence_; };
    auto* fetch = new ChatHistoryFetch(timings, std::move(page), this);
    connect(fetch, &ChatHistoryFetch::accepted, this,
            [this](const QList<ChatHistoryWithInputViewRow>& rows, qint64 walletId, int pageSize, int sequence) {
                // Overlay rows go as soon as a fetch is accepted, and overlayChanged is emitted
                // only if some were really dropped.
                if (ChatShownRows::dropConfirmedRows(localChatRows_, rows, walletId, pageSize, sequence))
                    emit overlayChanged();
            });
    connect(fetch, &ChatHistoryFetch::drawn, this, &AddTransactionChatModeWidgetState::rebuildChatRows);
    connect(fetch, &ChatHistoryFetch::pagingChanged, this, &AddTransactionChatModeWidgetState::chatRowsChanged);
    return fetch;
}

void AddTransactionChatModeWidgetState::requestChatFetch() {
    if (!isDisposed_) historyFetch_->request();
}

void AddTransactionChatModeWidgetState::rebuildChatRows() {
    // Rows drawn for another wallet count as none. After a wallet switch the old conversation is
    // left out until the new wallet's rows are drawn.
    const bool sameWallet = historyFetch_->drawnWalletId() == currentWalletId();
    chatRows = ChatShownRows::withLocalRows(
        localChatRows_, sameWallet ? historyFetch_->drawnRows() : QList<ChatHistoryWithInputViewRow>(), currentWalletId());
    emit chatRowsChanged();
}

void AddTransactionChatModeWidgetState::rebuildPendingRows() {
    pendingRows = ChatShownRows::pendingRows(PendingChatParseService::instance().itemsForWallet(currentWalletId()));
    emit chatRowsChanged();
}

QVariantList AddTransactionChatModeWidgetState::displayRows() const {
    return ChatShownRows::displayRows(pendingRows, chatRows);
}

void AddTransactionChatModeWidgetState::_onChatScroll(double position, double maxScrollExtent) {
    historyFetch_->scrolled(position, maxScrollExtent);
}

void AddTransactionChatModeWidgetState::returnedFromOpenedPage() {
    requestChatFetch();
    startTask(refreshBudgetStatus(), kTag);
}

// Maps a negative row id back to its queue item. Each item takes two ids, counted from the newest,
// while the queue lists the newest last. With three items, -1 and -2 give index 2, -3 and -4 give
// index 1, and -7 lies past the end and gives nothing.
std::optional<QString> AddTransactionChatModeWidgetState::pendingItemOfRow(qint64 rowId) const {
    if (rowId >= 0) return std::nullopt;
    const QList<PendingChatItem> items = PendingChatParseService::instance().itemsForWallet(currentWalletId());
    const qsizetype newestFirst = (-rowId - 1) / 2;
    if (newestFirst >= items.size()) return std::nullopt;
    return items[items.size() - 1 - newestFirst].localId;
}

void AddTransactionChatModeWidgetState::retryPendingRow(qint64 rowId) {
    if (const auto id = pendingItemOfRow(rowId)) PendingChatParseService::instance().retryItem(*id, currentWalletId());
}

void AddTransactionChatModeWidgetState::discardPendingRow(qint64 rowId) {
    if (const auto id = pendingItemOfRow(rowId)) PendingChatParseService::instance().discardItem(*id);
}
