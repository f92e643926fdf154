/*
 * Chooses the dialog for a period kind and links its result to the app state. Day and month picks
 * come back here and are stored by this function, while the week, year and range choosers are
 * awaited just for their closing. For those three kinds the result therefore stays empty even
 * after a successful pick.
 */
#include "component/period/period_picker/pick_period_value.h"

#include "app_state.h"
#include "component/period/period_picker/period_picker.h"
#include "component/period/period_selection/period_controls.h"
#include "component/period/select_date_range/select_date_range_widget_state.h"
#include "component/period/week_selection_dropdown/week_selection_dropdown_widget_state.h"
#include "component/period/year_selection_dropdown/year_selection_dropdown_widget_state.h"
#include "kivo/custom_functions/local_day_start.h"
#include "kivo/custom_functions/period_functions.h"
#include "kivo/util/clock.h"

QCoro::Task<std::optional<QDateTime>> pickPeriodValue(PeriodKind kind, std::optional<int> monthStartDay) {
    FFAppState& state = FFAppState::instance();
    std::optional<QDateTime> picked;
    switch (kind) {
    case PeriodKind::Day:
        // With no day stored yet, the picker opens on the current day.
        picked = co_await showDayPickerDialog(state.selectedDayState().value_or(Clock::instance().now()));
        if (picked) state.setSelectedDayState(localDayStart(picked->date()));
        break;
    case PeriodKind::Month:
        picked = co_await showMonthPicker(state.selectedMonthState());
        // The stored and the returned date can differ: with a month-start day of 25, picking May
        // 2025 stores 25 May, while the caller receives 1 May.
        if (picked) state.setSelectedMonthState(selectedMonthStartDate(monthStartDay.value_or(1), *picked));
        break;
    // The choosers and the range sheet store their pick themselves.
    case PeriodKind::Week:
        co_await showWeekSelectionDropdown(state.selectedWeekState());
        break;
    case PeriodKind::Year:
        co_await showYearSelectionDropdown(state.selectedYearState());
        break;
    case PeriodKind::Custom:
        co_await showSelectDateRange(state.selectedStartCustom(), state.selectedEndCustom(), storeCustomRange);
        break;
    case PeriodKind::AllTime:
        break;
    }
    co_return picked;
}
