#pragma once

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>
#include <utility>

#include "kivo/nav/route_page_entry.h"

// Where the home page's pieces still to come plug in: dialogs, pickers, services and
// sections that other features bring, each named by the feature it waits for. Each does
// nothing, answers "nothing chosen" or leaves its place to a stand-in until its feature
// installs the real one.
struct HomeHooks {
    using Step = std::function<QCoro::Task<void>()>;
    static QCoro::Task<void> done() { co_return; }

    // A start-up job of another feature: the rewards' milestone sweep (may throw; the
    // page logs and goes on).
    Step milestoneSweep = done;

    // The home prompts of the import and rewards features: the import offer in a dialog
    // (completes when it closes, however it was closed) and the pending badge
    // celebrations one after another.
    Step showImportPrompt = done;
    std::function<QCoro::Task<void>(RoutePageEntry* page)> drainMilestoneCelebrations = [](RoutePageEntry*) {
        return done();
    };

    // QML components in the page's places (empty: the page's own stand-in): the
    // assistant's avatar.
    QString avatarComponentUrl;

    static HomeHooks& instance();
    // A fresh set of hooks (tests start from the defaults).
    static void reset();
};
