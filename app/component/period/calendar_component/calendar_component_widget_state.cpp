/*
 * Keeps a calendar month and its chosen day in step with the app state, which owns the month and
 * the wallet choice. start() picks the day and begins two independent reads, the month's entries
 * and the look-ups. reload() fills entries_, and showSelectedDay() then derives the day list from
 * it and emits monthChanged, on which the grid's properties are read again. Moving the month or
 * changing the wallets leads back to reload(), while a tap on a day only filters the entries
 * already held.
 */
#include "component/period/calendar_component/calendar_component_widget_state.h"

#include <QPointer>

#include "app_state.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "component/period/calendar_component/calendar_month_cells.h"
#include "component/period/calendar_grid/number_abbreviation_calendar.h"
#include "component/transactions/transaction_list/transaction_lookups_loader.h"
#include "component/transactions/transaction_list/transaction_row_record.h"
#include "component/transactions/transaction_list/transaction_row_routes.h"
#include "kivo/custom_functions/date_time_format.h"
#include "kivo/custom_functions/local_day_start.h"
#include "kivo/custom_functions/period_functions.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/async.h"
#include "kivo/util/clock.h"
#include "kivo/util/log.h"
#include "l10n/transactions_strings.h"
#include "repositories/input_repository.h"
#include "repositories/repository_registry.h"

namespace {

const QString kTag = QStringLiteral("[Calendar]");

}  // namespace

CalendarComponentWidgetState::CalendarComponentWidgetState(QObject* parent) : QObject(parent), dayModel_(this) {
    // A new month or wallet choice reads again; anything else only redraws.
    connect(&FFAppState::instance(), &FFAppState::changed, this, [this] {
        // Until start() has run there is no chosen day and no read to compare with.
        if (!started_) return;
        if (readKey() != loadedKey_) {
            requery();
        } else {
            // The key is unchanged, but a display setting may not be, so the entries are converted
            // and drawn again without a read.
            showSelectedDay();
        }
    });
    connect(&LocalizationsScope::instance(), &LocalizationsScope::languageCodeChanged, this, [this] {
        showSelectedDay();
    });
}

void CalendarComponentWidgetState::setInitialDay(const QDateTime& day) {
    // An invalid day does not use up the one chance to set it. The value must arrive before
    // start(), which is where it becomes the chosen day.
    if (initialDay_.isValid() || !day.isValid()) return;
    initialDay_ = day;
    emit selectionChanged();
}

CalendarComponentWidgetState::Stage CalendarComponentWidgetState::stage() const {
    // Failure is tested first because a failed read sets loaded_ too. Loading shows only until the
    // first read ends; later reads leave the previous stage up while they run.
    if (failed_) return Stage::Offline;
    return loaded_ ? Stage::Content : Stage::Loading;
}

QString CalendarComponentWidgetState::monthName() const {
    return dateTimeFormat(QStringLiteral("MMMM"), FFAppState::instance().calendarSelectedMonth(),
                          FFLocalizations::of().languageCode());
}

QString CalendarComponentWidgetState::yearText() const {
    return dateTimeFormat(QStringLiteral("y"), FFAppState::instance().calendarSelectedMonth(),
                          FFLocalizations::of().languageCode());
}

QStringList CalendarComponentWidgetState::weekdayLabels() const {
    const FFLocalizations l = FFLocalizations::of();
    QStringList labels;
    for (const char* key : {"ii16z5tc", "5ni7ouoh", "0eq7kw93", "0wgnayxr", "bmq1nrab", "t5ne2fo5", "lnt04up7"})
        labels.append(l.getText(QLatin1String(key)));
    return labels;
}

QVariantList CalendarComponentWidgetState::cells() const {
    // The clock is asked on each call, so the today mark moves at the first redraw after midnight.
    const QDate today = Clock::instance().now().toLocalTime().date();
    QVariantList cells;
    for (const CalendarMonthCell& c :
         calendarMonthCells(FFAppState::instance().calendarSelectedMonth(), entries_, _model->selectedDay, today)) {
        cells.append(QVariantMap{{QStringLiteral("dayNumber"), QString::number(c.day.day())},
                                 {QStringLiteral("otherMonth"), c.otherMonth},
                                 {QStringLiteral("selected"), c.selected},
                                 {QStringLiteral("today"), c.today},
                                 {QStringLiteral("amountText"), c.net ? numberAbbreviationCalendar(*c.net) : QString()},
                                 {QStringLiteral("negative"), c.net.value_or(0) < 0}});
    }
    return cells;
}

void CalendarComponentWidgetState::start() {
    if (started_) return;
    started_ = true;
    // Converted to local time before the date is taken, since near midnight the UTC date can be a
    // different day.
    _model->selectedDay = (initialDay_.isValid() ? initialDay_ : Clock::instance().now()).toLocalTime().date();
    emit selectionChanged();
    requery();
    QPointer<CalendarComponentWidgetState> self(this);
    // The pointer is passed as a parameter, not captured: parameters live in the coroutine's
    // frame, while the lambda object is gone once this statement ends.
    startTask([](QPointer<CalendarComponentWidgetState> self) -> QCoro::Task<void> {
        co_await loadTransactionLookups(self.get(), &self->_model->lookups, kTag);
        if (!self) co_return;
        self->lookupsReady_ = true;
        // Movement cards name their goals, debts and challenges from these lists.
        self->showSelectedDay();
    }(self), kTag);
}

QString CalendarComponentWidgetState::readKey() const {
    const FFAppState& s = FFAppState::instance();
    QStringList ids;
    for (qint64 id : s.currentWalletIdList()) ids.append(QString::number(id));
    // Wallets 3 and 7 end the key in "|3,7". The ids are not sorted, so the same wallets in
    // another order count as a change.
    return firstofSelectedMonth(s.calendarSelectedMonth()).toString(Qt::ISODate) + QLatin1Char('|') +
           ids.join(QLatin1Char(','));
}

void CalendarComponentWidgetState::requery() { startTask(reload(), kTag); }

QCoro::Task<void> CalendarComponentWidgetState::reload() {
    QPointer<CalendarComponentWidgetState> self(this);
    // Each read takes the next number, and only the holder of the latest may store its result. If
    // read 1 returns after read 2 has started, 1 differs from 2 and its rows are dropped.
    const int read = ++read_;
    const FFAppState& s = FFAppState::instance();
    const QDateTime month = s.calendarSelectedMonth();
    const QDateTime start = firstofSelectedMonth(month);
    // The repository counts the last day whole by its date.
    const QDateTime end = localDayStart(firstOfNextMonth(month).toLocalTime().date().addDays(-1));
    // Taken before the wait, so that it names the month and wallets asked for, not those current
    // when the rows arrive.
    const QString key = readKey();
    try {
        QList<InputViewRow> rows =
            co_await RepositoryRegistry::instance().input().queryInputView(start, end, s.currentWalletIdList());
        if (!self || read != read_) co_return;
        entries_ = TransactionListEntry::fromRows(rows);
        failed_ = false;
    } catch (const std::exception& e) {
        // An outdated read must not put up the offline message over a newer one either.
        if (!self || read != read_) co_return;
        logLine(kTag, QStringLiteral("month failed: ") + QString::fromUtf8(e.what()));
        failed_ = true;
    }
    loaded_ = true;
    // Recorded after a failure as well, so an unrelated app state change does not repeat the
    // failed read; requery() does.
    loadedKey_ = key;
    showSelectedDay();
}

// Sums convert into the main currency as it is now, so every redraw converts anew.
void CalendarComponentWidgetState::showSelectedDay() {
    // Must come before monthChanged, because cells() sums these same entries when the grid is read
    // again.
    TransactionListEntry::convertAllForTotals(entries_);
    QList<TransactionListEntry> day;
    for (const TransactionListEntry& e : entries_)
        if (e.date.isValid() && e.day == _model->selectedDay) day.append(e);
    TransactionListDisplay display = TransactionListDisplay::current();
    display.linkedTitles = LinkedRecordTitles::of(_model->lookups);
    // An empty list is set as well, which clears the previous day's rows and turns hasDaySection
    // false.
    dayModel_.setEntries(day, std::move(display));
    emit monthChanged();
}

void CalendarComponentWidgetState::moveMonth(const QDateTime& month) {
    // The month is stored before the signal and the read, as both take it from the app state. The
    // chosen day stays as it was.
    FFAppState::instance().setCalendarSelectedMonth(month);
    emit monthChanged();
    requery();
}

void CalendarComponentWidgetState::previousMonth() {
    moveMonth(firstOfPreviousMonth(FFAppState::instance().calendarSelectedMonth()));
}

void CalendarComponentWidgetState::nextMonth() { moveMonth(firstOfNextMonth(FFAppState::instance().calendarSelectedMonth())); }

void CalendarComponentWidgetState::thisMonth() { moveMonth(Clock::instance().now()); }

void CalendarComponentWidgetState::tapCell(int index) {
    // Built from the same month as cells(), so the index means the same cell. Only the day and
    // otherMonth are used here, hence no entries and no today. In a month that starts on a
    // Wednesday, index 0 is a Monday of the month before and is refused, and index 2 is the 1st.
    const QList<CalendarMonthCell> grid = calendarMonthCells(FFAppState::instance().calendarSelectedMonth(), {},
                                                             _model->selectedDay, QDate());
    // A day of a neighbouring month is not chosen.
    if (index < 0 || index >= grid.size() || grid.at(index).otherMonth) return;
    _model->selectedDay = grid.at(index).day;
    emit selectionChanged();
    // The cells are announced by monthChanged, not selectionChanged, so this call also moves the
    // selection mark.
    showSelectedDay();
}

void CalendarComponentWidgetState::tapEntry(int index) {
    const TransactionListRows& day = dayModel_.entries();
    if (index < 0 || index >= day.size()) return;
    startTask(openEntry(day.at(index)), kTag);
}

// The entry is taken by value because the day's list may be refilled while the page is being
// opened.
QCoro::Task<void> CalendarComponentWidgetState::openEntry(TransactionListEntry entry) {
    co_await openTransactionRow(std::move(entry), _model->lookups, true, this);
}
