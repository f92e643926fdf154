#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// Texts that must show at one size (a row of totals): each member reports the size
// at which it fits, and all of them use the smallest.
class AutoSizeGroup : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int pixelSize READ pixelSize NOTIFY pixelSizeChanged)
public:
    using QObject::QObject;

    int pixelSize() const { return pixelSize_; }
    Q_INVOKABLE void report(QObject* member, int fittingPixelSize);

signals:
    void pixelSizeChanged();

private:
    void recompute();
    QHash<QObject*, int> sizes_;
    int pixelSize_ = 0;  // 0: no member yet
};
