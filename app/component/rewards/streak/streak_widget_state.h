#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "services/rewards/badge_period_checks.h"
#include "component/rewards/streak/streak_model.h"

// The card of a logging day that extended the streak: the new count and the week,
// Monday to Sunday, with a coin on today and on each logged day. "I'm committed" closes
// it; the island link closes it and goes to the island: back one page when the island
// page is on the stack (the entry was started there), else the island page opened.
class StreakWidgetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened through the rewards' dialogs")
    Q_PROPERTY(int streakCount READ streakCount CONSTANT)
    // One map a day: "weekday" (short name), "today", "logged".
    Q_PROPERTY(QVariantList days READ days CONSTANT)
    Q_PROPERTY(QString islandLinkText READ islandLinkText CONSTANT)
public:
    StreakWidgetState(int streakCount, QList<WeekStreakCheck> weekDays, QObject* parent = nullptr);

    int streakCount() const { return streakCount_; }
    QVariantList days() const;
    QString islandLinkText() const;

    Q_INVOKABLE void commit() { close(); }
    Q_INVOKABLE void openIsland();

    // Whether the island page is on the router's stack.
    static bool cameFromIsland();

private:
    void close();

    int streakCount_;
    QList<WeekStreakCheck> weekDays_;
    PageModel<StreakModel> _model;
};
