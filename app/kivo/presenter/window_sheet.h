#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>

class QQuickWindow;

// What a sheet opened with openWindowSheet ended with: the first choice its view
// finished with ("" when it was closed by a tap outside, Escape or back). The view holds
// one as `sheetResult` and calls finish() from its buttons and when it closes.
class SheetResult : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    using QObject::QObject;
    Q_INVOKABLE void finish(const QString& choice);
    const QString& choice() const { return choice_; }
    bool isFinished() const { return finished_; }

signals:
    void finished();

private:
    QString choice_;
    bool finished_ = false;
};

// Makes the sheet of `view` (a KivoSheet holding a SheetResult as `sheetResult`) over
// the window with these initial properties, opens it and completes with its choice when
// it closed; "" when the window has no engine or the view could not be made.
QCoro::Task<QString> openWindowSheet(QQuickWindow* window, QUrl view, QVariantMap properties = {});
