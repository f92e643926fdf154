#pragma once

#include <QObject>

// A gate that opens once and stays open: awaiting code checks isOpen() and otherwise
// waits for opened().
class OneShotGate : public QObject {
    Q_OBJECT
public:
    explicit OneShotGate(bool open = false) : open_(open) {}
    bool isOpen() const { return open_; }

public slots:
    void open() {
        if (open_) return;
        open_ = true;
        emit opened();
    }

signals:
    void opened();

private:
    bool open_;
};
