/*
 * Sends a HEAD request to every configured address at once and settles on a single answer. Each
 * finished reply reports to a ProbeRace shared by that check, which decides on the first success
 * or on the last failure. hasInternetAccess waits for the decision, aborts the replies still
 * running, then publishes the answer and returns it.
 */
#include "services/connectivity/internet_checker.h"

#include <QNetworkReply>
#include <QPointer>
#include <memory>
#include <qcoro/qcorosignal.h>

#include "platform/build_settings/build_settings.h"

HttpInternetChecker::HttpInternetChecker(QList<InternetProbe> probes, int timeoutMs)
    : probes_(std::move(probes)), timeoutMs_(timeoutMs) {}

namespace {

// The probes of one check: the first success decides, or the last failure.
class ProbeRace : public QObject {
    Q_OBJECT
public:
    explicit ProbeRace(int pending) : pending_(pending) {}
    bool decided() const { return decided_; }
    bool result() const { return result_; }
    void probeFinished(bool ok) {
        --pending_;
        // With three probes, failures take the count to 2 and then 1 without deciding; a success
        // in third place still gives true, a third failure gives false.
        if (ok) decide(true);
        else if (pending_ <= 0) decide(false);
    }
    void decide(bool value) {
        // The first decision stands, so the signal is emitted at most once per race.
        if (decided_) return;
        decided_ = true;
        result_ = value;
        emit decidedWith(value);
    }

signals:
    void decidedWith(bool reachable);

private:
    int pending_;
    bool decided_ = false;
    bool result_ = false;
};

}  // namespace

QCoro::Task<bool> HttpInternetChecker::hasInternetAccess() {
    auto race = std::make_shared<ProbeRace>(int(probes_.size()));
    QList<QPointer<QNetworkReply>> replies;
    // No reply would ever finish without probes, so the race is decided here.
    if (probes_.isEmpty()) race->decide(false);
    for (const InternetProbe& probe : std::as_const(probes_)) {
        QNetworkRequest request(probe.url);
        request.setTransferTimeout(timeoutMs_);
        QNetworkReply* reply = network_.head(request);
        replies.append(reply);
        // The race is the context object, so the connection ends with it and the raw pointer is
        // not used after its death.
        QObject::connect(reply, &QNetworkReply::finished, race.get(), [reply, anyResponse = probe.anyResponseCounts,
                                                                      raw = race.get()] {
            const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
            reply->deleteLater();
            // The status attribute exists only if an HTTP answer came: a 503 passes where any
            // response counts, while a timeout has no status and fails both tests.
            raw->probeFinished(anyResponse ? status.isValid() : status.toInt() == 200);
        });
    }
    // A signal emitted before the wait begins would be missed, so a race already decided must not
    // be awaited.
    if (!race->decided()) co_await qCoro(race.get(), &ProbeRace::decidedWith);
    // Once decided, the other probes' answers no longer matter.
    race->disconnect();
    for (const QPointer<QNetworkReply>& reply : std::as_const(replies)) {
        if (!reply) continue;
        // abort() emits finished at once; disconnecting first keeps it from reporting to the
        // decided race.
        QObject::disconnect(reply, nullptr, race.get(), nullptr);
        reply->abort();
        reply->deleteLater();
    }
    const bool reachable = race->result();
    status_.add(reachable);
    co_return reachable;
}

QList<InternetProbe> HttpInternetChecker::probesFromSettings() {
    const BuildSettings& settings = BuildSettings::instance();
    QString health = settings.backendUrl;
    while (health.endsWith(QLatin1Char('/'))) health.chop(1);
    health += QStringLiteral("/auth/v1/health");
    QList<InternetProbe> probes;
    for (const QString& endpoint : settings.effectiveProbeEndpoints())
        probes.append(InternetProbe{QUrl(endpoint), endpoint == health});
    // An endpoint counts as the health address only if its text equals the built one exactly; any
    // other spelling needs status 200.
    return probes;
}

#include "internet_checker.moc"
