/*
 * Keeps what a web view should load and what its page last reported, and links the two sides by
 * signals. A load request is stored first and then announced; the view's reports come back to
 * update the address and the loading state. Scripts are matched to their answers by call id
 * through scriptCalls_. Page messages come in through the bridge object and reach the handler
 * after the secret and length checks.
 */
#include "platform/web_view/web_view_controller.h"

#include <QRegularExpression>
#include <QUuid>
#include <stdexcept>

#include "kivo/util/signal_within.h"

// One script run waiting for the page's answer.
class WebViewController::ScriptCall : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    QVariant result;
signals:
    void answered();
};

// What the page's channel script calls: nothing else of the app is in reach of the page.
class WebViewController::MessageBridge : public QObject {
    Q_OBJECT
public:
    // As a child of its owner the bridge is deleted with it, so the raw pointer stays valid.
    explicit MessageBridge(WebViewController* owner) : QObject(owner), owner_(owner) {}
    Q_INVOKABLE void postMessage(const QString& secret, const QString& text) { owner_->receiveChannelMessage(secret, text); }

private:
    WebViewController* owner_;
};

WebViewController::WebViewController(QObject* parent) : QObject(parent) {}

void WebViewController::setMessageChannel(const QString& name, MessageHandler handler, qsizetype maxChars) {
    // The name becomes a property of window in the script: a plain identifier only.
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!identifier.match(name).hasMatch()) throw std::invalid_argument("not a channel name: " + name.toStdString());
    channelName_ = name;
    messageHandler_ = std::move(handler);
    maxMessageChars_ = maxChars;
    // A second call makes a new secret, so pages running the earlier script no longer reach the
    // handler, while the bridge the view registered stays the same object.
    channelSecret_ = QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (!bridge_) bridge_ = new MessageBridge(this);
}

QObject* WebViewController::channelBridge() const { return bridge_; }

// All three values go in with one arg() call, which does not search inserted text for further
// place markers.
QString WebViewController::channelScript() const {
    if (!bridge_) return {};
    // Messages posted before the link is up wait in order; the secret stays in the closure.
    return QStringLiteral(
               "(function () {"
               "  if (typeof QWebChannel === 'undefined' || typeof qt === 'undefined') return;"
               "  var secret = '%1', queue = [], bridge = null;"
               "  function send(text) { bridge.postMessage(secret, text); }"
               "  var channel = { postMessage: function (message) {"
               "    var text = String(message);"
               "    if (bridge) send(text); else queue.push(text);"
               "  } };"
               "  Object.defineProperty(window, '%2', { value: Object.freeze(channel), writable: false, configurable: false });"
               "  new QWebChannel(qt.webChannelTransport, function (web) {"
               "    bridge = web.objects['%3'];"
               "    queue.splice(0).forEach(send);"
               "  });"
               "})();")
        .arg(channelSecret_, channelName_, channelBridgeId());
}

void WebViewController::receiveChannelMessage(const QString& secret, const QString& text) {
    if (!messageHandler_ || secret != channelSecret_) return;
    if (text.size() > maxMessageChars_) return;
    messageHandler_(text);
}

// The pending fields are set before the signal, since its receiver reads them back, and they stay
// set for a view that looks later.
void WebViewController::loadUrl(const QUrl& url) {
    pendingKind_ = QStringLiteral("url");
    pendingUrl_ = url;
    pendingHtml_.clear();
    emit loadRequested();
}

void WebViewController::loadHtml(const QString& html, const QUrl& baseUrl) {
    pendingKind_ = QStringLiteral("html");
    pendingUrl_ = baseUrl;
    pendingHtml_ = html;
    emit loadRequested();
}

QCoro::Task<std::optional<QVariant>> WebViewController::evaluate(QString script, std::chrono::milliseconds limit) {
    const int id = nextCallId_++;
    // The controller owns the call, and the QPointer turns null if the controller is deleted
    // during the wait.
    QPointer<ScriptCall> call = new ScriptCall(this);
    scriptCalls_.insert(id, call);
    emit scriptRequested(id, script);
    const bool answered = co_await signalWithin(call.data(), &ScriptCall::answered, limit);
    // The controller may be gone with its page by now.
    if (!call) co_return std::nullopt;
    // From here a late answer finds no entry and is dropped in reportScriptResult().
    scriptCalls_.remove(id);
    // An answer without a value still gives a filled optional, holding an invalid QVariant; a
    // timeout gives nullopt.
    const std::optional<QVariant> result = answered ? std::optional<QVariant>(call->result) : std::nullopt;
    // The coroutine may resume inside the answered signal, whose sender must outlive the emission.
    call->deleteLater();
    co_return result;
}

bool WebViewController::allowsNavigation(const QUrl& url) { return !navigationHook_ || navigationHook_(url); }

// A second start before the finish sends pageStarted again but loadingChanged only once.
void WebViewController::reportPageStarted(const QUrl& url) {
    setCurrentUrl(url);
    if (!loading_) {
        loading_ = true;
        emit loadingChanged();
    }
    emit pageStarted(url);
}

void WebViewController::reportPageFinished(const QUrl& url, bool succeeded) {
    setCurrentUrl(url);
    if (loading_) {
        loading_ = false;
        emit loadingChanged();
    }
    emit pageFinished(url, succeeded);
}

void WebViewController::reportScriptResult(int callId, const QVariant& result) {
    const QPointer<ScriptCall> call = scriptCalls_.value(callId);
    if (!call) return;
    // The result must be in place before the signal, which can resume evaluate() at once.
    call->result = result;
    emit call->answered();
}

void WebViewController::setCurrentUrl(const QUrl& url) {
    if (url == currentUrl_) return;
    currentUrl_ = url;
    emit currentUrlChanged();
}

#include "web_view_controller.moc"
