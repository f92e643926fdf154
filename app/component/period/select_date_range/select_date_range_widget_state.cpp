/*
 * Backs the range sheet for QML: it turns the caller's moments into whole days, passes taps,
 * paging and quick ranges to the model, and offers the model's state as texts and cell looks. The
 * properties other than the constant labels share one notify signal, so whatever changes the model
 * has to end in changed(). On confirm the model's days become moments again, the caller's action
 * is awaited, and then the sheet is finished.
 */
#include "component/period/select_date_range/select_date_range_widget_state.h"

#include <QPointer>

#include "component/period/period_picker/period_picker.h"
#include "component/period/period_picker/picker_labels.h"
#include "kivo/custom_functions/calendar_date.h"
#include "kivo/custom_functions/date_time_format.h"
#include "kivo/custom_functions/local_day_start.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/presenter/view_dialog_request.h"
#include "kivo/util/clock.h"
#include "l10n/app_strings.h"

SelectDateRangeWidgetState::SelectDateRangeWidgetState(std::optional<QDateTime> initialStart,
                                                       std::optional<QDateTime> initialEnd, QDate today,
                                                       ConfirmAction confirmAction, QObject* parent)
    : QObject(parent),
      today_(today),
      confirmAction_(std::move(confirmAction)),
      model_(createModel<SelectDateRangeModel>(ModelContext(), [] { return std::make_shared<SelectDateRangeModel>(); })) {
    // The model gets today only to choose the month to open on; the member today_ serves the quick
    // ranges and the today mark later.
    model_->open(_dateOnly(initialStart), _dateOnly(initialEnd), today);
}

SelectDateRangeWidgetState::~SelectDateRangeWidgetState() { model_->maybeDispose(); }

// An invalid moment counts as not chosen, so the model never starts with an invalid day from here.
// The time of day is dropped.
std::optional<QDate> SelectDateRangeWidgetState::_dateOnly(const std::optional<QDateTime>& moment) {
    if (!moment || !moment->isValid()) return std::nullopt;
    return moment->date();
}

QString SelectDateRangeWidgetState::monthLabel() const { return pickerMonthYearLabel(model_->monthShown); }

QString SelectDateRangeWidgetState::summaryText(const std::optional<QDate>& day) {
    if (!day) return QStringLiteral("—");
    return dateTimeFormat(QStringLiteral("yMMMd"), localDayStart(*day), LocalizationsScope::instance().languageCode());
}

QStringList SelectDateRangeWidgetState::quickRangeLabels() const {
    return {AppStrings::thisMonth(), AppStrings::last30Days(), AppStrings::last90Days()};
}

// Runs after a change to the model: onUpdate tells the model's side, and the signal makes QML read
// the properties again, the whole map of day looks included.
void SelectDateRangeWidgetState::changed() {
    model_->onUpdate();
    emit rangeChanged();
}

void SelectDateRangeWidgetState::_tapDay(int year, int month, int day) {
    const QDate date(year, month, day);
    // A date that does not exist, such as 30 February, leaves the range and the error line as they
    // were.
    if (!date.isValid()) return;
    model_->tapDay(date);
    changed();
}

void SelectDateRangeWidgetState::_page(int delta) {
    model_->page(delta);
    changed();
}

void SelectDateRangeWidgetState::quickRange(int which) {
    using Quick = SelectDateRangeModel::QuickRange;
    // The check comes first because the choice below would take any number other than 0 and 1 for
    // the last 90 days.
    if (which < 0 || which > 2) return;
    model_->setQuickRange(which == 0 ? Quick::ThisMonth : which == 1 ? Quick::Last30Days : Quick::Last90Days, today_);
    changed();
}

QVariantMap SelectDateRangeWidgetState::dayLook(QDate day) const {
    const RangeDayLook look = RangeDayLook::of(day, model_->start, model_->end);
    return {{QStringLiteral("edge"), look.edge},
            {QStringLiteral("inside"), look.inside},
            {QStringLiteral("leftBand"), look.leftBand},
            {QStringLiteral("rightBand"), look.rightBand},
            {QStringLiteral("today"), day == today_}};
}

// Builds the looks for whole weeks from their Mondays, so days of the neighbouring months that
// share a row with the shown month get an entry too. The map is built anew on each read.
QVariantMap SelectDateRangeWidgetState::dayLooks() const {
    QVariantMap looks;
    for (const QDate& monday : weeksOf(model_->monthShown)) {
        for (int i = 0; i < 7; ++i) {
            // Counting on from the Monday can pass the month's end: Monday 31 March plus 1 asks
            // for 32 March, which calendarDate has to turn into 1 April.
            const QDate day = calendarDate(monday.year(), monday.month(), monday.day() + i);
            // The numbers are not padded, so 5 March 2025 has the key "2025_3_5"; a lookup must
            // build it the same way.
            looks.insert(QStringLiteral("%1_%2_%3").arg(day.year()).arg(day.month()).arg(day.day()), dayLook(day));
        }
    }
    return looks;
}

QCoro::QmlTask SelectDateRangeWidgetState::confirm() { return runConfirm(); }

QCoro::Task<void> SelectDateRangeWidgetState::runConfirm() {
    // This object may be destroyed while the action is awaited, so the pointer is checked before
    // it is used again.
    QPointer<SelectDateRangeWidgetState> self(this);
    const auto range = model_->confirmRange();
    if (!range) {
        changed();  // the error line
        co_return;
    }
    // A copy in this frame: the sheet (and its action) may close while the action runs.
    const ConfirmAction action = confirmAction_;
    // The range was taken before the wait, so taps made meanwhile do not alter what is handed
    // over. An empty action is skipped and the sheet just closes.
    if (action) co_await action(localDayStart(range->first), localDayStart(range->second));
    if (self) ViewDialogRequest::finishFor(self);
}

QCoro::Task<void> showSelectDateRange(std::optional<QDateTime> initialStart, std::optional<QDateTime> initialEnd,
                                      SelectDateRangeWidgetState::ConfirmAction confirmAction) {
    static const QUrl view(QStringLiteral("qrc:/qt/qml/Dovra/component/period/select_date_range/SelectDateRangeWidget.qml"));
    co_await showPeriodPicker(view, new SelectDateRangeWidgetState(std::move(initialStart), std::move(initialEnd),
                                                                   Clock::instance().today(), std::move(confirmAction)));
}
