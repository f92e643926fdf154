#pragma once

#include <QColor>
#include <QFont>
#include <QQuickPaintedItem>
#include <QStringList>
#include <QVariantAnimation>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// A bar chart painted by the item: one bar per value with rounded tops, a label under
// each bar shrunk to fit its slot, and a dashed line at the average when it is above 0.
// It shows no tooltip of its own: a release on a bar (or within a few points of it)
// reports the bar, and the caller draws what it wants there (`barTop` says where).
class KivoBarChart : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList values READ values WRITE setValues NOTIFY valuesChanged)
    Q_PROPERTY(QStringList labels MEMBER labels_ NOTIFY styleChanged)
    // Per bar: whether its label stands out (bolder, in `emphasisColor`).
    Q_PROPERTY(QVariantList emphasised MEMBER emphasised_ NOTIFY styleChanged)
    // 0 or below: no line.
    Q_PROPERTY(double average READ average WRITE setAverage NOTIFY valuesChanged)
    Q_PROPERTY(QColor barColor MEMBER barColor_ NOTIFY styleChanged)
    Q_PROPERTY(QColor lineColor MEMBER lineColor_ NOTIFY styleChanged)
    Q_PROPERTY(QColor labelColor MEMBER labelColor_ NOTIFY styleChanged)
    Q_PROPERTY(QColor emphasisColor MEMBER emphasisColor_ NOTIFY styleChanged)
    Q_PROPERTY(QFont labelFont MEMBER labelFont_ NOTIFY styleChanged)
    Q_PROPERTY(double axisTop READ axisTop NOTIFY valuesChanged)
    // Per bar: the middle of its top edge, where a tooltip points.
    Q_PROPERTY(QVariantList barTops READ barTops NOTIFY layoutChanged)

public:
    explicit KivoBarChart(QQuickItem* parent = nullptr);

    QVariantList values() const { return valueList_; }
    void setValues(const QVariantList& values);
    double average() const { return average_; }
    void setAverage(double average);
    double axisTop() const;

    // The bar at a point of the item, or -1.
    Q_INVOKABLE int barAt(double x, double y) const;
    QPointF barTop(int index) const;
    QVariantList barTops() const;

    void paint(QPainter* painter) override;

signals:
    void valuesChanged();
    void styleChanged();
    void layoutChanged();
    void barTapped(int index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void paintLabels(QPainter* painter);

    QVariantList valueList_;
    QList<double> values_;
    double average_ = 0;
    QStringList labels_;
    QVariantList emphasised_;
    QColor barColor_ = Qt::red;
    QColor lineColor_ = Qt::gray;
    QColor labelColor_ = Qt::gray;
    QColor emphasisColor_ = Qt::black;
    QFont labelFont_;
    // A change of the values grows or shrinks the bars from their old heights.
    QList<double> shownValues_;
    QList<double> fromValues_;
    QVariantAnimation animation_;
};
