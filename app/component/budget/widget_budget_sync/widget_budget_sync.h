#pragma once

#include <QList>
#include <QObject>
#include <optional>
#include <qcoro/qcorotask.h>

#include "backend/schema/structs/budget_multi_cat_input_struct.h"

// The signed-in user's budget progress as the home budget card and the home-screen
// budget widget show it, computed again on request. A sync does nothing without a
// signed-in user and, unless forced, within 45 s of the last start; one asked for while
// another runs is dropped, but a forced one makes the running sync go once more (it
// came after a write the run may have missed). Failures are logged and swallowed and
// lift the wait. The widget's list goes to the widget store only when its text changed.
class WidgetBudgetSync : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kThrottleMs = 45'000;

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
    // Back to a fresh start (tests).
    void reset();

signals:
    void latestChanged();

private:
    WidgetBudgetSync() = default;
    QCoro::Task<void> runOnce(QString userId);
    // The widget's list and its time, and a reload; nothing when the text is unchanged.
    void _write(const QString& text);

    std::optional<QList<BudgetMultiCatInputStruct>> latest_;
    std::optional<QString> lastWritten_;
    bool running_ = false;
    bool rerunForced_ = false;
    std::optional<qint64> lastStartMs_;
};
