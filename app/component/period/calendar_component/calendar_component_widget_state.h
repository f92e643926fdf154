#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>

#include "component/transactions/transaction_list/transaction_list_entry.h"
#include "component/transactions/transaction_list/transaction_list_model.h"
#include "component/period/calendar_component/calendar_component_model.h"
#include "component/transactions/transaction_list/transaction_lookups.h"

// The spending calendar: the month of the app state's calendar month as a Monday-first
// grid with every day's net, arrows to the months before and after and back to this
// one, and under it the entries of the chosen day with the day's total (none when the
// day has none). The month is read whole whenever it or the selected wallets change,
// the newest read winning; a failed read shows the offline message until the next.
// A tap on an entry opens its page as the transaction list's rows do; a goal, debt or
// challenge not among the loaded ones is read first, and one that is gone opens nothing
// and is told.
class CalendarComponentWidgetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The day chosen when the calendar first shows (only the first value counts).
    Q_PROPERTY(QDateTime initialDay READ initialDay WRITE setInitialDay NOTIFY selectionChanged)
    Q_PROPERTY(Stage stage READ stage NOTIFY monthChanged)
    Q_PROPERTY(QString monthName READ monthName NOTIFY monthChanged)
    Q_PROPERTY(QString yearText READ yearText NOTIFY monthChanged)
    // Per cell: dayNumber, otherMonth, selected, today, amountText ("" for no line), negative.
    Q_PROPERTY(QVariantList cells READ cells NOTIFY monthChanged)
    Q_PROPERTY(QStringList weekdayLabels READ weekdayLabels NOTIFY monthChanged)
    Q_PROPERTY(bool hasDaySection READ hasDaySection NOTIFY monthChanged)
    Q_PROPERTY(TransactionListModel* dayEntries READ dayEntries CONSTANT)

public:
    // Before the first read, the offline message after a failed one, the month.
    enum class Stage { Loading, Offline, Content };
    Q_ENUM(Stage)

    explicit CalendarComponentWidgetState(QObject* parent = nullptr);

    QDateTime initialDay() const { return initialDay_; }
    void setInitialDay(const QDateTime& day);
    Stage stage() const;
    QString monthName() const;
    QString yearText() const;
    QVariantList cells() const;
    QStringList weekdayLabels() const;
    bool hasDaySection() const { return dayModel_.count() > 0; }
    TransactionListModel* dayEntries() { return &dayModel_; }
    QDate selectedDay() const { return _model->selectedDay; }
    const QList<TransactionListEntry>& monthEntries() const { return entries_; }

    // After the first frame: the initial day is chosen and the look-ups read.
    Q_INVOKABLE void start();
    Q_INVOKABLE void previousMonth();
    Q_INVOKABLE void nextMonth();
    Q_INVOKABLE void thisMonth();
    Q_INVOKABLE void tapCell(int index);
    Q_INVOKABLE void tapEntry(int index);
    // Reads the month again (the host's answer to a change of connection).
    Q_INVOKABLE void requery();
    // Finished once the month read (started now) is shown or failed.
    QCoro::Task<void> reload();
    // Whether the look-ups (wallets, goals, debts, challenges) have been read.
    bool lookupsReady() const { return lookupsReady_; }

signals:
    void selectionChanged();
    void monthChanged();

private:
    QCoro::Task<void> openEntry(TransactionListEntry entry);
    void moveMonth(const QDateTime& month);
    void showSelectedDay();
    // What the month read depends on: the month and the selected wallets.
    QString readKey() const;

    QDateTime initialDay_;
    PageModel<CalendarComponentModel> _model;
    QList<TransactionListEntry> entries_;
    TransactionListModel dayModel_;
    bool loaded_ = false;
    bool failed_ = false;
    bool started_ = false;
    int read_ = 0;
    QString loadedKey_;
    QString displaySignature_;
    bool lookupsReady_ = false;
};
