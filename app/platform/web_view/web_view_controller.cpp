#include "platform/web_view/web_view_controller.h"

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

WebViewController::WebViewController(QObject* parent) : QObject(parent) {}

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
    QPointer<ScriptCall> call = new ScriptCall(this);
    scriptCalls_.insert(id, call);
    emit scriptRequested(id, script);
    const bool answered = co_await signalWithin(call.data(), &ScriptCall::answered, limit);
    // The controller may be gone with its page by now.
    if (!call) co_return std::nullopt;
    scriptCalls_.remove(id);
    const std::optional<QVariant> result = answered ? std::optional<QVariant>(call->result) : std::nullopt;
    call->deleteLater();
    co_return result;
}

bool WebViewController::allowsNavigation(const QUrl& url) { return !navigationHook_ || navigationHook_(url); }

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
    call->result = result;
    emit call->answered();
}

void WebViewController::setCurrentUrl(const QUrl& url) {
    if (url == currentUrl_) return;
    currentUrl_ = url;
    emit currentUrlChanged();
}

#include "web_view_controller.moc"
