#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

// The key under which the transactions tab and the home page keep their live feed: the user, the period
// kind, the kind's period text and the selected wallets sorted ascending, joined by
// "_" ("u_1_2025-05-01T00:00:00.000_3_7"). Any change of these makes a new feed.
QString inputViewCacheUniqueKey(const QString& userId, int periodKind, const std::optional<QDateTime>& day,
                                const std::optional<QDateTime>& week, const std::optional<QDateTime>& month,
                                const std::optional<QDateTime>& year, const std::optional<QDateTime>& startCustom,
                                const std::optional<QDateTime>& endCustom, QList<qint64> walletIds);

// The key of the app state's period and selected wallets, for the user.
QString inputViewCacheKeyOfSelection(const QString& userId);
