#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

// The progress card's step while a budget proposal is being made: 1 when the card
// opens, then 2, 3, 4 and 5 after 5, 12.5, 20 and 27.5 s, where it stays. It reports
// no real progress; the card's owner closes it when the request returns, and the
// timer goes with the card.
class AIBudgetSettingUpModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int step READ step NOTIFY stepChanged)
    // The catalogue key of the current step's text.
    Q_PROPERTY(QString stepKey READ stepKey NOTIFY stepChanged)
public:
    static constexpr int kLastStep = 5;

    explicit AIBudgetSettingUpModel(QObject* parent = nullptr);

    int step() const { return step_; }
    QString stepKey() const;
    // After the card's first frame.
    Q_INVOKABLE void start();
    // How long each step waits before the next, in ms.
    static int waitAfterStep(int step);

signals:
    void stepChanged();

private:
    void advance();

    QTimer timer_;
    int step_ = 1;
};
