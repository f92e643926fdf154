#pragma once

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <qcoro/qcoroqmltask.h>

#include "component/period/select_date_range/select_date_range_model.h"

// The custom range sheet: a start and an end day tapped on a month calendar, or a quick
// range, handed to the caller's confirm action (both days at their first moment) before
// the sheet closes. Confirm without a start shows the error line and hands nothing.
class SelectDateRangeWidgetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by showSelectDateRange")
    Q_PROPERTY(int shownYear READ shownYear NOTIFY rangeChanged)
    Q_PROPERTY(int shownMonth READ shownMonth NOTIFY rangeChanged)
    Q_PROPERTY(QString monthLabel READ monthLabel NOTIFY rangeChanged)
    Q_PROPERTY(QString startText READ startText NOTIFY rangeChanged)
    Q_PROPERTY(QString endText READ endText NOTIFY rangeChanged)
    Q_PROPERTY(bool hasStart READ hasStart NOTIFY rangeChanged)
    Q_PROPERTY(bool hasEnd READ hasEnd NOTIFY rangeChanged)
    Q_PROPERTY(bool showError READ showError NOTIFY rangeChanged)
    // The look of every shown day by "year_month_day": {edge, inside, leftBand,
    // rightBand, today}.
    Q_PROPERTY(QVariantMap dayLooks READ dayLooks NOTIFY rangeChanged)
    // This month, the last 30 days, the last 90 days.
    Q_PROPERTY(QStringList quickRangeLabels READ quickRangeLabels CONSTANT)
public:
    using ConfirmAction = std::function<QCoro::Task<void>(QDateTime start, QDateTime end)>;

    SelectDateRangeWidgetState(std::optional<QDateTime> initialStart, std::optional<QDateTime> initialEnd, QDate today,
                               ConfirmAction confirmAction, QObject* parent = nullptr);
    ~SelectDateRangeWidgetState() override;

    int shownYear() const { return model_->monthShown.year(); }
    int shownMonth() const { return model_->monthShown.month(); }
    QString monthLabel() const;
    // "Mar 5, 2025", or an em dash while not chosen.
    QString startText() const { return summaryText(model_->start); }
    QString endText() const { return summaryText(model_->end); }
    bool hasStart() const { return model_->start.has_value(); }
    bool hasEnd() const { return model_->end.has_value(); }
    bool showError() const { return model_->showError; }
    QStringList quickRangeLabels() const;
    QVariantMap dayLooks() const;

    Q_INVOKABLE void _tapDay(int year, int month, int day);
    Q_INVOKABLE void _page(int delta);
    // 0 this month, 1 the last 30 days, 2 the last 90 days, each ending today.
    Q_INVOKABLE void quickRange(int which);
    // Hands the range to the caller and closes, or shows the error line.
    Q_INVOKABLE QCoro::QmlTask confirm();

    static std::optional<QDate> _dateOnly(const std::optional<QDateTime>& moment);

signals:
    void rangeChanged();

private:
    static QString summaryText(const std::optional<QDate>& day);
    QVariantMap dayLook(QDate day) const;
    void changed();
    QCoro::Task<void> runConfirm();

    QDate today_;
    ConfirmAction confirmAction_;
    std::shared_ptr<SelectDateRangeModel> model_;
};

// Opens the range sheet on the initial range; completes when it closes. The confirm
// action gets the chosen days, in order, before the sheet closes; a dismissal calls
// nothing.
QCoro::Task<void> showSelectDateRange(std::optional<QDateTime> initialStart, std::optional<QDateTime> initialEnd,
                                      SelectDateRangeWidgetState::ConfirmAction confirmAction);
