/*
 * Runs a picker dialog from start to finish as a coroutine. Each dialog function creates a state
 * object, ties its picked signal to the closing of the dialog, and then waits for the presenter.
 * The QDate that the state emitted comes back inside a QVariant and is turned into the local start
 * of that day.
 */
#include "component/period/period_picker/period_picker.h"

#include "component/period/period_picker/day_picker_dialog_state.h"
#include "component/period/period_picker/month_picker_dialog_state.h"
#include "kivo/custom_functions/local_day_start.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/clock.h"

namespace {

const QUrl kDayPickerView(QStringLiteral("qrc:/qt/qml/Dovra/component/period/period_picker/DayPickerDialog.qml"));
const QUrl kMonthPickerView(QStringLiteral("qrc:/qt/qml/Dovra/component/period/period_picker/MonthPickerDialog.qml"));

// The picker closes its dialog (the request that owns it) with what it picked.
template <typename Picker>
void finishOnPick(Picker* picker) {
    // The picker is also the context object, so the connection ends with it. The same pointer
    // tells finishFor which dialog to close.
    QObject::connect(picker, &Picker::picked, picker, [picker](QDate day) { ViewDialogRequest::finishFor(picker, day); });
}

std::optional<QDateTime> pickedDayStart(const QVariant& result) {
    // An invalid variant means the dialog was dismissed, and must be caught before toDate, which
    // would turn it into an invalid date.
    if (!result.isValid()) return std::nullopt;
    return localDayStart(result.toDate());
}

}  // namespace

QCoro::Task<QVariant> showPeriodPicker(QUrl view, QObject* pickerState) {
    co_return co_await AppPresenter::instance().openView(std::move(view), pickerState);
}

QCoro::Task<std::optional<QDateTime>> showDayPickerDialog(QDateTime initialDay) {
    auto* picker = new DayPickerDialogState(initialDay.date(), Clock::instance().today());
    // Connected before the view opens, so that the first pick already finds its handler.
    finishOnPick(picker);
    co_return pickedDayStart(co_await showPeriodPicker(kDayPickerView, picker));
}

QCoro::Task<std::optional<QDateTime>> showMonthPickerDialog(QDateTime selectedMonth, MonthPickerBounds bounds) {
    auto* picker = new MonthPickerDialogState(selectedMonth.date(), bounds, Clock::instance().today());
    finishOnPick(picker);
    co_return pickedDayStart(co_await showPeriodPicker(kMonthPickerView, picker));
}

QCoro::Task<std::optional<QDateTime>> showMonthPicker(std::optional<QDateTime> selectedMonth) {
    // One clock reading serves both the default month and the bounds, so the two cannot disagree
    // around midnight at the turn of a year.
    const QDateTime now = Clock::instance().now();
    co_return co_await showMonthPickerDialog(selectedMonth.value_or(now), MonthPickerBounds::around(now.date()));
}
