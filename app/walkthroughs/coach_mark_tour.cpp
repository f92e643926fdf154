/*
 * Steps through a tour once: show starts it, next moves on, and skip or finish ends it. All of
 * them share index_, showing_ and done_; once done_ is set, the tour can't be shown again. Each
 * change emits stepChanged, from which QML rereads the current step.
 */
#include "walkthroughs/coach_mark_tour.h"

CoachMarkTour::CoachMarkTour(QList<CoachMarkStep> steps, Options options, QObject* parent)
    : QObject(parent), steps_(std::move(steps)), options_(std::move(options)) {}

QQuickItem* CoachMarkTour::currentItem() const {
    if (!showing_ || index_ >= steps_.size() || !steps_[index_].key) return nullptr;
    return steps_[index_].key->item();
}

bool CoachMarkTour::roundedRect() const {
    return index_ < steps_.size() && steps_[index_].shape == CoachMarkStep::Shape::RoundedRect;
}

double CoachMarkTour::cornerRadius() const { return index_ < steps_.size() ? steps_[index_].radius : 0; }

// Doesn't look at showing_, so the last step's content stays readable after the tour closes.
QVariantMap CoachMarkTour::currentContent() const {
    if (index_ >= steps_.size()) return {};
    const CoachMarkStep& step = steps_[index_];
    return {{QStringLiteral("content"), step.content},
            {QStringLiteral("icon"), step.icon},
            {QStringLiteral("title"), step.title},
            {QStringLiteral("text"), step.text}};
}

QList<CoachMarkTargetKey*> CoachMarkTour::targets() const {
    QList<CoachMarkTargetKey*> keys;
    for (const CoachMarkStep& step : steps_) keys.append(step.key.data());
    return keys;
}

void CoachMarkTour::show() {
    if (showing_ || done_ || steps_.isEmpty()) return;
    showing_ = true;
    emit stepChanged();
}

void CoachMarkTour::next() {
    if (!showing_) return;
    // With three steps the index goes 0, 1, 2, and the third call finishes.
    if (index_ + 1 < steps_.size()) {
        ++index_;
        emit stepChanged();
        return;
    }
    finish();
}

void CoachMarkTour::skip() {
    if (!showing_) return;
    // A false answer leaves the tour on its step; onFinish doesn't run for a skip.
    if (options_.onSkip()) close();
}

void CoachMarkTour::finish() {
    if (done_) return;
    close();
    options_.onFinish();
}

void CoachMarkTour::close() {
    if (done_) return;
    // Set before the signals, so a listener that calls finish returns at once.
    done_ = true;
    showing_ = false;
    emit stepChanged();
    emit closed();
}
