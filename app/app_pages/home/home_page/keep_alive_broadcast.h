#pragma once

#include <memory>
#include <optional>

#include "kivo/util/stream.h"

// A broadcast stream over a source stream that subscribes to the source once, when its
// first listener comes, and keeps that one subscription: when the last listener leaves
// it is paused, when one comes back it is resumed and first handed the latest value.
// Destroying the wrapper cancels the source subscription, which is how a replaced
// feed ends.
template <typename T>
class KeepAliveBroadcast {
public:
    explicit KeepAliveBroadcast(Stream<T> source)
        : source_(std::move(source)), out_(typename StreamController<T>::Options{true, true}) {
        out_.setOnListen([this] {
            if (sub_) {
                sub_->resume();
                return;
            }
            sub_ = source_.listen([this](const T& value) { out_.add(value); },
                                  [this](std::exception_ptr error) { out_.addError(error); },
                                  [this] { out_.close(); });
        });
        out_.setOnCancel([this] {
            if (sub_) sub_->pause();
        });
    }
    KeepAliveBroadcast(const KeepAliveBroadcast&) = delete;
    KeepAliveBroadcast& operator=(const KeepAliveBroadcast&) = delete;
    ~KeepAliveBroadcast() {
        out_.setOnListen({});
        out_.setOnCancel({});
        sub_.reset();
    }

    Stream<T> stream() const { return out_.stream(); }
    bool isSubscribed() const { return sub_.has_value() && sub_->isActive(); }
    bool isPaused() const { return sub_.has_value() && sub_->isPaused(); }

private:
    Stream<T> source_;
    StreamController<T> out_;
    std::optional<Subscription<T>> sub_;
};

template <typename T>
std::shared_ptr<KeepAliveBroadcast<T>> _keepAliveBroadcast(Stream<T> source) {
    return std::make_shared<KeepAliveBroadcast<T>>(std::move(source));
}
