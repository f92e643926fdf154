#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

#include "backend/supabase/database/tables/input_view.h"
#include "component/category/category_trend_chart/category_trend_periods.h"
#include "component/transactions/transaction_list/transaction_list_entry.h"

// The monthly trend of one category (or subcategory): its total per month period over
// the last 6 or 12 periods or a calendar year, the mean of the finished months, and
// paging back and forth. It starts on the period the app shows (its year when that is
// a year, else 6 months up to its month or this one) and knows only the loader its
// page hands in, which reads the category's rows between two days. The newest load
// wins; the previous rows stay shown, grouped anew, until it answers.
class CategoryTrendChartWidgetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int range READ rangeIndex NOTIFY chartChanged)
    Q_PROPERTY(QString rangeLabel READ rangeLabel NOTIFY chartChanged)
    Q_PROPERTY(bool canGoNext READ canGoNext NOTIFY chartChanged)
    // Rows have arrived once (the chart and the summary show).
    Q_PROPERTY(bool hasResult READ hasResult NOTIFY chartChanged)
    Q_PROPERTY(bool hasAverage READ hasAverage NOTIFY chartChanged)
    Q_PROPERTY(double average READ averageValue NOTIFY chartChanged)
    Q_PROPERTY(QString averageText READ averageText NOTIFY chartChanged)
    Q_PROPERTY(QVariantList totals READ totalValues NOTIFY chartChanged)
    Q_PROPERTY(QStringList monthLabels READ monthLabels NOTIFY chartChanged)
    Q_PROPERTY(QVariantList pageMonths READ pageMonths NOTIFY chartChanged)
    Q_PROPERTY(bool income READ income NOTIFY chartChanged)
    Q_PROPERTY(QStringList rangeTexts READ rangeTexts NOTIFY chartChanged)
    Q_PROPERTY(QString titleText READ titleText NOTIFY chartChanged)
    Q_PROPERTY(QString averageLabel READ averageLabel NOTIFY chartChanged)
    Q_PROPERTY(int selectedBar READ selectedBar NOTIFY selectionChanged)
    Q_PROPERTY(QString selectedBarText READ selectedBarText NOTIFY selectionChanged)

public:
    using Loader = std::function<QCoro::Task<QList<InputViewRow>>(QDateTime start, QDateTime end)>;

    explicit CategoryTrendChartWidgetState(QObject* parent = nullptr);

    // Before start: what the page reads, the type its rows count as (none: every row)
    // and the user's month-start day (none: the day of the app's selected month).
    void setSource(Loader loader, std::optional<QString> categoryType, std::optional<int> monthStartDay);

    TrendRange range() const { return range_; }
    int rangeIndex() const { return int(range_); }
    QString rangeLabel() const;
    bool canGoNext() const;
    bool hasResult() const { return hasResult_; }
    bool hasAverage() const { return average_.has_value(); }
    double averageValue() const { return average_.value_or(0); }
    QString averageText() const;
    const QList<double>& totals() const { return totals_; }
    QVariantList totalValues() const;
    QStringList monthLabels() const;
    QVariantList pageMonths() const;
    bool income() const { return categoryType_ == u"Income"; }
    QStringList rangeTexts() const;
    QString titleText() const;
    QString averageLabel() const;
    int selectedBar() const { return selectedBar_.value_or(-1); }
    QString selectedBarText() const;
    const QList<QDate>& periodStarts() const { return starts_; }
    // Whether a bar is the month the app's period shows.
    bool isPageMonth(int index) const;

    // The first build: the range and months from the app's period, then the first load.
    Q_INVOKABLE void start();
    Q_INVOKABLE void setRange(int range);
    Q_INVOKABLE void step(int delta);
    Q_INVOKABLE void toggleBar(int index);
    // Whether the latest load has answered, and the days it asked the loader for.
    bool idle() const { return answered_ == load_; }
    std::pair<QDateTime, QDateTime> latestLoadBounds() const { return latestBounds_; }

signals:
    void chartChanged();
    void selectionChanged();

private:
    void load();
    QCoro::Task<void> runLoad(int load, QDateTime start, QDateTime end);
    // Totals and average from the rows held, in the totals currency as it is now.
    void regroup();

    Loader loader_;
    std::optional<QString> categoryType_;
    std::optional<int> monthStartDay_;
    TrendRange range_ = TrendRange::SixMonths;
    QDate end_;
    int year_ = 0;
    QDate currentPeriod_;
    QList<QDate> starts_;
    QList<TransactionListEntry> entries_;
    QList<double> totals_;
    std::optional<double> average_;
    std::optional<int> selectedBar_;
    bool hasResult_ = false;
    bool started_ = false;
    int load_ = 0;
    int answered_ = 0;
    std::pair<QDateTime, QDateTime> latestBounds_;
};
