#pragma once

#include <QTimer>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <qcoro/qcorotask.h>

#include "kivo/util/async.h"
#include "kivo/util/stream.h"

// A stream of repository results that starts its work when the first listener arrives:
// a producer coroutine emits values itself and may then hand over to a source stream
// (a local watch), whose values pass through an asynchronous mapping one at a time, in
// order. When the last listener leaves, the source subscription ends and no further
// value is produced.
template <typename T>
class RepositoryStream : public std::enable_shared_from_this<RepositoryStream<T>> {
public:
    using Ptr = std::shared_ptr<RepositoryStream<T>>;
    using Producer = std::function<QCoro::Task<void>(Ptr)>;

    // The producer runs once, on the first listen.
    static Stream<T> create(Producer producer) {
        Ptr self(new RepositoryStream<T>());
        // Kept here, not in the listen callback: the running producer's captures must
        // outlive that callback, which is cleared when the last listener leaves.
        self->producer_ = std::move(producer);
        Stream<T> stream = self->out_.stream();
        // The callbacks hold the state until the last listener leaves, then let it go.
        self->out_.setOnListen([self] {
            if (self->started_) return;
            self->started_ = true;
            startTask(self->producer_(self), QStringLiteral("[repository]"));
        });
        std::weak_ptr<RepositoryStream<T>> weak = self;
        self->out_.setOnCancel([weak] {
            if (auto s = weak.lock()) s->stop();
        });
        return stream;
    }

    // One value, at once.
    static Stream<T> just(T value) {
        return create([value = std::move(value)](Ptr s) -> QCoro::Task<void> {
            s->add(value);
            s->close();
            co_return;
        });
    }

    bool stopped() const { return stopped_; }
    void add(const T& value) {
        if (!stopped_) out_.add(value);
    }
    void addError(std::exception_ptr error) {
        if (!stopped_) out_.addError(error);
    }
    void close() {
        if (!stopped_) out_.close();
    }

    // Continues with the values of a source stream, each mapped in arrival order; a
    // mapping that gives nothing emits nothing. Source errors pass on; its end ends this.
    // A source followed before is let go, with what it still had to map: a value it
    // was mapping is not emitted after the new source's.
    template <typename S>
    void follow(Stream<S> source, std::function<QCoro::Task<std::optional<T>>(S)> map) {
        if (stopped_) return;
        if (cancelSource_) std::exchange(cancelSource_, nullptr)();
        if (steps_) steps_->dropped = true;
        steps_ = std::make_shared<Steps>();
        std::weak_ptr<RepositoryStream<T>> weak = this->shared_from_this();
        std::weak_ptr<Steps> weakSteps = steps_;
        auto push = [weak, weakSteps](std::function<QCoro::Task<void>()> step) {
            auto s = weak.lock();
            auto steps = weakSteps.lock();
            if (!s || s->stopped_ || !steps || steps->dropped) return;
            steps->queue.push_back(std::move(step));
            if (!steps->draining) startTask(drain(s, steps), QStringLiteral("[repository]"));
        };
        // Whether a step of this source may still emit.
        auto live = [weak, weakSteps]() -> Ptr {
            auto s = weak.lock();
            auto steps = weakSteps.lock();
            return s && steps && !steps->dropped ? s : nullptr;
        };
        auto subscription = std::make_shared<Subscription<S>>(source.listen(
            [live, push, map](const S& value) {
                push([live, map, value]() -> QCoro::Task<void> {
                    std::optional<T> mapped = co_await map(value);
                    auto s = live();
                    if (s && mapped) s->add(*mapped);
                });
            },
            [live, push](std::exception_ptr error) {
                push([live, error]() -> QCoro::Task<void> {
                    if (auto s = live()) s->addError(error);
                    co_return;
                });
            },
            [live, push] {
                push([live]() -> QCoro::Task<void> {
                    if (auto s = live()) s->close();
                    co_return;
                });
            }));
        cancelSource_ = [subscription] { subscription->cancel(); };
    }

    // Continues with every value of a stream of the same kind.
    void follow(Stream<T> source) {
        std::function<QCoro::Task<std::optional<T>>(T)> pass = [](T value) -> QCoro::Task<std::optional<T>> {
            co_return value;
        };
        follow<T>(std::move(source), std::move(pass));
    }

private:
    RepositoryStream() : out_({.broadcast = true, .replayLatest = true}) {}

    // The mapping steps of one followed source, run one at a time in order.
    struct Steps {
        std::deque<std::function<QCoro::Task<void>()>> queue;
        bool draining = false;
        bool dropped = false;  // a later source took over
    };

    static QCoro::Task<void> drain(Ptr s, std::shared_ptr<Steps> steps) {
        steps->draining = true;
        while (!steps->queue.empty() && !s->stopped_ && !steps->dropped) {
            auto step = std::move(steps->queue.front());
            steps->queue.pop_front();
            try {
                co_await step();
            } catch (...) {
                if (!steps->dropped) s->addError(std::current_exception());
            }
        }
        steps->draining = false;
    }

    void stop() {
        stopped_ = true;
        // Deferred: this runs inside the controller's own cancel callback, which the
        // clearing below destroys; clearing also breaks the cycle that kept us alive.
        QTimer::singleShot(0, [keep = this->shared_from_this()] {
            if (keep->cancelSource_) keep->cancelSource_();
            keep->cancelSource_ = nullptr;
            keep->out_.setOnListen(nullptr);
            keep->out_.setOnCancel(nullptr);
        });
    }

    StreamController<T> out_;
    Producer producer_;
    std::function<void()> cancelSource_;  // ends the followed source's subscription
    std::shared_ptr<Steps> steps_;        // the followed source's
    bool started_ = false;
    bool stopped_ = false;
};
