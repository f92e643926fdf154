#pragma once

#include <QList>
#include <QObject>
#include <QSet>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

#include "component/chat/chat_input/chat_timings.h"
#include "backend/supabase/database/tables/chat_history_with_input_view.h"

// The chat page's conversation as fetched: the newest rows of the wallet, read on
// occasions only, with a time limit (the rows last accepted stand in when it runs out)
// and up to three retries, a guard that keeps an older fetch from replacing a newer one,
// and paging by ten rows as the list nears its oldest end.
class ChatHistoryFetch : public QObject {
    Q_OBJECT

public:
    // What the fetch asks its page: the wallet shown, whether the device has a network,
    // and the next number of the page's one sequence (shared with the overlay's rows, so
    // a fetch knows which overlay rows were written before it started).
    struct Page {
        std::function<qint64()> currentWalletId;
        std::function<bool()> hasNetworkInterface;
        std::function<int()> nextSequence;
    };
    ChatHistoryFetch(const ChatTimings& timings, Page page, QObject* parent = nullptr);

    // A fetch now, or one more after the fetch of the same rows under way.
    void request();
    // The list was scrolled: near the oldest end a page of 10 more rows is asked for.
    void scrolled(double position, double maxScrollExtent);
    // Rows of a fetch with its sequence: kept unless a newer fetch's rows were kept.
    bool accept(const QList<ChatHistoryWithInputViewRow>& rows, qint64 walletId, int pageSize, int sequence);
    // The messages went: they leave the rows kept and drawn.
    void removeMessages(const QSet<qint64>& ids);
    // A row shown by the page: the retries start from none again.
    void resetRetries() { retryAttempts_ = 0; }
    // No fetch and no retry starts any more.
    void dispose() { disposed_ = true; }

    bool inFlight() const { return fetch_.has_value(); }
    int retryAttempts() const { return retryAttempts_; }
    bool retryPending() const { return retryTimer_ && retryTimer_->isActive(); }
    int pageSize() const { return pageSize_; }
    bool hasMore() const { return hasMore_; }
    bool loadingMore() const { return loadingMore_; }
    // The rows of the last accepted fetch (the overlay starts from them).
    const QList<ChatHistoryWithInputViewRow>& lastRows() const { return lastRows_; }
    // The rows last drawn and their wallet (none until the first fetch or its fallback).
    const QList<ChatHistoryWithInputViewRow>& drawnRows() const { return drawnRows_; }
    std::optional<qint64> drawnWalletId() const { return drawnWalletId_; }

signals:
    // Rows were accepted: the page drops the overlay rows they confirm.
    void accepted(const QList<ChatHistoryWithInputViewRow>& rows, qint64 walletId, int pageSize, int sequence);
    // The drawn rows changed.
    void drawn();
    // The page size or the paging state changed.
    void pagingChanged();

private:
    struct Fetch {
        int sequence = 0;
        int pageSize = 0;
        qint64 walletId = 0;
    };
    struct Progress {
        bool fellBack = false;
        bool done = false;
    };
    void start(int pageSize, qint64 walletId);
    QCoro::Task<void> run(std::shared_ptr<Progress> progress, Fetch fetch);
    void end(const Fetch& fetch, const std::optional<QList<ChatHistoryWithInputViewRow>>& rows, bool fellBack);
    QList<ChatHistoryWithInputViewRow> fallbackRows(qint64 walletId) const;
    void scheduleRetry();
    void draw(int pageSize, qint64 walletId, const QList<ChatHistoryWithInputViewRow>& rows);

    const ChatTimings& timings_;
    Page page_;
    bool disposed_ = false;
    int retryAttempts_ = 0;
    int pageSize_ = 10;
    bool hasMore_ = true;
    bool loadingMore_ = false;
    QList<ChatHistoryWithInputViewRow> lastRows_;
    std::optional<qint64> lastRowsWalletId_;
    std::optional<Fetch> fetch_;
    bool fetchAgain_ = false;
    int acceptedSequence_ = 0;
    QList<ChatHistoryWithInputViewRow> drawnRows_;
    std::optional<qint64> drawnWalletId_;
    QTimer* retryTimer_ = nullptr;
};
