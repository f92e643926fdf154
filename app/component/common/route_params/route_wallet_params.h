#pragma once

#include <QString>
#include <QVariantList>

#include "kivo/nav/ff_parameters.h"
#include "kivo/nav/ff_route.h"

// The wallet rows of a route parameter as their column maps (empty when absent or
// unreadable), as the pages that offer wallets take them.
QVariantList walletMapsOf(const FFParameters& p, const QString& name);

// The parameter of the pages that offer the user's wallets: "availableWallet", a list of
// wallet rows.
RouteParamSpec availableWalletsParam();
