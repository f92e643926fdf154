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

    // Start-up jobs of other features: push notifications' registration, the rewards'
    // milestone sweep (may throw; the page logs and goes on), the daily reminder's
    // permission and sheet, and the home-screen widget's quick-add entries made meanwhile.
    std::function<QCoro::Task<void>(QString userId)> initPush = [](QString) { return done(); };
    Step milestoneSweep = done;
    std::function<QCoro::Task<bool>()> notificationsPermitted = []() -> QCoro::Task<bool> { co_return true; };
    Step showReminderSheet = done;
    Step drainQuickAddQueue = done;

    // The home-screen widget's quick-add context with its hint text, handed over on every
    // build of the overview with rows; not awaited.
    std::function<void(const QString& hint)> saveQuickAddContext = [](const QString&) {};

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
