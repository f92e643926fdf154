#pragma once

#include "kivo/util/clock.h"
#include "platform/preferences/preferences_store.h"
#include "services/currency/exchange_rate_service.h"

#include "event_loop.h"

#include <QJsonDocument>
#include <QJsonObject>

// The kept copy of a rate table as the rate service stores it.
inline QJsonObject rateCopyFetchedAt(const QDateTime& at, const QJsonObject& table) {
    return {{"fetched_at", at.toString("yyyy-MM-ddTHH:mm:ss.zzz")}, {"rate_date", QJsonValue()}, {"rates", table}};
}

inline void storeRateCopy(const QJsonObject& copy) {
    PreferencesStore::instance().setString(ExchangeRateService::kStorageKey,
                                           QString::fromUtf8(QJsonDocument(copy).toJson(QJsonDocument::Compact)));
}

// A fresh rate service holding the table, fetched a minute ago (so no refresh starts).
inline void installFreshRates(const QJsonObject& table) {
    ExchangeRateService::install(std::make_unique<ExchangeRateService>());
    storeRateCopy(rateCopyFetchedAt(Clock::instance().now().addSecs(-60), table));
    runTask(ExchangeRateService::instance().init());
}
