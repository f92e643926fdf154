/*
 * Opens a named page on the current router, and does nothing when there is none.
 */
#include "component/common/money_page_links/money_page_links.h"

#include "kivo/nav/app_router.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/nav/transition_info.h"

void MoneyPageLinksState::open(const QString& route) {
    AppRouter* router = appNavigatorKey().currentRouter();
    if (!router) return;
    // The pop must come first: after the push it would remove the page just opened.
    if (router->canPop()) router->pop();
    const auto slide = route == u"Budget" ? TransitionInfo::Type::LeftToRight : TransitionInfo::Type::RightToLeft;
    router->pushNamed(route, {}, {{kTransitionInfoKey, QVariant::fromValue(TransitionInfo::custom(slide, 300))}});
}
