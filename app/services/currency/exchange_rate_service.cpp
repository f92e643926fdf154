/*
 * Keeps a table of rates per US dollar in memory and answers conversions from it without waiting.
 * init fills the table from the stored copy; startRefresh is the single gate to the backend and
 * either launches runRefresh, does nothing because one is running, or leaves a watch for sign-in.
 * Stored and fetched rates both enter through applyCache, which sets the table and its fetch time
 * together. A failed read is logged and leaves the earlier table in use.
 */
#include "services/currency/exchange_rate_service.h"

#include "backend/supabase/database/supa_serialize.h"
#include "backend/supabase/supa_flow.h"
#include "kivo/util/async.h"
#include "kivo/util/clock.h"
#include "kivo/util/log.h"
#include "platform/preferences/preferences_store.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <cmath>
#include <qcoro/qcorosignal.h>
#include <stdexcept>

namespace {

const QString kTag = QStringLiteral("[fx]");
// Six hours, 21,600,000 in milliseconds.
constexpr qint64 kFreshForMs = 6LL * 60 * 60 * 1000;

// Holds the one service behind instance() and install(); as a function-local static it is built on
// first use, whatever the order of static initialisation.
std::unique_ptr<ExchangeRateService>& installed() {
    static std::unique_ptr<ExchangeRateService> service;
    return service;
}

QString localIsoText(const QDateTime& moment) {
    return supaDateTimeText(moment.toLocalTime());
}

// A numeric column may come as a JSON number or as its text.
std::optional<double> numberOf(const QJsonValue& value) {
    // Text that is no number gives none, and readLatestRates then passes over that row.
    if (value.isDouble()) return value.toDouble();
    if (value.isString()) {
        bool ok = false;
        const double number = value.toString().toDouble(&ok);
        if (ok) return number;
    }
    return std::nullopt;
}

bool hasSession() {
    try {
        return SupaFlow::client().currentSession().has_value();
    } catch (const std::logic_error&) {
        return false;  // the backend client is not set up yet
    }
}

}  // namespace

const QString ExchangeRateService::kStorageKey = QStringLiteral("fx_latest_v1");

ExchangeRateService& ExchangeRateService::instance() {
    if (!installed()) installed() = std::make_unique<ExchangeRateService>();
    return *installed();
}

void ExchangeRateService::install(std::unique_ptr<ExchangeRateService> service) {
    installed() = std::move(service);
}

QCoro::Task<void> ExchangeRateService::init() {
    if (!loaded_) {
        // Set before the read, so a copy that cannot be read is tried once and not on every init.
        loaded_ = true;
        try {
            if (const std::optional<QString> text = PreferencesStore::instance().getString(kStorageKey)) {
                QJsonParseError error;
                const QJsonDocument document = QJsonDocument::fromJson(text->toUtf8(), &error);
                if (error.error != QJsonParseError::NoError) throw std::runtime_error(error.errorString().toStdString());
                if (!document.isObject()) throw std::runtime_error("the stored copy is not an object");
                applyCache(document.object());
            }
        } catch (const std::exception& e) {
            logLine(kTag, QStringLiteral("cache load failed: ") + QString::fromUtf8(e.what()));
        }
    }
    // After a missing or failed copy there is no fetch time, which counts as stale, so this also
    // covers the first start.
    if (isStale()) startRefresh();
    co_return;
}

bool ExchangeRateService::isStale() const {
    if (!fetchTime_) return true;
    // A copy exactly six hours old is still fresh.
    return Clock::instance().nowMsSinceEpoch() - fetchedAtMs_ > kFreshForMs;
}

QCoro::Task<void> ExchangeRateService::refresh() {
    startRefresh();
    // Tested after the start: without a session nothing runs, and a refresh that has already ended
    // has sent its signal, so waiting for it would never finish.
    if (refreshing_) co_await qCoro(this, &ExchangeRateService::refreshFinished);
}

void ExchangeRateService::startRefresh() {
    if (refreshing_) return;
    if (!hasSession()) {
        // One watch is enough; repeated lookups while signed out do not add more.
        if (!waitingForSession_) waitForSession();
        return;
    }
    waitingForSession_ = false;
    // Set before the task is created, because the coroutine runs at once up to its first
    // suspension and clears the flag itself when it ends.
    refreshing_ = true;
    startTask(runRefresh(), kTag);
}

// The signed-out caller may not read the table; asking anyway only earns a refusal.
void ExchangeRateService::waitForSession() {
    waitingForSession_ = true;
    try {
        // The watch stays until the next wait replaces it: cancelling it from inside
        // its own callback is not needed, the flag ends its part.
        sessionWatch_ = SupaFlow::client().onAuthStateChange().listen([this](const AuthState& state) {
            // Events without a session leave the wait in place, and events after the wait has
            // ended are ignored.
            if (!state.session || !waitingForSession_) return;
            waitingForSession_ = false;
            if (isStale()) startRefresh();
        });
    } catch (const std::logic_error&) {
        waitingForSession_ = false;  // no backend client yet: the next lookup asks again
    }
}

QCoro::Task<void> ExchangeRateService::runRefresh() {
    try {
        co_await readLatestRates();
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("refresh failed, keeping cache: ") + QString::fromUtf8(e.what()));
    }
    // Cleared before the signal, so whoever it wakes sees the refresh as over and can start
    // another. Both outcomes of the read pass here.
    refreshing_ = false;
    emit refreshFinished();
}

QCoro::Task<void> ExchangeRateService::readLatestRates() {
    BackendClient& client = SupaFlow::client();
    PostgrestQuery query = client.from(QStringLiteral("exchange_rate_latest"));
    query.select(QStringLiteral("currency_code, rate_per_usd, rate_date"));
    const QJsonValue reply = co_await client.execute(std::move(query));

    QJsonObject rates;
    std::optional<QDateTime> latestDate;
    for (const QJsonValue& value : reply.toArray()) {
        const QJsonObject row = value.toObject();
        const QString code = row.value(QStringLiteral("currency_code")).toString().toUpper();
        const std::optional<double> rate = numberOf(row.value(QStringLiteral("rate_per_usd")));
        // Rates become divisors in rate(), so zero and negative values are dropped. Writing the
        // test as !(rate > 0) also drops NaN, for which every comparison is false.
        if (code.isEmpty() || !rate || !(*rate > 0) || !std::isfinite(*rate)) continue;
        rates.insert(code, *rate);  // a later row of the same code wins
        if (const std::optional<QDateTime> date = supaParseDateTime(row.value(QStringLiteral("rate_date")).toString())) {
            // Rows may carry different days; the newest one stands for the whole copy.
            if (!latestDate || *date > *latestDate) latestDate = date;
        }
    }
    // A reply without a usable rate changes neither the table nor its fetch time, so it does not
    // pass for a fresh copy.
    if (rates.isEmpty()) co_return;

    const QJsonObject copy{
        {QStringLiteral("fetched_at"), localIsoText(Clock::instance().now())},
        {QStringLiteral("rate_date"), latestDate ? QJsonValue(localIsoText(*latestDate)) : QJsonValue()},
        {QStringLiteral("rates"), rates},
    };
    // Done before ratesChanged goes out, so listeners that look up a rate get the new table.
    applyCache(copy);
    const QString text = QString::fromUtf8(QJsonDocument(copy).toJson(QJsonDocument::Compact));
    if (!PreferencesStore::instance().setString(kStorageKey, text)) {
        throw std::runtime_error("the rates could not be stored");
    }
    emit ratesChanged();
}

void ExchangeRateService::applyCache(const QJsonObject& copy) {
    const QJsonValue ratesValue = copy.value(QStringLiteral("rates"));
    // A copy without a rates object leaves the current table and fetch time untouched.
    if (!ratesValue.isObject()) return;
    const QJsonObject stored = ratesValue.toObject();
    QHash<QString, double> rates;
    for (auto it = stored.begin(); it != stored.end(); ++it) {
        if (it.value().isDouble()) rates.insert(it.key().toUpper(), it.value().toDouble());
    }
    // One assignment: a lookup never sees a half-replaced table.
    rates_ = std::move(rates);
    const QDateTime fetched =
        QDateTime::fromString(copy.value(QStringLiteral("fetched_at")).toString(), Qt::ISODateWithMs);
    // With an unreadable time the rates stay usable, but isStale() is true and the next lookup
    // asks for new ones.
    fetchTime_ = fetched.isValid() ? std::optional<QDateTime>(fetched) : std::nullopt;
    fetchedAtMs_ = fetched.isValid() ? fetched.toMSecsSinceEpoch() : 0;
}

std::optional<double> ExchangeRateService::rate(const QString& from, const QString& to) {
    const QString source = from.toUpper();
    const QString target = to.toUpper();
    if (source.isEmpty() || target.isEmpty()) return std::nullopt;
    // Answered before the table is consulted, so amounts in one currency need no rates and start
    // no refresh.
    if (source == target) return 1.0;
    // Comes before the iterators are taken, since applyCache replaces rates_ and would leave them
    // dangling.
    if (isStale()) startRefresh();
    const auto sourceRate = rates_.constFind(source);
    const auto targetRate = rates_.constFind(target);
    if (sourceRate == rates_.cend() || targetRate == rates_.cend()) return std::nullopt;
    // Both rates are per dollar, so the dollar cancels out: with 0.8 EUR and 160 JPY to the
    // dollar, EUR to JPY is 160 / 0.8 = 200.
    return *targetRate / *sourceRate;
}

std::optional<double> ExchangeRateService::convert(const QString& from, const QString& to, double amount) {
    const std::optional<double> r = rate(from, to);
    if (!r) return std::nullopt;
    // Rounded once, on the final product; the rate itself keeps its full precision.
    return roundFor(to, amount * *r);
}

double ExchangeRateService::roundFor(const QString& code, double amount) {
    static const QSet<QString> zeroDecimal{
        QStringLiteral("BIF"), QStringLiteral("CLP"), QStringLiteral("DJF"), QStringLiteral("GNF"),
        QStringLiteral("IDR"), QStringLiteral("ISK"), QStringLiteral("JPY"), QStringLiteral("KMF"),
        QStringLiteral("KRW"), QStringLiteral("PYG"), QStringLiteral("RWF"), QStringLiteral("UGX"),
        QStringLiteral("VND"), QStringLiteral("VUV"), QStringLiteral("XAF"), QStringLiteral("XOF"),
        QStringLiteral("XPF"),
    };
    // 2.5 JPY becomes 3, while 1.236 USD becomes 1.24 on the line below.
    if (zeroDecimal.contains(code.toUpper())) return std::round(amount);
    return std::round(amount * 100) / 100;
}
