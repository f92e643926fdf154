#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QVariantAnimation>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

#include "kivo/charts/pie_chart_geometry.h"

// The ring chart of a category breakdown, painted by the item: one section per
// category with a positive total, in the given order, the touched one larger with its
// title and amount inside. The icon badges are the caller's to draw: `badges` says
// where each goes.
class FLPieChartv2 : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    // Maps with "categoryTitle", "totalAmount" and "categoryIcon".
    Q_PROPERTY(QVariantList categorySums READ categorySums WRITE setCategorySums NOTIFY layoutChanged)
    Q_PROPERTY(QString currencySymbol READ currencySymbol WRITE setCurrencySymbol NOTIFY layoutChanged)
    Q_PROPERTY(QColor titleColor MEMBER titleColor_ NOTIFY styleChanged)
    Q_PROPERTY(bool hasChart READ hasChart NOTIFY layoutChanged)
    Q_PROPERTY(int sectionCount READ sectionCount NOTIFY layoutChanged)
    Q_PROPERTY(QString chartIdentity READ chartIdentity NOTIFY layoutChanged)
    Q_PROPERTY(int touchedIndex READ touchedIndex NOTIFY layoutChanged)
    // Maps with "x", "y" (the badge's centre in the item) and "icon".
    Q_PROPERTY(QVariantList badges READ badges NOTIFY layoutChanged)

public:
    explicit FLPieChartv2(QQuickItem* parent = nullptr);

    QVariantList categorySums() const { return categorySums_; }
    void setCategorySums(const QVariantList& sums);
    QString currencySymbol() const { return currencySymbol_; }
    void setCurrencySymbol(const QString& symbol);
    bool hasChart() const { return !layout_.isEmpty(); }
    int sectionCount() const { return int(layout_.sections.size()); }
    QString chartIdentity() const { return hasChart() ? PieChartGeometry::identity(layout_) : QString(); }
    int touchedIndex() const { return touched_.value_or(-1); }
    QVariantList badges() const;

    // The section a touch at the point (item coordinates) hits, or -1; the section's
    // colour and the text it shows while touched.
    Q_INVOKABLE int sectionAt(double x, double y) const;
    Q_INVOKABLE QColor sectionColor(int index) const;
    Q_INVOKABLE QString sectionTitle(int index) const;
    // A touch that rests on a point, and its end.
    Q_INVOKABLE void touchAt(double x, double y);
    Q_INVOKABLE void endTouch();

    void paint(QPainter* painter) override;

signals:
    void layoutChanged();
    void styleChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void relayout(bool animate);
    QPointF centre() const { return {width() / 2, height() / 2}; }

    QVariantList categorySums_;
    QString currencySymbol_ = QStringLiteral("$");
    QColor titleColor_ = Qt::black;
    QList<PieInput> inputs_;
    PieLayout layout_;
    std::optional<int> touched_;
    // Radii move from where they were to where they go while the chart stays the same.
    QList<double> fromRadii_;
    QList<double> shownRadii_;
    QVariantAnimation animation_;
};
