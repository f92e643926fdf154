#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcoroqmltask.h>

// The personalisation page: a menu of seven personal settings, each row opening the
// dialog that reads and saves that setting itself. The page keeps nothing of a dialog's
// result and writes nothing.
class PersonalizationWidgetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    // The rows, top to bottom.
    enum Row { Personality, ReplyLanguage, FinancialGoal, Theme, AmountFormat, MonthStart, Reminder };
    Q_ENUM(Row)

    explicit PersonalizationWidgetState(QObject* parent = nullptr);

    Q_INVOKABLE void back();
    // Opens the row's dialog; the task ends when it closes.
    Q_INVOKABLE QCoro::QmlTask openRow(int row);
};
