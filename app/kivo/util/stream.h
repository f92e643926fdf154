/*
 * Carries values, errors and the end of a stream from a controller to its listeners by direct
 * calls on the caller's stack. The controller and its Stream copies share one Core, while a
 * Subscription holds that Core weakly and its own Listener strongly. An event goes through a
 * snapshot of the listeners to deliver, which runs it, buffers it or drops it. Nothing here takes
 * a lock, so feeding, listening and cancelling must happen on one thread.
 */
#pragma once

#include <algorithm>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

// A push stream of values, fed by a StreamController.
//
// Listeners get a Subscription handle; destroying it cancels the listener, so a page
// that owns its subscriptions never receives events after it is gone. A paused
// subscription buffers events and delivers them on resume. A broadcast stream takes any
// number of listeners; a single-subscription stream takes one. With replay on, a new
// listener is first handed the latest value (watch queries and the signed-in user work
// that way: whoever listens late still sees the current state).
template <typename T>
class StreamController;

namespace stream_detail {

// One listener's callbacks and state, shared by the Core's list and the Subscription. Data, errors
// and the end wait in the same buffer, so a paused listener gets them in the order they came.
template <typename T>
struct Listener {
    std::function<void(const T&)> onData;
    std::function<void(std::exception_ptr)> onError;
    std::function<void()> onDone;
    bool paused = false;
    bool cancelled = false;
    std::deque<std::function<void()>> buffered;
};

// The shared state behind a stream. It stays alive as long as a controller or a Stream holds it;
// subscriptions do not prolong it.
template <typename T>
struct Core {
    bool broadcast = true;
    bool replayLatest = false;
    bool closed = false;
    bool everListened = false;
    // Set by add even with no listener or with replay off; replayLatest only decides whether
    // listen hands it out.
    std::optional<T> latest;
    std::vector<std::shared_ptr<Listener<T>>> listeners;
    std::function<void()> onListen;  // first listener arrived
    std::function<void()> onCancel;  // last listener left

    void deliver(const std::shared_ptr<Listener<T>>& l, std::function<void()> event) {
        // A listener cancelled by an earlier callback of the same round is still in the snapshot;
        // this check keeps the event from it.
        if (l->cancelled) return;
        if (l->paused) {
            l->buffered.push_back(std::move(event));
            return;
        }
        event();
    }

    // A snapshot, so listeners may subscribe or cancel from inside a callback.
    std::vector<std::shared_ptr<Listener<T>>> snapshot() const { return listeners; }

    // A listener that is not in the list returns early, so onCancel runs only when a removal
    // really empties the list.
    void remove(const std::shared_ptr<Listener<T>>& l) {
        auto it = std::find(listeners.begin(), listeners.end(), l);
        if (it == listeners.end()) return;
        listeners.erase(it);
        if (listeners.empty() && onCancel) onCancel();
    }
};

}  // namespace stream_detail

// The owning handle of one listener. It can be moved but not copied, so exactly one handle decides
// when the listening ends; a moved-from handle is empty and its calls do nothing.
template <typename T>
class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<stream_detail::Core<T>> core,
                 std::shared_ptr<stream_detail::Listener<T>> listener)
        : core_(std::move(core)), listener_(std::move(listener)) {}
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept { *this = std::move(other); }
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            // Assigning over a live handle ends the old listening. When both listen to the same
            // broadcast stream, the new listener was added before this point, so the list goes
            // from 1 to 2 to 1 and onCancel does not run.
            cancel();
            core_ = std::move(other.core_);
            listener_ = std::move(other.listener_);
        }
        return *this;
    }
    ~Subscription() { cancel(); }

    void cancel() {
        if (!listener_) return;
        // The flag goes up before the removal, so that a delivery round or a resume loop already
        // under way stops at this listener.
        listener_->cancelled = true;
        listener_->buffered.clear();
        if (auto core = core_.lock()) core->remove(listener_);
        // Dropping the listener makes a second cancel, and the destructor after it, do nothing.
        listener_.reset();
    }
    void pause() {
        if (listener_) listener_->paused = true;
    }
    void resume() {
        if (!listener_ || !listener_->paused) return;
        listener_->paused = false;
        // A buffered event may destroy this Subscription, so the loop works on its own reference
        // and touches no member from here on.
        auto keep = listener_;
        // The flags are read again before each event: if the first of three events pauses the
        // listener, the other two stay buffered for the next resume.
        while (!keep->buffered.empty() && !keep->paused && !keep->cancelled) {
            // Taken out of the queue before it runs, because the event may cancel the listener and
            // so clear the buffer.
            auto event = std::move(keep->buffered.front());
            keep->buffered.pop_front();
            event();
        }
    }
    bool isActive() const { return listener_ && !listener_->cancelled; }
    bool isPaused() const { return listener_ && listener_->paused; }

private:
    std::weak_ptr<stream_detail::Core<T>> core_;
    std::shared_ptr<stream_detail::Listener<T>> listener_;
};

template <typename T>
class Stream {
public:
    Stream() = default;
    explicit Stream(std::shared_ptr<stream_detail::Core<T>> core) : core_(std::move(core)) {}

    bool isValid() const { return core_ != nullptr; }
    bool isBroadcast() const { return core_ && core_->broadcast; }

    [[nodiscard]] Subscription<T> listen(std::function<void(const T&)> onData,
                                         std::function<void(std::exception_ptr)> onError = {},
                                         std::function<void()> onDone = {}) const {
        if (!core_) throw std::logic_error("listen on an empty stream");
        // everListened is never reset, so a single-subscription stream refuses a second listener
        // even after the first has cancelled.
        if (!core_->broadcast && core_->everListened)
            throw std::logic_error("stream has already been listened to");
        core_->everListened = true;
        auto listener = std::make_shared<stream_detail::Listener<T>>();
        listener->onData = std::move(onData);
        listener->onError = std::move(onError);
        listener->onDone = std::move(onDone);
        // Read before the new listener joins the list; afterwards the list could not be empty.
        const bool first = core_->listeners.empty();
        core_->listeners.push_back(listener);
        // The replay runs inside listen, before onListen and before the caller has its handle, so
        // the callback must not rely on the Subscription being stored yet.
        if (core_->replayLatest && core_->latest && listener->onData) listener->onData(*core_->latest);
        if (core_->closed) {
            // Listening to a closed stream gives the replayed value, if there is one, then the end
            // at once; onListen is not called.
            if (listener->onDone) listener->onDone();
        } else if (first && core_->onListen) {
            core_->onListen();
        }
        return Subscription<T>(core_, listener);
    }

private:
    std::shared_ptr<stream_detail::Core<T>> core_;
};

// The feeding end of a stream. Once closed, it ignores further values, errors and closes.
template <typename T>
class StreamController {
public:
    struct Options {
        bool broadcast = true;
        bool replayLatest = false;
    };
    StreamController() : StreamController(Options{}) {}
    explicit StreamController(Options options) : core_(std::make_shared<stream_detail::Core<T>>()) {
        core_->broadcast = options.broadcast;
        core_->replayLatest = options.replayLatest;
    }
    StreamController(const StreamController&) = delete;
    StreamController& operator=(const StreamController&) = delete;

    Stream<T> stream() const { return Stream<T>(core_); }

    void add(const T& value) {
        if (core_->closed) return;
        core_->latest = value;
        for (auto& l : core_->snapshot()) {
            if (!l->onData) continue;
            // The closure may end up in the listener's own buffer, where a strong pointer would
            // form a cycle and keep the listener alive. The value is copied in, as the caller's
            // reference may be gone by the time of a resume.
            std::weak_ptr<stream_detail::Listener<T>> weak = l;
            core_->deliver(l, [weak, value] {
                if (auto s = weak.lock(); s && !s->cancelled) s->onData(value);
            });
        }
    }
    // An error neither closes the stream nor changes latest, so late listeners are not told of it.
    // A listener without onError is passed over.
    void addError(std::exception_ptr error) {
        if (core_->closed) return;
        for (auto& l : core_->snapshot()) {
            if (!l->onError) continue;
            std::weak_ptr<stream_detail::Listener<T>> weak = l;
            core_->deliver(l, [weak, error] {
                if (auto s = weak.lock(); s && !s->cancelled) s->onError(error);
            });
        }
    }
    void close() {
        if (core_->closed) return;
        // Set before the callbacks run, so an add or close from inside onDone has no effect.
        core_->closed = true;
        for (auto& l : core_->snapshot()) {
            if (!l->onDone) continue;
            std::weak_ptr<stream_detail::Listener<T>> weak = l;
            core_->deliver(l, [weak] {
                if (auto s = weak.lock(); s && !s->cancelled) s->onDone();
            });
        }
    }

    bool hasListener() const { return !core_->listeners.empty(); }
    bool isClosed() const { return core_->closed; }
    const std::optional<T>& latest() const { return core_->latest; }
    // The hook runs each time the list goes from empty to one listener while the stream is open,
    // not for listeners already present when it is set.
    void setOnListen(std::function<void()> f) { core_->onListen = std::move(f); }
    void setOnCancel(std::function<void()> f) { core_->onCancel = std::move(f); }

private:
    std::shared_ptr<stream_detail::Core<T>> core_;
};
