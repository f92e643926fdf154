#pragma once

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>
#include <utility>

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

    // The home-screen widget's services the overview hands its figures to on every build
    // with rows; none is awaited: the widget summary (net change, expense, income) and
    // the quick-add context with its hint text.
    std::function<void(double netChange, double expense, double income)> syncWidgetData = [](double, double, double) {};
    std::function<void(const QString& hint)> saveQuickAddContext = [](const QString&) {};

    // The home prompts of the import, rewards and home-screen widget features: the
    // import offer in a dialog (completes when it closes, however
    // it was closed), the pending badge celebrations one after another, and the
    // home-screen widget promotion sheet (completes when closed).
    Step showImportPrompt = done;
    Step drainMilestoneCelebrations = done;
    Step showWidgetPromoSheet = done;

    // QML components in the page's places (empty: the page's own stand-in): the
    // assistant's avatar.
    QString avatarComponentUrl;

    static HomeHooks& instance();
    // A fresh set of hooks (tests start from the defaults).
    static void reset();
};
