/*
 * Connects the web view's two outcomes to the end of the dialog: a token becomes the result, while
 * a refusal ends it just as the close button does, without one. Every way out passes through
 * finish().
 */
#include "component/bank/cas_link_web_view/bank_link_page_state.h"

#include "kivo/presenter/view_dialog_request.h"
#include "l10n/bank_link_strings.h"

BankLinkPageState::BankLinkPageState(CasLinkWebViewState::Options options, QObject* parent)
    : QObject(parent), webView_(std::move(options), this) {
    connect(&webView_, &CasLinkWebViewState::publicTokenReceived, this, [this](const QString& token) { finish(token); });
    connect(&webView_, &CasLinkWebViewState::refused, this, &BankLinkPageState::close);
}

QString BankLinkPageState::title() const { return BankLinkStrings::title(); }
QString BankLinkPageState::closeText() const { return BankLinkStrings::close(); }

void BankLinkPageState::close() { finish(QVariant()); }

void BankLinkPageState::finish(const QVariant& result) {
    // The view dialog that shows the page owns it.
    if (auto* request = qobject_cast<ViewDialogRequest*>(parent())) request->finish(result);
}
