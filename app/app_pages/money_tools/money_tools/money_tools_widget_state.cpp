#include "app_pages/money_tools/money_tools/money_tools_widget_state.h"

#include <QPointF>
#include <algorithm>

#include "kivo/animations/animation_info.h"
#include "kivo/nav/app_router.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/nav/transition_info.h"
#include "platform/analytics/log_firebase_event.h"

namespace {

constexpr int kTileAnimationMs = 800;
constexpr int kTileSlideMs = 300;

QString animationName(int index) { return QStringLiteral("containerOnPageLoadAnimation%1").arg(index + 1); }

// Tile `index` comes down into place while it fades in: the first from 10 points
// above, the second from 20, the others from 30.
AnimationInfo* tileAnimation(int index, QObject* page) {
    const qreal fromY = -10.0 * std::min(index + 1, 3);
    return new AnimationInfo(
        AnimationTrigger::onPageLoad,
        [fromY](QObject* owner) {
            return QList<AnimationEffect*>{
                new AnimationEffect(AnimationEffect::Fade, 0, kTileAnimationMs, 0.0, 1.0, QEasingCurve::InOutQuad, owner),
                new AnimationEffect(AnimationEffect::Move, 0, kTileAnimationMs, QPointF(0, fromY), QPointF(0, 0),
                                    QEasingCurve::InOutQuad, owner)};
        },
        true, false, page);
}

}  // namespace

const QList<MoneyToolsWidgetState::Tile>& MoneyToolsWidgetState::tileTable() {
    static const QList<Tile> tiles{
        // Budget; Set daily, weekly or monthly budget to stay on track with your spending
        {QStringLiteral("pie_chart"), QStringLiteral("3h943i78"), QStringLiteral("b7vtr8tr"), QStringLiteral("Budget")},
        // Savings; Track your savings goals.
        {QStringLiteral("savings"), QStringLiteral("ootqvcep"), QStringLiteral("money_tools.savings_description"), QStringLiteral("Savings")},
        // Debt; Track and clear your debts.
        {QStringLiteral("credit_card_off"), QStringLiteral("d4aj3gsf"), QStringLiteral("money_tools.debts_description"), QStringLiteral("Debt")},
        // Lend/Borrow; Track money you've lent or borrowed.
        {QStringLiteral("handshake"), QStringLiteral("money_page_links.lend_borrow"), QStringLiteral("money_tools.loans_description"), QStringLiteral("LoanList")},
        // Challenge; Compete with friends to save more, track progress, and climb the leaderboard.
        {QStringLiteral("emoji_events"), QStringLiteral("8gob4m68"), QStringLiteral("n4hxe2hc"), QStringLiteral("Challenge")},
    };
    return tiles;
}

MoneyToolsWidgetState::MoneyToolsWidgetState(QObject* parent) : QObject(parent) {
    QList<AnimationInfo*> infos;
    for (int i = 0; i < tileTable().size(); ++i) {
        AnimationInfo* info = tileAnimation(i, this);
        info->setObjectName(animationName(i));
        animationsMap_.insert(animationName(i), QVariant::fromValue(info));
        infos << info;
    }
    setupAnimations(infos, this);
    // The banner follows the interface itself, not only the reachability the mixin hears.
    connect(connectivityService, &ConnectivityService::hasNetworkInterfaceChanged, this,
            &MoneyToolsWidgetState::connectionChanged);
}

MoneyToolsWidgetState::~MoneyToolsWidgetState() { disposeConnectivityListener(); }

QVariantList MoneyToolsWidgetState::tiles() const {
    QVariantList rows;
    for (int i = 0; i < tileTable().size(); ++i) {
        const Tile& tile = tileTable()[i];
        rows.append(QVariantMap{{QStringLiteral("icon"), tile.icon},
                                {QStringLiteral("titleKey"), tile.titleKey},
                                {QStringLiteral("descriptionKey"), tile.descriptionKey},
                                {QStringLiteral("route"), tile.route},
                                {QStringLiteral("animation"), animationsMap_.value(animationName(i))}});
    }
    return rows;
}

void MoneyToolsWidgetState::pageShown() {
    if (shown_) return;
    shown_ = true;
    initConnectivityListener([this] { emit connectionChanged(); });
    emit connectionChanged();
    logFirebaseEvent(QStringLiteral("screen_view"), {{QStringLiteral("screen_name"), QStringLiteral("MoneyTools")}});
}

void MoneyToolsWidgetState::openTile(int index) {
    if (index < 0 || index >= tileTable().size()) return;
    AppRouter* router = appNavigatorKey().currentRouter();
    if (!router) return;
    router->pushNamed(tileTable()[index].route, {},
                      {{kTransitionInfoKey,
                        QVariant::fromValue(TransitionInfo::custom(TransitionInfo::Type::RightToLeft, kTileSlideMs))}});
}
