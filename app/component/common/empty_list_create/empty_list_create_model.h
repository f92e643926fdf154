#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The "Add new" call to action of an empty choice list: which kind of list is empty
// decides the create page it opens. The first flag that is on wins (savings, then
// loan, then challenge); none on means debts.
class EmptyListCreateModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isSavings MEMBER isSavings_ NOTIFY flagsChanged)
    Q_PROPERTY(bool isLoan MEMBER isLoan_ NOTIFY flagsChanged)
    Q_PROPERTY(bool isChallenge MEMBER isChallenge_ NOTIFY flagsChanged)
    Q_PROPERTY(QString routeName READ routeName NOTIFY flagsChanged)
public:
    explicit EmptyListCreateModel(QObject* parent = nullptr) : QObject(parent) {}

    static QString routeFor(bool isSavings, bool isLoan, bool isChallenge);
    QString routeName() const { return routeFor(isSavings_, isLoan_, isChallenge_); }
    // Pushes the create page without waiting for it to close.
    Q_INVOKABLE void open();

signals:
    void flagsChanged();

private:
    bool isSavings_ = false;
    bool isLoan_ = false;
    bool isChallenge_ = false;
};
