#pragma once

#include <QUrlQuery>

#include "component/import/import_feature.h"
#include "component/rewards/rewards_feature.h"
#include "services/rewards/milestone_service.h"
#include "backend/schema/util/schema_param_codecs.h"
#include "home_page_fixture.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/nav/route_page_entry.h"
#include "kivo/nav/serialization_util.h"
#include "platform/analytics/analytics_sink.h"
#include "platform/widget_store/widget_keys.h"
#include "platform/widget_store/widget_store.h"
#include "services/widget_data_sync/widget_data_sync.h"

// The import offers the home page makes, counted instead of shown.
class CountedImport : public QuietImport {
public:
    explicit CountedImport(int& count) : count_(count) {}
    QCoro::Task<void> offerImport() override {
        ++count_;
        co_return;
    }

private:
    int& count_;
};

// The celebration drains the home page asks for, counted; the rest of rewards is off.
class CountedCelebrations : public QuietRewards {
public:
    explicit CountedCelebrations(int& count) : count_(count) {}
    QCoro::Task<void> drainCelebrations(RoutePageEntry*) override {
        ++count_;
        co_return;
    }

private:
    int& count_;
};

// The home page with its overview, the hand-offs and prompts counted through the features' own seams;
// the page is loaded as the router's root page, so it knows when another page is on top.
class HomeOverviewTest : public HomePageTest {
protected:
    void SetUp() override {
        HomePageTest::SetUp();
        if (IsSkipped()) return;
        // The widget summary the overview hands its figures to, in this test's own store.
        WidgetStore::setGroupId(QStringLiteral("group.home.test"));
        WidgetDataSync::instance().reset();
        runTask(FFLocalizations::initialize());  // the summary carries the stored language
        ImportFeature::install(std::make_unique<CountedImport>(importPrompts));
        RewardsFeature::install(std::make_unique<CountedCelebrations>(celebrationDrains));
        // The promotion sheet itself opens over the page; its showing is counted.
        QObject::connect(&AnalyticsSink::instance(), &AnalyticsSink::recorded, &sinkWatch,
                         [this](const AnalyticsRecord& r) {
                             if (r.name == u"widget_promo_shown") ++widgetPromos;
                         });
    }

    // Remote switches as the fixture's, with the widget promotion's placement.
    void setWidgetPromoPlacement(const QString& placement) {
        auto config = std::make_unique<RemoteConfigService>(QStringLiteral("http://127.0.0.1:1/unreachable"),
                                                            QDir(root()).filePath("remote-config-cache-2.json"));
        config->setDefaults({{QStringLiteral("powersync_enabled"), QStringLiteral("true")},
                             {QStringLiteral("powersync_tables"), QStringLiteral("input,wallet,category,subcategory,profile")},
                             {QStringLiteral("widgetPromoPlacement"), placement}});
        RemoteConfigService::install(std::move(config));
    }

    // The page as the route page's content (none: the router's top page).
    HomePageWidgetState* openRootHome(bool waitStartUp = true, QSize size = {390, 844}, RoutePageEntry* routePage = nullptr) {
        page = std::make_unique<QmlTestHelper>();
        if (!routePage) routePage = router->top();
        EXPECT_TRUE(page->load(QString::fromLatin1(kHomeUrl), {{"routePage", QVariant::fromValue(routePage)}}, size))
            << page->errors().toStdString();
        auto* state = page->root()->property("pageState").value<HomePageWidgetState*>();
        if (state && waitStartUp) EXPECT_TRUE(waitUntil([&] { return state->startUpDone(); }, 15000));
        return state;
    }

    // The categories the top route was opened with.
    QList<CategoryViewRow> topRouteCategories() {
        const QUrl url(router->top()->location());
        const QString text = QUrlQuery(url).queryItemValue(QStringLiteral("category"), QUrl::FullyDecoded);
        return deserializeParamList<CategoryViewRow>(text, ParamType::SupabaseRow).value_or(QList<CategoryViewRow>{});
    }

    static std::optional<double> widgetNumber(WidgetKey<double> key) { return WidgetStore::instance().get(key); }
    int importPrompts = 0;
    int celebrationDrains = 0;
    int widgetPromos = 0;
    QObject sinkWatch;
};
