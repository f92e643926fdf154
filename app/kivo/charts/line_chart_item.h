#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QVariantAnimation>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

#include "kivo/charts/line_chart_geometry.h"

// A filled, curved trend line of one amount per slot, painted by the item: value
// labels on the left, date labels underneath, a tooltip while the finger rests near a
// point. The week, month and year controls differ only in their labels.
class LineChartItem : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(QVariantList dates READ dates WRITE setDates NOTIFY pointsChanged)
    Q_PROPERTY(QVariantList values READ values WRITE setValues NOTIFY pointsChanged)
    Q_PROPERTY(QString currencySymbol READ currencySymbol WRITE setCurrencySymbol NOTIFY formatChanged)
    Q_PROPERTY(bool shortForm MEMBER shortForm_ WRITE setShortForm NOTIFY formatChanged)
    Q_PROPERTY(bool dotSeparator MEMBER dotSeparator_ WRITE setDotSeparator NOTIFY formatChanged)
    Q_PROPERTY(bool currencyAfter MEMBER currencyAfter_ WRITE setCurrencyAfter NOTIFY formatChanged)
    // The interface language, for weekday and month names.
    Q_PROPERTY(QString locale READ locale WRITE setLocale NOTIFY formatChanged)
    Q_PROPERTY(int pointCount READ pointCount NOTIFY pointsChanged)
    Q_PROPERTY(int touchedIndex READ touchedIndex NOTIFY touchedChanged)
    QML_ANONYMOUS

public:
    LineChartItem(LineChartKind kind, QQuickItem* parent);

    QVariantList dates() const { return dates_; }
    void setDates(const QVariantList& dates);
    QVariantList values() const { return values_; }
    void setValues(const QVariantList& values);
    QString currencySymbol() const { return currencySymbol_; }
    void setCurrencySymbol(const QString& symbol);
    void setShortForm(bool on);
    void setDotSeparator(bool on);
    void setCurrencyAfter(bool on);
    QString locale() const { return locale_; }
    void setLocale(const QString& locale);
    int pointCount() const { return int(points_.size()); }
    int touchedIndex() const { return touched_.value_or(-1); }
    // How many times the points were prepared (a change of the lists, not of formats).
    int preparedCount() const { return preparedCount_; }

    // What the chart shows, for its view and tests.
    Q_INVOKABLE QStringList valueLabels() const;
    Q_INVOKABLE QStringList dateLabels() const;
    Q_INVOKABLE QString tooltipText(int index) const;
    // The point a touch at x (item coordinates) would pick, or -1.
    Q_INVOKABLE int pointAt(double x) const;
    // The top of the value axis.
    double axisTop() const;

    void paint(QPainter* painter) override;

signals:
    void pointsChanged();
    void formatChanged();
    void touchedChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;

private:
    void prepare();
    void touchAt(double x);
    void clearTouch();
    QString amountText(bool withSymbol, double amount) const;
    QList<QPointF> positions(double top) const;

    LineChartKind kind_;
    QVariantList dates_;
    QVariantList values_;
    QString currencySymbol_;
    bool shortForm_ = false;
    bool dotSeparator_ = false;
    bool currencyAfter_ = false;
    QString locale_ = QStringLiteral("en");
    QList<ChartPoint> points_;
    std::optional<double> fixedTop_;
    std::optional<int> touched_;
    int preparedCount_ = 0;
    // A change of the line moves from the old heights to the new ones.
    QList<double> shownValues_;
    QList<double> fromValues_;
    QVariantAnimation animation_;
};

class FLLineChartWeek : public LineChartItem {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit FLLineChartWeek(QQuickItem* parent = nullptr) : LineChartItem(LineChartKind::Week, parent) {}
};

class FLLineChartMonth : public LineChartItem {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit FLLineChartMonth(QQuickItem* parent = nullptr) : LineChartItem(LineChartKind::Month, parent) {}
};

class FLLineChartYear : public LineChartItem {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit FLLineChartYear(QQuickItem* parent = nullptr) : LineChartItem(LineChartKind::Year, parent) {}
};
