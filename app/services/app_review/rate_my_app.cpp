/*
 * Checks the stored time of the last request and the platform's support before asking for a
 * review.
 */
#include "services/app_review/rate_my_app.h"

#include <optional>

#include "kivo/util/clock.h"
#include "platform/in_app_review/in_app_review.h"
#include "platform/preferences/preferences_store.h"

QCoro::Task<void> rateMyApp() {
    PreferencesStore& store = PreferencesStore::instance();
    const std::optional<qint64> last = store.getInt(kLastReviewRequestKey);
    const qint64 now = Clock::instance().nowMsSinceEpoch();
    // With no stored time the request is due; so it is at exactly 30 days.
    const bool due = !last || now - *last >= kReviewRequestIntervalMs;
    InAppReview& review = InAppReview::instance();
    // Returning here leaves the stored time alone, so an unavailable prompt does not start a new
    // 30-day wait.
    if (!due || !review.isAvailable()) co_return;
    store.setInt(kLastReviewRequestKey, now);
    review.requestReview();
}
