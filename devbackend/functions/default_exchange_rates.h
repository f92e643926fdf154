#pragma once

#include <QHash>
#include <QString>

// Rates per US dollar that a fresh backend starts with: one for every currency the app
// lets users pick, fixed figures of a recent day.
const QHash<QString, double>& defaultExchangeRatesPerUsd();
