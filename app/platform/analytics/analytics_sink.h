#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <memory>

// Which wrapper reported a record.
enum class AnalyticsChannel {
    Events,       // app events and screen views (logFirebaseEvent)
    Product,      // product analytics (DovraAnalytics)
    Ads,          // ads-relevant facts (DovraMeta)
    Attribution,  // install attribution (DovraAirbridge)
    Crash,        // crash and error reports (CrashReporter)
};
QString channelName(AnalyticsChannel channel);

struct AnalyticsRecord {
    AnalyticsChannel channel;
    QString name;
    QJsonObject parameters;
    QDateTime at;  // UTC

    QJsonObject toJson() const;
};

// The one place every analytics, attribution and crash record goes: appended as a JSON
// line to a file on this device, kept in memory (the latest few hundred) for whoever
// wants to look, and posted to an endpoint when one is configured. Recording never
// fails towards the caller; a write or post that fails is dropped.
class AnalyticsSink : public QObject {
    Q_OBJECT
public:
    // postEndpoint: empty keeps every record on this device.
    explicit AnalyticsSink(QString filePath, QString postEndpoint = {}, QObject* parent = nullptr);

    void record(AnalyticsChannel channel, const QString& name, const QJsonObject& parameters = {});

    QList<AnalyticsRecord> records() const { return records_; }
    QList<AnalyticsRecord> records(AnalyticsChannel channel) const;
    QString filePath() const { return filePath_; }

    // The process's sink: a file in the support folder, posting to the analytics host
    // of the build settings when set, unless one was installed (nullptr resets).
    static AnalyticsSink& instance();
    static void install(std::unique_ptr<AnalyticsSink> sink);

signals:
    void recorded(const AnalyticsRecord& record);

private:
    void append(const QByteArray& line);
    void post(const QByteArray& body);

    QString filePath_;
    QString postEndpoint_;
    QList<AnalyticsRecord> records_;
    std::unique_ptr<QNetworkAccessManager> network_;
};
