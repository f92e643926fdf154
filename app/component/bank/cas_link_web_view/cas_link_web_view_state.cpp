/*
 * Loads the link page and watches its navigations for the app's callback, ending in one of two
 * signals. The navigation hook and the page start signal both feed _handleCallback(), and accept()
 * and refuse() set the shared _handled flag that makes later calls do nothing.
 */
#include "component/bank/cas_link_web_view/cas_link_web_view_state.h"

#include "component/bank/cas_link_web_view/bank_link_callback.h"
#include "kivo/util/log.h"

CasLinkWebViewState::CasLinkWebViewState(Options options, QObject* parent)
    : QObject(parent), options_(std::move(options)), controller_(this) {
    // The hook returns true to let a navigation go on, hence the negation. It is set before
    // loadUrl() so that the first navigation is watched too.
    controller_.setNavigationHook([this](const QUrl& address) { return !_handleCallback(address); });
    connect(&controller_, &WebViewController::pageStarted, this, [this](const QUrl& address) { _handleCallback(address); });
    controller_.loadUrl(options_.linkUrl);
}

bool CasLinkWebViewState::_handleCallback(const QUrl& address) {
    if (_handled) return false;
    const std::optional<BankLinkCallback> callback = BankLinkCallback::read(address, options_.webHost);
    if (!callback) return false;
    // A callback without a state holds nullopt and equals no text. An empty expected state matches
    // nothing either, so a link opened without one cannot be accepted.
    const bool stateMatches = callback->state == options_.expectedState && !options_.expectedState.isEmpty();
    if (callback->publicToken) {
        if (stateMatches) return accept(*callback->publicToken);
        return refuse("state mismatch, refusing callback");
    }
    // Without a token the page goes on, unless this is a removal the bank confirms; that
    // one, too, must carry this link's state.
    if (!options_.completeOnCallback) return false;
    if (stateMatches) return accept(QString());
    return refuse("state mismatch on removal, refusing");
}

bool CasLinkWebViewState::accept(const QString& publicToken) {
    // Set before the signal, so a navigation that arrives while the receivers run cannot deliver a
    // second result.
    _handled = true;
    emit publicTokenReceived(publicToken);
    return true;
}

bool CasLinkWebViewState::refuse(const char* line) {
    logLine(QStringLiteral("CasLinkWebView:"), QString::fromLatin1(line));
    _handled = true;
    emit refused();
    return true;
}
