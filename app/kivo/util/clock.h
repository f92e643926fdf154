#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QTimeZone>
#include <memory>

// The one source of "now" for the app's date logic, so tests can pin it.
// The process's local time zone is the device's (TZ); tests change it with
// ScopedTimeZone.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const;  // local time
    // The same instant as milliseconds since 1970, without the zone work of now():
    // for checks that run on every row.
    virtual qint64 nowMsSinceEpoch() const;
    QDate today() const { return now().date(); }
    QDateTime nowUtc() const { return now().toUTC(); }
    QTimeZone timeZone() const { return QTimeZone::systemTimeZone(); }
    QByteArray timeZoneName() const { return QTimeZone::systemTimeZoneId(); }

    static Clock& instance();
    // Installs a clock in place of the system one (ownership passes); nullptr restores it.
    static void install(std::unique_ptr<Clock> clock);
};

// A clock that stands still at a set moment until moved.
class FixedClock : public Clock {
public:
    explicit FixedClock(QDateTime moment) : moment_(std::move(moment)) {}
    QDateTime now() const override { return moment_.toLocalTime(); }
    qint64 nowMsSinceEpoch() const override { return moment_.toMSecsSinceEpoch(); }
    void set(QDateTime moment) { moment_ = std::move(moment); }
    void advanceMs(qint64 ms) { moment_ = moment_.addMSecs(ms); }

private:
    QDateTime moment_;
};

// Switches the process's local time zone for its lifetime (tests only).
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const QByteArray& ianaId);
    ~ScopedTimeZone();
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    QByteArray previous_;
    bool hadPrevious_ = false;
};
