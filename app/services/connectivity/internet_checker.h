#pragma once

#include <QList>
#include <QNetworkAccessManager>
#include <QUrl>
#include <memory>
#include <qcoro/qcorotask.h>

#include "kivo/util/stream.h"

// One reachability probe: an address, and whether any HTTP answer counts (the
// backend's health endpoint) or only status 200 (any other address).
struct InternetProbe {
    QUrl url;
    bool anyResponseCounts = false;
};

// Answers whether the internet is reachable by probing addresses in parallel: reachable
// as soon as one probe succeeds, unreachable when all have failed. Every answer is
// also published on statusChanges().
class InternetChecker {
public:
    virtual ~InternetChecker() = default;
    virtual QCoro::Task<bool> hasInternetAccess() = 0;
    virtual Stream<bool> statusChanges() const = 0;
};

class HttpInternetChecker : public InternetChecker {
public:
    static constexpr int kProbeTimeoutMs = 15000;

    explicit HttpInternetChecker(QList<InternetProbe> probes, int timeoutMs = kProbeTimeoutMs);
    QCoro::Task<bool> hasInternetAccess() override;
    Stream<bool> statusChanges() const override { return status_.stream(); }

    // The probes of the build settings: the backend's health endpoint accepts any
    // answer, other configured addresses need status 200.
    static QList<InternetProbe> probesFromSettings();

private:
    QList<InternetProbe> probes_;
    int timeoutMs_;
    QNetworkAccessManager network_;
    StreamController<bool> status_;
};
