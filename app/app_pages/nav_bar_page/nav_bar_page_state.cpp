#include "app_pages/nav_bar_page/nav_bar_page_state.h"

#include "kivo/nav/app_router.h"
#include "kivo/nav/navigator_key.h"

NavBarPageState::NavBarPageState(QObject* parent) : QObject(parent) {
    // The page may be built before its router is attached, or under a new one.
    followRouter();
    connect(&appNavigatorKey(), &NavigatorKey::routerChanged, this, &NavBarPageState::followRouter);
}

void NavBarPageState::followRouter() {
    if (router_) disconnect(router_, nullptr, this, nullptr);
    router_ = appNavigatorKey().currentRouter();
    if (router_) connect(router_, &AppRouter::rootOpenedFromOutside, this, [this] { selectTab(0); });
}

const QList<NavBarPageState::Tab>& NavBarPageState::tabTable() {
    static const QList<Tab> tabs{
        {QStringLiteral("HomePage"), QStringLiteral("home"), QStringLiteral("6ojzp4bs"),  // Home
         QStringLiteral("qrc:/qt/qml/Dovra/app_pages/home/home_page/HomePageWidget.qml")},
        // Transactions
        {QStringLiteral("Transaction"), QStringLiteral("account_balance_wallet"), QStringLiteral("kf5kivid"),
         QStringLiteral("qrc:/qt/qml/Dovra/app_pages/transactions/transaction/TransactionWidget.qml")},
        // Money Tools
        {QStringLiteral("MoneyTools"), QStringLiteral("monetization_on"), QStringLiteral("tgp0jgzv"),
         QStringLiteral("qrc:/qt/qml/Dovra/app_pages/money_tools/money_tools/MoneyToolsWidget.qml")},
        // Settings
        {QStringLiteral("Settings"), QStringLiteral("settings"), QStringLiteral("6rkvvli5"),
         QStringLiteral("qrc:/qt/qml/Dovra/app_pages/settings/settings/SettingsWidget.qml")},
    };
    return tabs;
}

void NavBarPageState::setInitialPage(const QString& key) {
    if (initialTaken_) return;
    initialTaken_ = true;
    initialPage_ = key;
    const auto& tabs = tabTable();
    if (std::any_of(tabs.begin(), tabs.end(), [&](const Tab& t) { return t.key == key; })) currentPageKey_ = key;
    emit currentChanged();
}

int NavBarPageState::currentIndex() const {
    const auto& tabs = tabTable();
    for (qsizetype i = 0; i < tabs.size(); ++i) {
        if (tabs[i].key == currentPageKey_) return int(i);
    }
    return 0;
}

QString NavBarPageState::currentPageUrl() const { return tabTable()[currentIndex()].pageUrl; }

QVariantList NavBarPageState::tabs() const {
    QVariantList list;
    for (const Tab& tab : tabTable()) {
        list.append(QVariantMap{{QStringLiteral("key"), tab.key},
                                {QStringLiteral("icon"), tab.icon},
                                {QStringLiteral("labelKey"), tab.labelKey}});
    }
    return list;
}

void NavBarPageState::selectTab(int index) {
    const auto& tabs = tabTable();
    if (index < 0 || index >= tabs.size() || tabs[index].key == currentPageKey_) return;
    currentPageKey_ = tabs[index].key;
    emit currentChanged();
}
