#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// The savings comparison chart's axes and its two curves, each drawn to the first
// `progress` of its length: without the app first, with the app over it. It paints
// again only when the progress or a colour changes.
class CurvesPainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double progress READ progress WRITE setProgress NOTIFY changed)
    Q_PROPERTY(QColor withColor READ withColor WRITE setWithColor NOTIFY changed)
    Q_PROPERTY(QColor withoutColor READ withoutColor WRITE setWithoutColor NOTIFY changed)
    Q_PROPERTY(QColor axisColor READ axisColor WRITE setAxisColor NOTIFY changed)
public:
    explicit CurvesPainter(QQuickItem* parent = nullptr);

    double progress() const { return progress_; }
    void setProgress(double progress);
    QColor withColor() const { return withColor_; }
    void setWithColor(const QColor& color);
    QColor withoutColor() const { return withoutColor_; }
    void setWithoutColor(const QColor& color);
    QColor axisColor() const { return axisColor_; }
    void setAxisColor(const QColor& color);

    void paint(QPainter* painter) override;

signals:
    void changed();

private:
    template <typename T>
    void assign(T& field, const T& value);

    double progress_ = 0;
    QColor withColor_{0xFF24D17E};
    QColor withoutColor_;
    QColor axisColor_;
};
