#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <optional>

#include "backend/supabase/database/tables/input_savings_view.h"
#include "backend/supabase/database/tables/savings_with_total.h"
#include "repositories/savings_completed.h"

// What a goal's card on the savings list shows, worked out from the goal, the
// deposits the list loaded and the user's month start. A one-off card measures the
// goal's whole total against its target by its target date; a recurring card the
// deposits of the period that holds today against the target of one period. A
// target of 0 or less is never reached (0 %).
struct SavingsGoalCardFigures {
    bool recurring = false;
    double saved = 0;
    double target = 0;
    bool achieved = false;
    double barRatio = 0;    // 0 to 1
    QString percentText;    // "75%"
    QString title;          // "title" for a goal without one
    QString amountLine;     // "Saved $30 / $40 "
    QString achievedLine;   // empty while not achieved (and for an unknown recurrence)
    // One-off cards.
    QString targetDateText;
    std::optional<int> daysLeft;  // none once achieved
    QString daysLeftText;
    // Recurring cards: the repeat chip's text (empty for an unknown recurrence) and
    // the period chip's text.
    QString repeatText;
    QString periodText;
    QDateTime periodStart;
    QDateTime periodEnd;

    // The card as the view reads it.
    QVariantMap toVariantMap() const;
};

SavingsGoalCardFigures savingsGoalCardFigures(const SavingsWithTotalRow& goal, const QList<InputSavingsViewRow>& deposits,
                                              std::optional<int> monthStart, const QDateTime& now);
