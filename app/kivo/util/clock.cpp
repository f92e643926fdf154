/*
 * Serves the app's time from an installed clock or, without one, from the system, and switches the
 * process's time zone through the TZ variable.
 */
#include "kivo/util/clock.h"

#include <ctime>

namespace {
std::unique_ptr<Clock>& installed() {
    static std::unique_ptr<Clock> clock;
    return clock;
}
// A null id removes TZ, which puts the system's default zone back. tzset() makes the C library
// take up the change.
void applyTimeZone(const QByteArray* id) {
    if (id) qputenv("TZ", *id); else qunsetenv("TZ");
    tzset();
}
}  // namespace

QDateTime Clock::now() const { return QDateTime::currentDateTime(); }

qint64 Clock::nowMsSinceEpoch() const { return QDateTime::currentMSecsSinceEpoch(); }

// Ask for it afresh instead of keeping the reference: install() destroys the custom clock it
// replaces.
Clock& Clock::instance() {
    static Clock systemClock;
    auto& custom = installed();
    return custom ? *custom : systemClock;
}

void Clock::install(std::unique_ptr<Clock> clock) { installed() = std::move(clock); }

ScopedTimeZone::ScopedTimeZone(const QByteArray& ianaId) {
    // Kept apart from the value because qgetenv() gives an empty array both for an unset TZ and
    // for an empty one.
    hadPrevious_ = qEnvironmentVariableIsSet("TZ");
    previous_ = qgetenv("TZ");
    applyTimeZone(&ianaId);
}

ScopedTimeZone::~ScopedTimeZone() { applyTimeZone(hadPrevious_ ? &previous_ : nullptr); }
