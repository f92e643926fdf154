#pragma once

#include <QObject>

// A one-shot gate a coroutine can await with qCoro(&gate, &SignalGate::opened) while
// several signals race to open it. Its signal carries no private tag, so QCoro's queued
// delivery passes no argument it cannot copy.
class SignalGate : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    void open() {
        if (opened_) return;
        opened_ = true;
        emit opened();
    }
    bool isOpen() const { return opened_; }

signals:
    void opened();

private:
    bool opened_ = false;
};
