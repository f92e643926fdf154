#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Opens a sibling money page (budget, savings, debt, lend-and-borrow, challenge) from
// the chip row those list pages share: the list page steps aside first when it can,
// so the pages replace one another instead of piling up.
class MoneyPageLinksState : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    using QObject::QObject;

    // The budget page slides in from the left, the others from the right.
    Q_INVOKABLE void open(const QString& route);
};
