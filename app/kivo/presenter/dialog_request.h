#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// One open dialog: what it shows and how it ended. The view shows it and calls
// answer() or dismiss(); a test can do the same without a window.
class DialogRequest : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened through AppPresenter")
    Q_PROPERTY(Kind kind READ kind CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString message READ message CONSTANT)
    Q_PROPERTY(QString confirmText READ confirmText CONSTANT)
    Q_PROPERTY(QString cancelText READ cancelText CONSTANT)
    Q_PROPERTY(bool destructive READ destructive CONSTANT)
    Q_PROPERTY(bool showDisc READ showDisc CONSTANT)
    Q_PROPERTY(bool closed READ closed NOTIFY finished)
public:
    enum Kind { Confirm, Notice };
    Q_ENUM(Kind)

    struct Content {
        Kind kind = Kind::Notice;
        QString title;
        QString message;
        QString confirmText;  // confirm: the confirm label; notice: the one button's label
        QString cancelText;
        bool destructive = false;
    };

    explicit DialogRequest(Content content, QObject* parent = nullptr)
        : QObject(parent), content_(std::move(content)) {}

    Kind kind() const { return content_.kind; }
    QString title() const { return content_.title; }
    QString message() const { return content_.message; }
    QString confirmText() const { return content_.confirmText; }
    QString cancelText() const { return content_.cancelText; }
    bool destructive() const { return content_.destructive; }
    // Only a destructive confirmation carries the status disc.
    bool showDisc() const { return content_.kind == Kind::Confirm && content_.destructive; }
    bool closed() const { return closed_; }

    // Closes with a result: true only for the confirm button. Later calls do nothing.
    Q_INVOKABLE void answer(bool confirmed);
    // Closes without a result (a tap outside the card, the back action).
    Q_INVOKABLE void dismiss() { answer(false); }

signals:
    void finished(bool confirmed);

private:
    Content content_;
    bool closed_ = false;
};
