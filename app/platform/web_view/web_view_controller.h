#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <chrono>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

// The app's side of one web view: what it should load, the scripts to run in it, and
// what the page reports (started, finished, each navigation it asks for). WebView.qml
// carries this out over the web engine; a test drives the same calls without one.
class WebViewController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the view's owner")
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(QUrl currentUrl READ currentUrl NOTIFY currentUrlChanged)
public:
    // Answers a navigation request: true lets it go on, false refuses it.
    using NavigationHook = std::function<bool(const QUrl&)>;
    // Takes one text message of the page's script channel.
    using MessageHandler = std::function<void(const QString&)>;

    explicit WebViewController(QObject* parent = nullptr);

    // What the page should show: an address (a plain GET) or HTML text with the base
    // address its relative links resolve against. The latest request wins.
    void loadUrl(const QUrl& url);
    void loadHtml(const QString& html, const QUrl& baseUrl = QUrl(QStringLiteral("about:blank")));
    // Runs a script in the page and gives its result; none when the page did not answer
    // within the limit (no view, or the page is gone).
    QCoro::Task<std::optional<QVariant>> evaluate(QString script,
                                                  std::chrono::milliseconds limit = std::chrono::seconds(10));
    void setNavigationHook(NavigationHook hook) { navigationHook_ = std::move(hook); }
    // A named script channel: every page of the view gets `window.<name>.postMessage(text)`,
    // which queues its messages until the link to the app is up and then hands them to
    // the handler in order. Only the main frame gets it, and a message reaches the handler
    // only when it carries this controller's secret (which the channel's script keeps to
    // itself) and is at most maxChars long. Set before the view is made.
    void setMessageChannel(const QString& name, MessageHandler handler, qsizetype maxChars);

    bool loading() const { return loading_; }
    QUrl currentUrl() const { return currentUrl_; }

    // The view's side. The pending load: "url", "html" or "" (nothing asked yet).
    Q_INVOKABLE QString pendingKind() const { return pendingKind_; }
    Q_INVOKABLE QUrl pendingUrl() const { return pendingUrl_; }
    Q_INVOKABLE QString pendingHtml() const { return pendingHtml_; }
    // Whether the engine may follow a navigation to this address.
    Q_INVOKABLE bool allowsNavigation(const QUrl& url);
    Q_INVOKABLE void reportPageStarted(const QUrl& url);
    Q_INVOKABLE void reportPageFinished(const QUrl& url, bool succeeded);
    Q_INVOKABLE void reportScriptResult(int callId, const QVariant& result);
    // The channel: the object the view registers with its web channel (none without a
    // channel), the name it is registered under, and the script that sets up
    // window.<name> in each page (after the web channel's own client script).
    Q_INVOKABLE QObject* channelBridge() const;
    Q_INVOKABLE QString channelBridgeId() const { return QStringLiteral("dovraMessageBridge"); }
    Q_INVOKABLE QString channelScript() const;

signals:
    // A new load for the view to carry out (read the pending one).
    void loadRequested();
    void scriptRequested(int callId, const QString& script);
    void pageStarted(const QUrl& url);
    void pageFinished(const QUrl& url, bool succeeded);
    void loadingChanged();
    void currentUrlChanged();

private:
    class ScriptCall;
    class MessageBridge;
    void receiveChannelMessage(const QString& secret, const QString& text);
    void setCurrentUrl(const QUrl& url);

    QString pendingKind_;
    QUrl pendingUrl_;
    QString pendingHtml_;
    NavigationHook navigationHook_;
    bool loading_ = false;
    QUrl currentUrl_;
    int nextCallId_ = 1;
    QHash<int, QPointer<ScriptCall>> scriptCalls_;
    QString channelName_;
    MessageHandler messageHandler_;
    qsizetype maxMessageChars_ = 0;
    QString channelSecret_;
    MessageBridge* bridge_ = nullptr;
};
