#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The consent dialog's answer: whether learning is allowed, and whether that choice
// is to last ("Don't ask again" ticked).
struct ConsentResult {
    bool allowed = false;
    bool remember = false;
};

// The question before the assistant learns a rule from a category correction: "Allow"
// or "Not now", with a "Don't ask again" box. It answers once; a tap outside or the
// back action closes it without an answer.
class ConsentDialogState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened through ConsentDialogPresenter")
    Q_PROPERTY(bool remember READ remember WRITE setRemember NOTIFY rememberChanged)
    Q_PROPERTY(bool closed READ isClosed NOTIFY finished)

public:
    using QObject::QObject;

    bool remember() const { return remember_; }
    void setRemember(bool remember);
    bool isClosed() const { return closed_; }
    // None when it was closed without an answer.
    const std::optional<ConsentResult>& result() const { return result_; }

    // "Allow" (true) or "Not now" (false), with the box as it stands; later calls
    // (a second tap while it closes) do nothing.
    Q_INVOKABLE void close(bool allowed);
    Q_INVOKABLE void dismiss();

signals:
    void rememberChanged();
    void finished();

private:
    bool remember_ = false;
    bool closed_ = false;
    std::optional<ConsentResult> result_;
};
