#pragma once

#include <qcoro/qcorotask.h>

// Fetches into the shared image cache the icons of the locally stored categories that
// have no built-in asset, so they show offline later. Done once per process: the
// flag is set when an icon was fetched or every stored icon is built in; otherwise the
// next call (say, at the next return online) tries again. Never fails to its caller.
class IconPrecacheService {
public:
    static QCoro::Task<void> precacheCategoryIcons();
    // Whether this process's precache is done.
    static bool done();
    // A fresh process's flag (tests).
    static void resetForTesting();
};
