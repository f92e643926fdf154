#pragma once

#include <QList>
#include <QObject>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

#include "backend/schema/structs/budget_multi_cat_input_struct.h"

// The signed-in user's budget progress as the home budget card and the home-screen
// budget widget show it, computed again on request. A sync does nothing without a
// signed-in user or while another one runs and, unless forced, within 45 s of the last
// start; its failures are logged and swallowed and lift that wait.
class WidgetBudgetSync : public QObject {
    Q_OBJECT
public:
    static constexpr int kWidgetBudgetLimit = 25;
    static constexpr qint64 kThrottleMs = 45'000;

    // Writes the widget's budget list (highest spent ratio first, at most 25; empty to
    // clear it) and asks the widget to reload. Does nothing until the widget bridge exists.
    using WidgetWriter = std::function<QCoro::Task<void>(QList<BudgetMultiCatInputStruct> budgets)>;

    static WidgetBudgetSync& instance();

    // None until the first sync finished, then one record per budget of the user in the
    // order they were computed (empty when there are none).
    const std::optional<QList<BudgetMultiCatInputStruct>>& latest() const { return latest_; }

    QCoro::Task<void> sync(bool force = false);
    // Back online: once the entries written offline are up (or after 20 s), a forced
    // sync, so the figures are computed from what the backend now holds.
    QCoro::Task<void> syncOnceUploaded();
    // Forgets the last records and empties the widget's list (at sign-out); never fails.
    QCoro::Task<void> clear();

    void setWidgetWriter(WidgetWriter writer);
    // Back to a fresh start (tests).
    void reset();

signals:
    void latestChanged();

private:
    WidgetBudgetSync() = default;

    std::optional<QList<BudgetMultiCatInputStruct>> latest_;
    WidgetWriter writer_;
    bool running_ = false;
    std::optional<qint64> lastStartMs_;
};
