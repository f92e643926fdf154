/*
 * Reads one wallet's chat rows and hands them on as accepted data and as drawn rows. A request
 * passes through start() into run(), where the query races a time limit sharing one Progress, and
 * end() draws the outcome and closes the fetch. Each fetch takes a sequence number before its
 * query starts, and accept() uses it to refuse rows older than those already kept. Two copies are
 * held: lastRows_ serves as the fallback, drawnRows_ is what the page shows.
 */
#include "app_pages/transactions/add_transaction_chat_mode/chat_history_fetch.h"

#include <QPointer>

#include "app_pages/transactions/add_transaction_chat_mode/chat_page_tags.h"
#include "kivo/util/async.h"
#include "kivo/util/log.h"
#include "repositories/chat_history_repository.h"
#include "repositories/repository_registry.h"

using ChatPageTags::kTag;

namespace {

constexpr double kPagingEdge = 200;
constexpr int kPageStep = 10;
constexpr int kMaxRetries = 3;

}  // namespace

ChatHistoryFetch::ChatHistoryFetch(const ChatTimings& timings, Page page, QObject* parent)
    : QObject(parent), timings_(timings), page_(std::move(page)) {}

void ChatHistoryFetch::request() {
    if (disposed_) return;
    const qint64 wallet = page_.currentWalletId();
    // A fetch of the same rows under way may have started before the occasion (a write
    // of the page): one more follows it.
    if (fetch_ && fetch_->pageSize == pageSize_ && fetch_->walletId == wallet) {
        fetchAgain_ = true;
        return;
    }
    start(pageSize_, wallet);
}

// Registers the fetch before anything can finish, because without a network end() runs right here
// and must find its own sequence in fetch_. A fetch of another size or wallet simply takes over
// fetch_; the earlier one may still deliver rows but no longer closes anything.
void ChatHistoryFetch::start(int pageSize, qint64 walletId) {
    const Fetch fetch{page_.nextSequence(), pageSize, walletId};
    fetch_ = fetch;
    fetchAgain_ = false;
    if (!page_.hasNetworkInterface()) {
        // Not a fallback: nothing is retried until an occasion after the interface returns.
        end(fetch, fallbackRows(walletId), false);
        return;
    }
    auto progress = std::make_shared<Progress>();
    QPointer<ChatHistoryFetch> self = this;
    // Running out of time does not cancel the query. It shows the fallback and closes the fetch,
    // while run() keeps waiting and may still bring late rows.
    QTimer::singleShot(timings_.chatFetchLimitMs, this, [self, progress, fetch] {
        if (!self || progress->done) return;
        progress->fellBack = true;
        self->end(fetch, self->fallbackRows(fetch.walletId), true);
    });
    startTask(run(progress, fetch), kTag);
}

QCoro::Task<void> ChatHistoryFetch::run(std::shared_ptr<Progress> progress, Fetch fetch) {
    QPointer<ChatHistoryFetch> self = this;
    std::optional<QList<ChatHistoryWithInputViewRow>> rows;
    try {
        rows = co_await RepositoryRegistry::instance().chatHistory().queryWalletHistory(fetch.walletId, fetch.pageSize);
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("chat history fetch failed: ") + QString::fromUtf8(e.what()));
    }
    // The object may have been destroyed during the await, so no member is touched before this
    // check.
    if (!self) co_return;
    const bool answered = progress->fellBack;
    // Set before end() so that the time limit, should it fire later, leaves this finished fetch
    // alone.
    progress->done = true;
    if (!rows) {
        // If the time limit already answered, it has drawn the fallback and scheduled the retry,
        // so a failure after it adds nothing.
        if (!answered) end(fetch, fallbackRows(fetch.walletId), true);
        co_return;
    }
    const bool kept = accept(*rows, fetch.walletId, fetch.pageSize, fetch.sequence);
    if (answered) {
        // Late rows, after the fallback was shown: drawn as they are, without a new fetch.
        if (kept) draw(fetch.pageSize, fetch.walletId, *rows);
        co_return;
    }
    // Refused rows go on as nullopt, which draws nothing yet still closes the fetch. An empty
    // list, by contrast, is drawn as an empty chat.
    end(fetch, kept ? rows : std::nullopt, false);
}

void ChatHistoryFetch::end(const Fetch& fetch, const std::optional<QList<ChatHistoryWithInputViewRow>>& rows,
                           bool fellBack) {
    if (rows) draw(fetch.pageSize, fetch.walletId, *rows);
    // A fetch that has been replaced, or that was already closed, must not clear the state of the
    // current one or start its retries.
    if (!fetch_ || fetch_->sequence != fetch.sequence) return;
    fetch_.reset();
    if (fellBack) scheduleRetry();
    if (fetchAgain_) {
        fetchAgain_ = false;
        request();
    }
}

QList<ChatHistoryWithInputViewRow> ChatHistoryFetch::fallbackRows(qint64 walletId) const {
    return lastRowsWalletId_ == walletId ? lastRows_ : QList<ChatHistoryWithInputViewRow>();
}

bool ChatHistoryFetch::accept(const QList<ChatHistoryWithInputViewRow>& rows, qint64 walletId, int pageSize,
                              int sequence) {
    // With sequence 7 accepted, a late answer numbered 5 is refused, while 7 or 8 passes.
    if (sequence < acceptedSequence_) return false;
    acceptedSequence_ = sequence;
    lastRows_ = rows;
    lastRowsWalletId_ = walletId;
    if (retryTimer_) retryTimer_->stop();
    retryAttempts_ = 0;
    emit accepted(rows, walletId, pageSize, sequence);
    return true;
}

// Both copies are trimmed, since a later fallback would otherwise bring the deleted messages back.
// Rows without an id stay, and no signal is emitted.
void ChatHistoryFetch::removeMessages(const QSet<qint64>& ids) {
    auto removeFrom = [&ids](QList<ChatHistoryWithInputViewRow>& rows) {
        rows.removeIf([&ids](const ChatHistoryWithInputViewRow& row) { return row.id() && ids.contains(*row.id()); });
    };
    removeFrom(drawnRows_);
    removeFrom(lastRows_);
}

void ChatHistoryFetch::scheduleRetry() {
    if (disposed_ || !page_.hasNetworkInterface() || retryPending() || retryAttempts_ >= kMaxRetries) return;
    if (!retryTimer_) {
        retryTimer_ = new QTimer(this);
        retryTimer_->setSingleShot(true);
        connect(retryTimer_, &QTimer::timeout, this, &ChatHistoryFetch::request);
    }
    // The wait doubles with each attempt: a base of 1000 ms gives 1000, 2000 and 4000 ms, after
    // which kMaxRetries stops further ones until the count is reset.
    retryTimer_->start(timings_.chatRetryBaseMs * (1 << retryAttempts_));
    ++retryAttempts_;
}

void ChatHistoryFetch::draw(int pageSize, qint64 walletId, const QList<ChatHistoryWithInputViewRow>& rows) {
    // Rows of a wallet left meanwhile are never shown for the new one.
    if (walletId != page_.currentWalletId()) return;
    drawnRows_ = rows;
    drawnWalletId_ = walletId;
    // Only an answer for the current page size settles paging. With pageSize_ at 20, a late answer
    // for 10 rows is drawn but leaves loadingMore_ set; 20 rows for 20 mean there may be more, 17
    // mean the end.
    if (pageSize == pageSize_) {
        hasMore_ = rows.size() >= pageSize_;
        loadingMore_ = false;
    }
    emit drawn();
}

void ChatHistoryFetch::scrolled(double position, double maxScrollExtent) {
    // With an extent of 1000, positions from 800 on ask for more. loadingMore_ holds back the
    // scroll events that follow until rows of the new size are drawn.
    if (position < maxScrollExtent - kPagingEdge || loadingMore_ || !hasMore_) return;
    loadingMore_ = true;
    pageSize_ += kPageStep;
    emit pagingChanged();
    request();
}
