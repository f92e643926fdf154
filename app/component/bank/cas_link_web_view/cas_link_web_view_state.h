#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include "platform/web_view/web_view_controller.h"

// The bank's link page in a web view, watched for the redirect to the app's callback.
// That redirect is caught before it loads (on each navigation request, and on a page
// start for redirects that passed no request): with the state the backend issued it
// delivers the public token; with any other state it refuses. A removal the bank
// confirms (`completeOnCallback`) ends on a callback without a token. After one
// callback the view acts on nothing more, so no second result can come.
class CasLinkWebViewState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the link page")
    Q_PROPERTY(WebViewController* controller READ controller CONSTANT)
public:
    struct Options {
        QUrl linkUrl;
        QString expectedState;
        bool completeOnCallback = false;
        QString webHost;  // the app's web domain, where the callback lives
    };

    explicit CasLinkWebViewState(Options options, QObject* parent = nullptr);

    WebViewController* controller() { return &controller_; }
    bool handled() const { return _handled; }

    // True when the address was the app's callback and has been acted on: the
    // navigation must not go on.
    bool _handleCallback(const QUrl& address);

signals:
    // The public token, or an empty text for a confirmed removal; once.
    void publicTokenReceived(const QString& publicToken);
    // A callback whose state is not this link's; once.
    void refused();

private:
    bool accept(const QString& publicToken);
    bool refuse(const char* line);

    Options options_;
    WebViewController controller_;
    bool _handled = false;
};
