#pragma once

#include <QList>
#include <QObject>

#include "platform/analytics/analytics_sink.h"

// The records the process's analytics sink takes while this lives. The sink itself keeps
// only the latest few hundred, across tests, so counts are taken here.
class AnalyticsWatch {
public:
    AnalyticsWatch() {
        QObject::connect(&AnalyticsSink::instance(), &AnalyticsSink::recorded, &context_,
                         [this](const AnalyticsRecord& r) { records.append(r); });
    }
    // How many records of that name the channel took.
    int count(const QString& name, AnalyticsChannel channel = AnalyticsChannel::Events) const {
        int n = 0;
        for (const AnalyticsRecord& r : records) n += r.channel == channel && r.name == name;
        return n;
    }

    QList<AnalyticsRecord> records;

private:
    QObject context_;
};
