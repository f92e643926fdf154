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
    void setCurrentUrl(const QUrl& url);

    QString pendingKind_;
    QUrl pendingUrl_;
    QString pendingHtml_;
    NavigationHook navigationHook_;
    bool loading_ = false;
    QUrl currentUrl_;
    int nextCallId_ = 1;
    QHash<int, QPointer<ScriptCall>> scriptCalls_;
};
