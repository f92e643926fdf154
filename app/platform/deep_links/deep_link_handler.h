#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

// Takes links from outside the app (launch arguments, a second launch) to the router
// on screen. Links that come before the UI exists wait for it; links the app does not
// open are dropped with a line that does not quote them (they may carry tokens).
class DeepLinkHandler : public QObject {
    Q_OBJECT
public:
    explicit DeepLinkHandler(QObject* parent = nullptr);

    void handleLink(const QString& link);

    // Sign-in links (a password reset's) go to the sign-in layer instead of the
    // router; the handler says whether it took the link.
    using AuthLinkHandler = std::function<bool(const QString& link)>;
    static void setAuthLinkHandler(AuthLinkHandler handler);
    QStringList pendingLocations() const { return pending_; }

    // The launch arguments that are links (everything but options).
    static QStringList linksIn(const QStringList& positionalArguments);

signals:
    // A link was taken to the router: the window should come to the front.
    void linkOpened();

private:
    void flush();

    QStringList pending_;
};
