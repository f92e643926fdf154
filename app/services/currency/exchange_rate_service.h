#pragma once

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

#include "kivo/util/stream.h"
#include "platform/backend_client/auth_session.h"

// The process's table of exchange rates: units of each currency that one US dollar
// buys. A copy is kept in the preferences store so conversions work at once after
// start and offline; the table is read again from the backend when the copy is more
// than six hours old. The table is for signed-in users only: a refresh wanted before
// sign-in waits for a session. Lookups are synchronous and never wait for a refresh.
class ExchangeRateService : public QObject {
    Q_OBJECT
public:
    static ExchangeRateService& instance();
    // Tests put a fresh service in place (nullptr: a new one on next use).
    static void install(std::unique_ptr<ExchangeRateService> service);

    // Loads the kept copy once, then starts a refresh (not awaited) when it is stale.
    QCoro::Task<void> init();
    // Joins the refresh that is running or starts one; ends when it ends, whatever
    // its outcome (at once without a session).
    QCoro::Task<void> refresh();

    // Rate from one currency to another (amount_in_to = amount_in_from x rate), through
    // the dollar; none for an empty or unknown code. Starts a background refresh when
    // the table is stale.
    std::optional<double> rate(const QString& from, const QString& to);
    // The amount in the target currency, rounded for it; none without a rate.
    std::optional<double> convert(const QString& from, const QString& to, double amount);
    // Whole units for the zero-decimal currencies, cents for every other code. Halves
    // go away from zero, on the double product as computed.
    static double roundFor(const QString& code, double amount);

    bool isStale() const;
    bool isRefreshing() const { return refreshing_; }
    // A refresh is wanted but nobody is signed in yet.
    bool isWaitingForSession() const { return waitingForSession_; }
    std::optional<QDateTime> fetchTime() const { return fetchTime_; }

    static const QString kStorageKey;

signals:
    // After each refresh that brought rates.
    void ratesChanged();
    void refreshFinished();

private:
    void startRefresh();
    void waitForSession();
    QCoro::Task<void> runRefresh();
    QCoro::Task<void> readLatestRates();
    void applyCache(const QJsonObject& copy);

    QHash<QString, double> rates_;
    std::optional<QDateTime> fetchTime_;
    qint64 fetchedAtMs_ = 0;  // the same instant, for the check on every lookup
    bool refreshing_ = false;
    bool loaded_ = false;
    bool waitingForSession_ = false;
    Subscription<AuthState> sessionWatch_;
};
