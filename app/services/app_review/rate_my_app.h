#pragma once

#include <QString>
#include <qcoro/qcorotask.h>

// How long after one review request the next may be asked: 30 days.
inline constexpr qint64 kReviewRequestIntervalMs = 30LL * 24 * 3600 * 1000;
// Epoch milliseconds of the last review request, in the preferences store.
inline const QString kLastReviewRequestKey = QStringLiteral("last_review_request_ms");

// Asks for the in-app review at most once every 30 days, and only where the platform
// has a review prompt; the request is noted before it is made, and not awaited.
QCoro::Task<void> rateMyApp();
