/*
 * Shows years in pages of twelve and writes the picked one to the app state as the first moment of
 * its 1 January. The model keeps the first year of the page, from which the label, the cells and
 * the meaning of a tapped index are counted. The selected and present years are fixed at
 * construction and just mark cells, so they may lie off the page on show.
 */
#include "component/period/year_selection_dropdown/year_selection_dropdown_widget_state.h"

#include <QVariantMap>

#include "app_state.h"
#include "component/period/period_picker/period_picker.h"
#include "component/period/period_picker/picker_labels.h"
#include "kivo/custom_functions/local_day_start.h"
#include "kivo/presenter/view_dialog_request.h"
#include "kivo/util/clock.h"
#include "l10n/period_picker_strings.h"

YearSelectionDropdownWidgetState::YearSelectionDropdownWidgetState(int selectedYear, int presentYear, QObject* parent)
    : QObject(parent),
      selectedYear_(selectedYear),
      presentYear_(presentYear),
      model_(createModel<YearSelectionDropdownModel>(ModelContext(), [] { return std::make_shared<YearSelectionDropdownModel>(); })) {
    // 2025 leaves 9 when divided by 12, so the page starts at 2016 and the selected year is its
    // tenth cell.
    model_->firstYear = YearSelectionDropdownModel::pageStart(selectedYear);
}

YearSelectionDropdownWidgetState::~YearSelectionDropdownWidgetState() { model_->maybeDispose(); }

QString YearSelectionDropdownWidgetState::title() const { return PeriodPickerStrings::selectYear(); }

QString YearSelectionDropdownWidgetState::pageLabel() const {
    // Plus 11, as both ends of the label are on the page.
    return pickerYearLabel(model_->firstYear) + QStringLiteral(" – ") + pickerYearLabel(model_->firstYear + 11);
}

QVariantList YearSelectionDropdownWidgetState::cells() const {
    QVariantList cells;
    for (int i = 0; i < 12; ++i) {
        const int year = model_->firstYear + i;
        cells.append(QVariantMap{{QStringLiteral("label"), pickerYearLabel(year)},
                                 {QStringLiteral("selected"), year == selectedYear_},
                                 {QStringLiteral("current"), year == presentYear_}});
    }
    return cells;
}

void YearSelectionDropdownWidgetState::_page(int delta) {
    // Moving by whole pages keeps the first year a multiple of 12, as pageStart set it.
    model_->firstYear += 12 * delta;
    model_->onUpdate();
    emit pageChanged();
}

void YearSelectionDropdownWidgetState::pick(int index) {
    // An index is counted on the page shown at the time of the call: 3 on the page from 2016 is
    // 2019. One outside the twelve cells does nothing and leaves the chooser open.
    if (index >= 0 && index < 12) pickYear(model_->firstYear + index);
}

// Takes the year itself rather than an index, so that Enter can store the selected year even after
// paging away from it. The year is stored before closing, so the awaiting caller sees it.
void YearSelectionDropdownWidgetState::pickYear(int year) {
    FFAppState::instance().setSelectedYearState(localDayStart(QDate(year, 1, 1)));
    ViewDialogRequest::finishFor(this);
}

QCoro::Task<void> showYearSelectionDropdown(QDateTime selectedYear) {
    static const QUrl view(
        QStringLiteral("qrc:/qt/qml/Dovra/component/period/year_selection_dropdown/YearSelectionDropdownWidget.qml"));
    co_await showPeriodPicker(view, new YearSelectionDropdownWidgetState(selectedYear.date().year(), Clock::instance().today().year()));
}
