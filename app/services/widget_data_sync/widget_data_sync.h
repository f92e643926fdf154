#pragma once

#include <QList>
#include <QString>
#include <QTimer>
#include <qcoro/qcorotask.h>

#include "backend/supabase/database/tables/input_view.h"
#include "services/widget_data_sync/widget_home_view.h"

// Keeps the summary widget's keys of the widget store in step with what the home page
// shows: the period's income, expense and net change for the selected wallets, what the
// period and selection are, the sign-in state and the language; and, 600 ms after the
// last such write, a summary per wallet so the widget can follow a wallet of its own.
// Unchanged figures never reach the store. Failures are logged and swallowed.
//
// Signing out raises a generation: a write whose reads started before it, or under
// another user, is dropped, so a slow read cannot bring the last user's figures back.
class WidgetDataSync {
public:
    static constexpr int kWalletSummaryDelayMs = 600;
    static constexpr int kWalletSummaryLimit = 25;

    static WidgetDataSync& instance();

    // The home page, with the figures it shows.
    void syncWithData(double balance, double expense, double income, const WidgetHomeView& view);
    // After an entry was logged elsewhere (the chat, the offline queue's replay): reads
    // the period's rows itself.
    QCoro::Task<void> syncFromQuery(WidgetHomeView view);
    // Sign-out: the signed-out values, and the widgets drawn again.
    void clearWidgetData();

    // income - expense + money moved in - money moved out, plus the opening balance over
    // all time. Amounts in the totals currency unless `convert` is false.
    static double periodNetChange(const QList<InputViewRow>& rows, const QList<qint64>& walletIds,
                                  double openingBalance, bool allTime, bool walletsCombined, bool convert = true);

    // Back to a fresh start (tests).
    void reset();

private:
    WidgetDataSync();

    // Whose figures a run computes, checked again before it writes.
    struct Ticket {
        quint64 generation = 0;
        QString userId;
    };
    Ticket ticketNow() const;
    bool stillCurrent(const Ticket& ticket) const;

    void _writeFollowingApp(double balance, double expense, double income, const WidgetHomeView& view);
    void _write(const QString& code, const QString& symbol, int walletCount, const QString& mode,
                const QString& names, double balance, double expense, double income, const WidgetHomeView& view);
    void _scheduleWalletSummaries(const WidgetHomeView& view);
    QCoro::Task<void> runWalletSummaries();
    QCoro::Task<void> _syncWalletSummaries(WidgetHomeView view);

    QString lastSignature_;
    QString lastWalletsJson_;
    quint64 generation_ = 0;
    QTimer walletSummaryTimer_;
    WidgetHomeView pendingView_;
    bool walletSummaryRunning_ = false;
    bool walletSummaryRerun_ = false;
};
