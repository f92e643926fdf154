/*
 * Opens the bank's link page through the presenter and turns its result into an optional token.
 * loginAndExchange() builds on that and trades the token, with the same state, for the accounts.
 */
#include "component/bank/cas_link_web_view/bank_link_page.h"

#include "component/bank/cas_link_web_view/bank_link_page_state.h"
#include "kivo/presenter/app_presenter.h"
#include "platform/build_settings/build_settings.h"
#include "services/bank_sync/bank_sync_service.h"

namespace {

const QUrl kPageView(QStringLiteral("qrc:/qt/qml/Dovra/component/bank/cas_link_web_view/BankLinkPage.qml"));

}  // namespace

QCoro::Task<std::optional<QString>> openBankLinkPage(QUrl linkUrl, QString state, bool completeOnCallback) {
    auto* page = new BankLinkPageState({.linkUrl = linkUrl,
                                        .expectedState = state,
                                        .completeOnCallback = completeOnCallback,
                                        .webHost = BuildSettings::instance().webHost});
    const QVariant result = co_await AppPresenter::instance().openView(kPageView, page);
    // An invalid variant means closed or refused. The empty text of a confirmed removal is a valid
    // variant, so the caller can tell the two apart.
    if (!result.isValid()) co_return std::nullopt;
    co_return result.toString();
}

QCoro::Task<std::optional<BankLinkAccounts>> loginAndExchange(QUrl linkUrl, QString state) {
    const std::optional<QString> token = co_await openBankLinkPage(linkUrl, state);
    // This flow leaves completeOnCallback off and needs a real token, so both no result and an
    // empty text end it before the exchange.
    if (!token || token->isEmpty()) co_return std::nullopt;
    co_return co_await BankSyncService::exchange(*token, state);
}
