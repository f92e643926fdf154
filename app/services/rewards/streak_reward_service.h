#pragma once

#include <QDateTime>
#include <QList>
#include <functional>
#include <qcoro/qcorotask.h>

#include "backend/supabase/database/tables/input.h"
#include "services/rewards/streak_rules.h"

// Whether the streak write of an add went through.
struct StreakUpdateResult {
    bool incremented = false;
};

// The daily logging streak, kept in three columns of the user's profile row
// (streak_count, highest_streak, last_log_time). A page that logged an entry calls
// handleStreakUpdate; an entry that completed elsewhere (a replayed chat message, a
// widget's quick add) calls recordLogDay with its own time. Both run the forced badge
// sweep after a credit; badges are celebrated later, never on an entry's road.
class StreakRewardService {
public:
    // The user's entries created this week and this calendar month.
    struct InputData {
        QList<InputRow> weekInput;
        QList<InputRow> monthInput;
    };
    using OnInputData = std::function<QCoro::Task<void>(QList<InputRow> weekInput, QList<InputRow> monthInput)>;

    // showsDialog: the user's choice to see the streak dialog after a credit.
    explicit StreakRewardService(bool showsDialog) : showsDialog_(showsDialog) {}

    // Credits the day of `logTime` to the signed-in user's stored streak and runs the
    // forced sweep. Quiet when signed out, without a profile or with nothing to credit;
    // never throws (a failure is logged).
    static QCoro::Task<void> recordLogDay(QDateTime logTime);

    // After an add on a page: writes the streak when the context says so, hands the page
    // the refreshed week and month entries, runs the forced sweep (a failure is logged)
    // and shows the streak dialog. False, with nothing done, when nothing was credited.
    // Failures of the write, the reads or the callback reach the caller.
    QCoro::Task<bool> handleStreakUpdate(OnInputData onInputData, StreakContext context);
    static QCoro::Task<StreakUpdateResult> updateStreakIfNeeded(StreakContext context);
    static QCoro::Task<InputData> refreshInputData();
    QCoro::Task<void> showStreakDialog(QList<InputRow> monthInput, QList<InputRow> weekInput, StreakContext context);

private:
    bool showsDialog_;
};
