/*
 * Turns a year and a cell index of 0 to 11 into month dates, and derives the labels, the marks and
 * the permission to pick from them. Paging changes just the year and announces it, after which the
 * view reads the cells again. A pick leaves through the picked signal as the 1st of a month.
 */
#include "component/period/period_picker/month_picker_dialog_state.h"

#include <QVariantMap>

#include "component/period/period_picker/picker_labels.h"
#include "l10n/period_picker_strings.h"

MonthPickerDialogState::MonthPickerDialogState(QDate selectedMonth, MonthPickerBounds bounds, QDate today,
                                               QObject* parent)
    : QObject(parent), selected_(selectedMonth), bounds_(bounds), today_(today), _year(selectedMonth.year()) {}

QString MonthPickerDialogState::title() const { return PeriodPickerStrings::selectMonth(); }

QString MonthPickerDialogState::yearLabel() const {
    return pickerYearLabel(_year);
}

QString MonthPickerDialogState::monthLabel(int index) const {
    return pickerMonthLabel(cellDate(index));
}

bool MonthPickerDialogState::isSelected(int index) const {
    // The year is compared too, so the mark disappears when another year is paged in.
    return selected_.year() == _year && selected_.month() == index + 1;
}

bool MonthPickerDialogState::isCurrent(int index) const { return today_.year() == _year && today_.month() == index + 1; }

QVariantList MonthPickerDialogState::cells() const {
    QVariantList cells;
    for (int i = 0; i < 12; ++i) {
        cells.append(QVariantMap{{QStringLiteral("label"), monthLabel(i)},
                                 {QStringLiteral("selected"), isSelected(i)},
                                 {QStringLiteral("current"), isCurrent(i)},
                                 {QStringLiteral("allowed"), _allowed(i)}});
    }
    return cells;
}

void MonthPickerDialogState::_page(int delta) {
    _year += delta;
    emit yearChanged();
}

void MonthPickerDialogState::pick(int index) {
    // The index is checked first because cell 12 would ask for month 13, which is no valid date.
    if (index >= 0 && index < 12 && _allowed(index)) emit picked(cellDate(index));
}

void MonthPickerDialogState::pickSelected() {
    // The opening date may lie on any day, so 25 May is reduced to 1 May before it is sent.
    if (bounds_.allows(selected_)) emit picked(QDate(selected_.year(), selected_.month(), 1));
}
