#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// What the home page's banner of captured payment notifications follows: how many wait.
class CapturedBannerState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int pendingCount READ pendingCount NOTIFY pendingCountChanged)
public:
    explicit CapturedBannerState(QObject* parent = nullptr);
    int pendingCount() const;

signals:
    void pendingCountChanged();
};
