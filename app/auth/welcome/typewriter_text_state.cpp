/*
 * Derives the visible part of a text from an animation controller's value, which is turned into a
 * number of leading grapheme clusters. A new text rewinds and restarts the controller once the
 * component is complete; before that it is only stored, and componentComplete starts the first
 * reveal. The last visible count is remembered, so controller steps that uncover no further
 * cluster send no signal.
 */
#include "auth/welcome/typewriter_text_state.h"

#include <QEasingCurve>
#include <algorithm>
#include <cmath>

#include "platform/text_segmentation/grapheme_clusters.h"

namespace {

constexpr int kMsPerCluster = 45;
constexpr int kShortestMs = 900;
constexpr int kLongestMs = 2400;

const QEasingCurve& easeOut() {
    static const QEasingCurve curve = [] {
        QEasingCurve c(QEasingCurve::BezierSpline);
        c.addCubicBezierSegment(QPointF(0, 0), QPointF(0.58, 1), QPointF(1, 1));
        return c;
    }();
    return curve;
}

}  // namespace

TypewriterTextState::TypewriterTextState(QObject* parent)
    : QObject(parent), controller_(new KivoAnimationController(this)) {
    connect(controller_, &KivoAnimationController::valueChanged, this, [this] {
        // Only a change of the visible count is worth a new layout of the runs.
        const int count = visibleCount();
        if (count != lastVisible_) {
            lastVisible_ = count;
            emit revealChanged();
        }
    });
}

void TypewriterTextState::setText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    // Split before textChanged goes out, because the count and duration read on that signal come
    // from this list.
    characters_ = graphemeClusters(text_);
    emit textChanged();
    if (shown_) {
        controller_->stop();
        retarget();
        start();
    } else {
        emit revealChanged();
    }
}

void TypewriterTextState::componentComplete() {
    shown_ = true;
    retarget();
    start();
}

void TypewriterTextState::retarget() {
    controller_->setDurationMs(durationMs());
    controller_->setValue(0);
    lastVisible_ = 0;
    // Sent even when the count was already 0, since a new text changes the hidden part too.
    emit revealChanged();
}

void TypewriterTextState::start() {
    controller_->forward(controller_->value());
}

QString TypewriterTextState::visibleText() const {
    return characters_.mid(0, visibleCount()).join(QString());
}

QString TypewriterTextState::hiddenText() const {
    return characters_.mid(visibleCount()).join(QString());
}

int TypewriterTextState::durationForClusters(int clusters) {
    // 10 clusters give 450 ms, raised to 900; 30 give 1350; 100 give 4500, cut to 2400.
    return std::clamp(clusters * kMsPerCluster, kShortestMs, kLongestMs);
}

int TypewriterTextState::visibleClustersAt(int clusters, qreal value) {
    // The end is answered without the curve, so rounding cannot hold back the last cluster.
    if (value >= 1) return clusters;
    if (value <= 0) return 0;
    // Rounded down, so a cluster appears only when its full share is reached: 10 clusters at an
    // eased value of 0.37 show 3.
    return std::clamp(int(std::floor(clusters * easeOut().valueForProgress(value))), 0, clusters);
}
