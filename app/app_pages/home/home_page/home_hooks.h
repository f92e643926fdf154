#pragma once

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>
#include <utility>

class QQuickItem;

#include "backend/supabase/database/tables/wallet_view_with_members.h"

// Where the home page's pieces still to come plug in: dialogs, pickers, services and
// sections that other features bring. Each does nothing, answers "nothing chosen" or
// leaves its place to a stand-in until its feature installs the real one.
struct HomeHooks {
    using Step = std::function<QCoro::Task<void>()>;
    using DatePick = std::function<QCoro::Task<std::optional<QDateTime>>(QDateTime initial)>;
    using RangePick =
        std::function<QCoro::Task<std::optional<std::pair<QDateTime, QDateTime>>>(QDateTime start, QDateTime end)>;
    static QCoro::Task<void> done() { co_return; }
    static QCoro::Task<void> showWalletOrderSheet(QQuickItem* context, QList<WalletViewWithMembersRow> bySequence);

    // Start-up jobs of other features.
    std::function<QCoro::Task<void>(QString userId)> initPush = [](QString) { return done(); };
    Step showPersonalityDialog = done;  // not closed by a tap outside
    Step showReplyLanguageDialog = done;
    Step milestoneSweep = done;  // may throw; the page logs and goes on
    std::function<QCoro::Task<bool>()> notificationsPermitted = []() -> QCoro::Task<bool> { co_return true; };
    Step showReminderSheet = done;

    // The pickers of the period selector; the default stand-ins show a notice and
    // answer nothing chosen.
    DatePick pickDay;
    std::function<QCoro::Task<std::optional<QDateTime>>(QDateTime initial, QDateTime first, QDateTime last)> pickMonth;
    DatePick pickWeek;
    DatePick pickYear;
    RangePick pickRange;

    // The home-screen widget services the overview hands its figures to on every build
    // with rows; none is awaited: the widget summary (net change, expense, income) and
    // the quick-add context with its hint text.
    std::function<void(double netChange, double expense, double income)> syncWidgetData = [](double, double, double) {};
    std::function<void(const QString& hint)> saveQuickAddContext = [](const QString&) {};

    // The home prompts: the import offer in a dialog (completes when it closes, however
    // it was closed), the pending badge celebrations one after another, and the
    // home-screen widget promotion sheet (completes when closed).
    Step showImportPrompt = done;
    Step drainMilestoneCelebrations = done;
    Step showWidgetPromoSheet = done;

    // The sheet that orders the wallets (a long press on a wallet card), over the window
    // of `context`, with the wallets by sequence; completes when it closes.
    std::function<QCoro::Task<void>(QQuickItem* context, QList<WalletViewWithMembersRow> bySequence)>
        rearrangeWallets = &showWalletOrderSheet;

    // QML components in the page's places (empty: the page's own stand-in): the
    // assistant's avatar.
    QString avatarComponentUrl;

    static HomeHooks& instance();
    // A fresh set of hooks (tests start from the defaults).
    static void reset();
};
