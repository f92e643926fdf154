#pragma once

#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The savings comparison chart's run, on the app's clock: 350 ms after its first frame
// it runs once over 1600 ms; the curves grow in the first 1200 ms, three labels fade in
// from 800 ms. Left before the wait is over, it never starts.
class SavingsComparisonChartState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double curveProgress READ curveProgress NOTIFY valueChanged)
    Q_PROPERTY(double labelOpacity READ labelOpacity NOTIFY valueChanged)
    Q_PROPERTY(bool started READ started NOTIFY valueChanged)
public:
    explicit SavingsComparisonChartState(QObject* parent = nullptr);

    double curveProgress() const;
    double labelOpacity() const;
    bool started() const { return started_; }

    // The chart's first frame: the wait begins.
    Q_INVOKABLE void firstFrameShown();
    // The chart is no longer shown: a run not started yet never starts.
    Q_INVOKABLE void hidden();
    // Reads the clock again (the frame timer calls it).
    void tick();

signals:
    void valueChanged();

private:
    std::optional<qint64> firstFrameMs_;
    double value_ = 0;
    bool started_ = false;
    bool left_ = false;
    QTimer frames_;
};
