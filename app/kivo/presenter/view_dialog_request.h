#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// One open dialog whose card is a view of its opener's own (a QML file bound to a state
// object): the presenter's host shows the view in a bare modal frame. It ends with the
// value the view's state hands to finish(), or with nothing when dismissed; a test can
// do either without a window.
class ViewDialogRequest : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened through AppPresenter")
    Q_PROPERTY(QUrl view READ view CONSTANT)
    Q_PROPERTY(QObject* viewState READ viewState CONSTANT)
    Q_PROPERTY(bool closed READ closed NOTIFY finished)
public:
    ViewDialogRequest(QUrl view, QObject* viewState, QObject* parent = nullptr);

    QUrl view() const { return view_; }
    QObject* viewState() const { return viewState_; }
    bool closed() const { return closed_; }

    // Closes with a result; later calls do nothing.
    Q_INVOKABLE void finish(const QVariant& result);
    // Closes without a result (a tap outside the card, Escape, the back buttons).
    Q_INVOKABLE void dismiss() { finish(QVariant()); }
    // Closes the dialog that shows this state (its owner), if it is in one.
    static void finishFor(QObject* viewState, const QVariant& result = QVariant());

signals:
    void finished(const QVariant& result);

private:
    QUrl view_;
    QPointer<QObject> viewState_;
    bool closed_ = false;
};
