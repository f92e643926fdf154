#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "component/bank/cas_link_web_view/cas_link_web_view_state.h"

// The full-screen page around the bank's link view: a title, a close button and the
// view. It ends (the view dialog that holds it) with the public token, an empty text for
// a confirmed removal, or nothing: closed, or a callback refused.
class BankLinkPageState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by openBankLinkPage")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString closeText READ closeText CONSTANT)
    Q_PROPERTY(CasLinkWebViewState* webView READ webView CONSTANT)
public:
    explicit BankLinkPageState(CasLinkWebViewState::Options options, QObject* parent = nullptr);

    QString title() const;
    QString closeText() const;
    CasLinkWebViewState* webView() { return &webView_; }

    // The close button, Escape and the back buttons: no result.
    Q_INVOKABLE void close();

private:
    void finish(const QVariant& result);

    CasLinkWebViewState webView_;
};
