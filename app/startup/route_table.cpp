/*
 * Builds the tree of pages the router can open, where a route ties a name and a path to a builder
 * that turns the navigation's parameters into a component URL and a property map. createRouter
 * hands the router one root route, whose children come from routeTable; the helpers before it make
 * the routes that read parameters. Rows and records are decoded in the builders and passed on as
 * column maps or serialised text, with an empty value for an unreadable one. routeTable gathers
 * the routes first and then marks them by name, so a route must be in the list before that
 * marking.
 */
#include "startup/route_table.h"

#include <QSet>

#include "app_pages/goals/challenges/challenge_routes.h"
#include "component/common/route_params/page_route.h"
#include "component/common/route_params/route_wallet_params.h"
#include "app_pages/goals/debts/debt_routes.h"
#include "app_pages/goals/loans/loan_routes.h"
#include "app_pages/goals/savings/savings_routes.h"
#include "component/onboarding/onboarding_progress_bar/onboarding_step.h"
#include "services/onboarding_run/onboarding_run.h"
#include "backend/schema/structs/budget_category_api_response_struct.h"
#include "backend/schema/structs/budget_multi_cat_input_struct.h"
#include "backend/schema/structs/budget_summary_api_response_struct.h"
#include "backend/schema/structs/category_data_struct.h"
#include "backend/schema/structs/subcategory_data_struct.h"
#include "backend/supabase/database/tables/category_view.h"
#include "backend/supabase/database/tables/chat_history_with_input_view.h"
#include "backend/supabase/database/tables/input_view.h"
#include "backend/supabase/database/tables/recurring_transactions_view.h"
#include "backend/supabase/database/tables/wallet_view_with_members.h"
#include "backend/supabase/database/tables/wallet_with_members.h"
#include "kivo/nav/param_codecs.h"

using namespace Qt::StringLiterals;

namespace {

// The component URLs stand at namespace scope, so a builder without captures can still name them
// after the function that made its route has returned. They point into the resources of the Dovra
// QML module as plain text that the compiler does not check, so a moved or renamed QML file shows
// up only when its page is loaded.
const QString kNavBarPageUrl = u"qrc:/qt/qml/Dovra/app_pages/nav_bar_page/NavBarPage.qml"_s;
// A bare tab page: the HomePage route opens it when the navigation carries a parameter, while a
// plain visit goes through the tab bar. The Transaction, Settings and MoneyTools URLs are used the
// same way.
const QString kHomePageUrl = u"qrc:/qt/qml/Dovra/app_pages/home/home_page/HomePageWidget.qml"_s;
const QString kTransactionPageUrl = u"qrc:/qt/qml/Dovra/app_pages/transactions/transaction/TransactionWidget.qml"_s;
const QString kSearchTransactionPageUrl =
    u"qrc:/qt/qml/Dovra/app_pages/transactions/search_transactionv2/SearchTransactionv2Widget.qml"_s;
// Used twice: by the Welcome route and by rootContent, which shows this page at the root to a
// signed-out user.
const QString kWelcomePageUrl = u"qrc:/qt/qml/Dovra/auth/welcome/WelcomeWidget.qml"_s;
const QString kAddTransactionManualUrl =
    u"qrc:/qt/qml/Dovra/app_pages/transactions/add_transaction_manual/AddTransactionManualWidget.qml"_s;
const QString kBudgetTransactionUrl =
    u"qrc:/qt/qml/Dovra/app_pages/budget/budget_transaction/BudgetTransactionWidget.qml"_s;
const QString kCalendarPageUrl = u"qrc:/qt/qml/Dovra/app_pages/analytics/calendar/CalendarWidget.qml"_s;
const QString kDovraIslandPageUrl = u"qrc:/qt/qml/Dovra/app_pages/dovra_island/dovra_island/DovraIslandWidget.qml"_s;
const QString kMilestonesPageUrl = u"qrc:/qt/qml/Dovra/app_pages/analytics/milestones/MilestonesWidget.qml"_s;
const QString kLineChartPageUrl = u"qrc:/qt/qml/Dovra/app_pages/analytics/line_chart/LineChartWidget.qml"_s;
const QString kBudgetPageUrl = u"qrc:/qt/qml/Dovra/app_pages/budget/budget/BudgetWidget.qml"_s;
const QString kCreateBudgetUrl = u"qrc:/qt/qml/Dovra/app_pages/budget/create_budget/CreateBudgetWidget.qml"_s;
const QString kEditBudgetUrl = u"qrc:/qt/qml/Dovra/app_pages/budget/edit_budget/EditBudgetWidget.qml"_s;
const QString kBudgetAiEntryUrl =
    u"qrc:/qt/qml/Dovra/app_pages/budget/budgetwith_a_i_entry/BudgetwithAIEntryWidget.qml"_s;
const QString kBudgetAiOutcomeUrl =
    u"qrc:/qt/qml/Dovra/app_pages/budget/budgetwith_a_i_outcome/BudgetwithAIOutcomeWidget.qml"_s;
const QString kEditTransactionUrl = u"qrc:/qt/qml/Dovra/app_pages/transactions/edit_transaction/EditTransactionWidget.qml"_s;
const QString kDataToolsPageUrl = u"qrc:/qt/qml/Dovra/app_pages/utilities/data_tools/DataToolsWidget.qml"_s;
const QString kMoneyToolsPageUrl = u"qrc:/qt/qml/Dovra/app_pages/money_tools/money_tools/MoneyToolsWidget.qml"_s;
const QString kSettingsPageUrl = u"qrc:/qt/qml/Dovra/app_pages/settings/settings/SettingsWidget.qml"_s;
const QString kNotificationCaptureSetupUrl =
    u"qrc:/qt/qml/Dovra/app_pages/notification_capture/notification_capture_setup/NotificationCaptureSetupWidget.qml"_s;
const QString kChatModeUrl =
    u"qrc:/qt/qml/Dovra/app_pages/transactions/add_transaction_chat_mode/AddTransactionChatModeWidget.qml"_s;
const QString kEditTransferUrl = u"qrc:/qt/qml/Dovra/app_pages/transfer/edit_transfer/EditTransferWidget.qml"_s;
const QString kRecurringListUrl =
    u"qrc:/qt/qml/Dovra/app_pages/recurring/recurring_transaction/RecurringTransactionWidget.qml"_s;
const QString kAddRecurringUrl =
    u"qrc:/qt/qml/Dovra/app_pages/recurring/add_recurring_transaction/AddRecurringTransactionWidget.qml"_s;
const QString kEditRecurringUrl =
    u"qrc:/qt/qml/Dovra/app_pages/recurring/edit_recurring_transaction/EditRecurringTransactionWidget.qml"_s;

// A single value with no class to decode into, so the class name stays empty. An omitted
// defaultValue is an invalid QVariant, which parametersPageRoute takes as no default. The builders
// written by hand below do not consult it and state their fallback in value_or, so for those a new
// default has to be entered in both places.
RouteParamSpec plain(const QString& name, ParamType kind, const QVariant& defaultValue = {}) {
    return {name, kind, false, QString(), defaultValue};
}
// One database row. The spec carries the class name as text, while the builder names the same
// class as the template argument of getParam, so the two have to be kept in step.
RouteParamSpec row(const QString& name, const QString& rowClass) {
    return {name, ParamType::SupabaseRow, false, rowClass, {}};
}
// The true in the third place sets a list apart from a single row. The builder then has to read it
// with getParamList instead of getParam, as editTransactionRoute does for availableWallet.
RouteParamSpec rowList(const QString& name, const QString& rowClass) {
    return {name, ParamType::SupabaseRow, true, rowClass, {}};
}
// A record rather than a database row: where a builder passes one on, it does so as the text from
// serialize(), not as a column map.
RouteParamSpec record(const QString& name, const QString& recordClass) {
    return {name, ParamType::DataStruct, false, recordClass, {}};
}
// The list form of record. budgetCategory uses it, and its builder reads it with getParamList and
// packs it again with serializeParamList.
RouteParamSpec recordList(const QString& name, const QString& recordClass) {
    return {name, ParamType::DataStruct, true, recordClass, {}};
}

// A built page that gets its route's values as one map, "parameters": each given value
// or, failing that, its default; a parameter with neither is left out.
FFRoute parametersPageRoute(const QString& name, const QString& path, const QString& componentUrl,
                            QList<RouteParamSpec> params) {
    // The true requires a sign-in for every route made here, whatever its parameters. The last
    // place of this initialiser takes child routes, as rootRoute shows, and stays empty for a
    // page.
    FFRoute route{name, path, true, std::move(params), {}, {}};
    // The specs are copied from route.params because params has already been moved from. Both
    // captures are held by value, since the builder runs after this call has ended and its
    // arguments are gone.
    route.builder = [componentUrl, specs = route.params](const FFParameters& p, bool) {
        QVariantMap values;
        // Walks the declared specs, not the given parameters, so a parameter that no spec names
        // does not reach the page.
        for (const RouteParamSpec& spec : specs) {
            std::optional<QVariant> value;
            switch (spec.kind) {
            case ParamType::Bool:
                // The condition tests whether the optional holds something, not the value inside.
                // A given false is therefore stored as false and does not fall back to a default
                // of true; the same goes for a given 0 in the two numeric cases.
                if (auto v = p.getParam<bool>(spec.name, spec.kind)) value = *v;
                break;
            case ParamType::Double:
                if (auto v = p.getParam<double>(spec.name, spec.kind)) value = *v;
                break;
            case ParamType::Int:
                if (auto v = p.getParam<qint64>(spec.name, spec.kind)) value = *v;
                break;
            // The remaining kinds are asked for as String, whatever their spec says. DateTime
            // lands here, so the share card's createdAt reaches its page as text and any parsing
            // is left to that page. A row or record spec would land here too and not be decoded
            // into its class, so such parameters need a builder of their own.
            default:
                if (auto v = p.getParam<QString>(spec.name, ParamType::String)) value = *v;
                break;
            }
            // A given value wins over the default. Opening CreateWallet2 with nothing but
            // walletType=bank gives bank for walletType, Main Account for accountName and false
            // for isLinkingBank, while creditLimit, which has no default, gets no key. isValid()
            // is false for a default that was not set but true for an empty QString, so the share
            // card's title arrives as empty text instead of being left out.
            if (value)
                values.insert(spec.name, *value);
            else if (spec.defaultValue.isValid())
                values.insert(spec.name, spec.defaultValue);
        }
        // The whole map goes into one property, so a new parameter needs a new spec but no new
        // property on the page. A name left out above shows up there as a missing key.
        return PageSpec{componentUrl, {{u"parameters"_s, values}}};
    };
    return route;
}

// The share card is made from its parameters alone, so it needs no sign-in.
FFRoute shareAchievementCardRoute(QList<RouteParamSpec> params) {
    FFRoute route = parametersPageRoute(u"ShareAchievementCard"_s, u"shareAchievementCard"_s,
                                        u"qrc:/qt/qml/Dovra/app_pages/social/share_achievement_card/ShareAchievementCardWidget.qml"_s,
                                        std::move(params));
    // parametersPageRoute has already set this flag to true, so it is lowered on the finished
    // route. The builder does not look at it and needs no change.
    route.requireAuth = false;
    return route;
}

// An onboarding page's view by its folder and page name.
QString onboardingPageUrl(const QString& folder, const QString& page) {
    // Folder and page are separate because their spelling differs: on_boarding1 and OnBoarding1
    // give qrc:/qt/qml/Dovra/app_pages/onboarding/on_boarding1/OnBoarding1Widget.qml. The page is
    // passed without its Widget.qml ending, which is added here.
    return u"qrc:/qt/qml/Dovra/app_pages/onboarding/"_s + folder + u'/' + page + u"Widget.qml"_s;
}

// The four tabs: the tab bar opened on that tab, or the bare tab page when the
// navigation carries any parameter.
FFRoute tabRoute(const QString& name, const QString& path, bool requireAuth, const QString& bareUrl) {
    // The name does double duty: it identifies the route and is also the initialPage value handed
    // to the tab bar, so renaming a tab route changes which tab is asked for.
    FFRoute route{name, path, requireAuth, {}, {}, {}};
    route.builder = [name, bareUrl](const FFParameters& p, bool) {
        // HomePage without parameters yields the tab bar with initialPage set to HomePage; with
        // one parameter of whatever name it yields the home page alone. The parameter acts purely
        // as this switch: its value is not passed on, and the bare page gets an empty property
        // map.
        if (p.isEmpty()) return navBarPage(name);
        return PageSpec{bareUrl, {}};
    };
    return route;
}

// The manual add form gets its category as the serialised record (empty: none).
FFRoute addTransactionManualRoute() {
    // The path is not simply the name with a small first letter, so links and callers that go by
    // path have to use it as written here.
    FFRoute route{u"AddTransactionManual"_s, u"addTransactionManuall"_s, true,
                  {record(u"category"_s, u"CategoryDataStruct"_s)}, {}, {}};
    route.builder = [](const FFParameters& p, bool) {
        // Declared outside the try so that the builder can still return a page after a failed
        // read. A missing category and an unreadable one both end as an empty optional, and the
        // form gets the same empty text for either.
        std::optional<CategoryDataStruct> category;
        try {
            category = p.getParam<CategoryDataStruct>(u"category"_s, ParamType::DataStruct);
        } catch (const std::exception&) {
            category.reset();  // an unreadable category opens the form without one
        }
        return PageSpec{kAddTransactionManualUrl, {{u"category"_s, category ? category->serialize() : QString()}}};
    };
    return route;
}

// The chat page gets its link's prefill, source and wallet as plain values.
FFRoute chatModeRoute() {
    FFRoute route{u"AddTransactionChatMode"_s, u"addTransactionChatMode"_s, true,
                  {plain(u"prefill"_s, ParamType::String), plain(u"source"_s, ParamType::String),
                   plain(u"walletId"_s, ParamType::Int)}, {}, {}};
    route.builder = [](const FFParameters& p, bool) {
        // A missing value gets a fixed fallback: empty text for prefill and source, 0 for
        // walletId. The page therefore cannot tell a missing walletId from a link that says
        // walletId=0. AskDovra and DovraAgent open the same page without passing these properties,
        // so it also has to work with its own starting values for them.
        return PageSpec{kChatModeUrl,
                        {{u"prefill"_s, p.getParam<QString>(u"prefill"_s, ParamType::String).value_or(QString())},
                         {u"source"_s, p.getParam<QString>(u"source"_s, ParamType::String).value_or(QString())},
                         {u"walletId"_s, qint64(p.getParam<int>(u"walletId"_s, ParamType::Int).value_or(0))}}};
    };
    return route;
}

// The edit form gets its rows as their column maps (empty when absent or unreadable).
FFRoute editTransactionRoute() {
    FFRoute route{u"EditTransaction"_s, u"editTransaction"_s, true,
                  {row(u"transaction"_s, u"InputViewRow"_s), rowList(u"availableWallet"_s, u"WalletWithMembersRow"_s),
                   row(u"chatHistory"_s, u"ChatHistoryWithInputViewRow"_s)}, {}, {}};
    route.builder = [](const FFParameters& p, bool) {
        // Runs one parameter read and turns an exception into an empty optional of whatever type
        // that read returns, which is what decltype(param())() builds. Being generic, the one
        // helper serves two row types and a list. Each read has its own guard, so an unreadable
        // chatHistory still leaves the transaction and the wallets in place.
        auto read = [&p](auto param) {
            try {
                return param();
            } catch (const std::exception&) {
                return decltype(param())();
            }
        };
        const auto transaction = read([&] { return p.getParam<InputViewRow>(u"transaction"_s, ParamType::SupabaseRow); });
        const auto wallets =
            read([&] { return p.getParamList<WalletWithMembersRow>(u"availableWallet"_s, ParamType::SupabaseRow); });
        const auto chat =
            read([&] { return p.getParam<ChatHistoryWithInputViewRow>(u"chatHistory"_s, ParamType::SupabaseRow); });
        QVariantList walletMaps;
        // An absent list is walked as an empty one, so the page gets an empty availableWallet
        // rather than none. The rows become maps because QML can read a QVariantMap by key without
        // knowing the row class.
        for (const WalletWithMembersRow& wallet : wallets.value_or(QList<WalletWithMembersRow>()))
            walletMaps.append(wallet.data().toVariantMap());
        // The three properties are set on each call, with an empty map standing for no row. The
        // page therefore has to test for an empty map, not for an undefined property.
        return PageSpec{kEditTransactionUrl,
                        {{u"transaction"_s, transaction ? transaction->data().toVariantMap() : QVariantMap()},
                         {u"availableWallet"_s, walletMaps},
                         {u"chatHistory"_s, chat ? chat->data().toVariantMap() : QVariantMap()}}};
    };
    return route;
}

// The edit-transfer page gets the leg and the wallets as column maps (empty when
// absent or unreadable).
FFRoute editTransferRoute() {
    FFRoute route{u"EditTransfer"_s, u"editTransfer"_s, true,
                  {row(u"currentTransfer"_s, u"InputViewRow"_s), rowList(u"availableWallet"_s, u"WalletWithMembersRow"_s)},
                  {}, {}};
    route.builder = [](const FFParameters& p, bool) {
        std::optional<InputViewRow> leg;
        std::optional<QList<WalletWithMembersRow>> wallets;
        // Both reads share one guard, so their order counts. If the leg cannot be decoded, the
        // wallets are not read and both stay empty; if the wallets fail, the leg read before them
        // is kept.
        try {
            leg = p.getParam<InputViewRow>(u"currentTransfer"_s, ParamType::SupabaseRow);
            wallets = p.getParamList<WalletWithMembersRow>(u"availableWallet"_s, ParamType::SupabaseRow);
        } catch (const std::exception&) {
            wallets.reset();
        }
        QVariantList walletMaps;
        for (const WalletWithMembersRow& wallet : wallets.value_or(QList<WalletWithMembersRow>()))
            walletMaps.append(wallet.data().toVariantMap());
        return PageSpec{kEditTransferUrl,
                        {{u"currentTransfer"_s, leg ? leg->data().toVariantMap() : QVariantMap()},
                         {u"availableWallet"_s, walletMaps}}};
    };
    return route;
}

// The create page gets its wallets through walletMapsOf, which is given the parameters and the
// name to look for. That name has to match the one in the spec, and it is also the property the
// page receives.
FFRoute createBudgetRoute() {
    FFRoute route{u"CreateBudget"_s, u"createBudget"_s, true,
                  {record(u"defaultCategory"_s, u"CategoryDataStruct"_s), rowList(u"walletList"_s, u"WalletWithMembersRow"_s)},
                  {}, {}};
    route.builder = [](const FFParameters& p, bool) {
        return PageSpec{kCreateBudgetUrl, {{u"walletList"_s, walletMapsOf(p, u"walletList"_s)}}};
    };
    return route;
}

// The edit page gets the budget as its serialised record (empty: unreadable).
FFRoute editBudgetRoute() {
    FFRoute route{u"EditBudget"_s, u"editBudget"_s, true,
                  {record(u"selectedBudget"_s, u"BudgetMultiCatInputStruct"_s),
                   rowList(u"walletList"_s, u"WalletWithMembersRow"_s)},
                  {}, {}};
    route.builder = [](const FFParameters& p, bool) {
        std::optional<BudgetMultiCatInputStruct> budget;
        // Only the budget is read under this guard. A failure here leaves the later walletList
        // lookup untouched, so the page still gets its wallets next to an empty selectedBudget.
        try {
            budget = p.getParam<BudgetMultiCatInputStruct>(u"selectedBudget"_s, ParamType::DataStruct);
        } catch (const std::exception&) {
            budget.reset();
        }
        return PageSpec{kEditBudgetUrl, {{u"selectedBudget"_s, budget ? budget->serialize() : QString()},
                                         {u"walletList"_s, walletMapsOf(p, u"walletList"_s)}}};
    };
    return route;
}

// The entry page gets one flag, and a navigation without it counts as isOnboarding=false. Unlike
// the pages made by parametersPageRoute, it receives the flag as a property of its own, not inside
// a parameters map.
FFRoute budgetAiEntryRoute() {
    FFRoute route{u"BudgetwithAIEntry"_s, u"budgetwithAIEntry"_s, true,
                  {plain(u"isOnboarding"_s, ParamType::Bool, false)}, {}, {}};
    route.builder = [](const FFParameters& p, bool) {
        const bool onboarding = p.getParam<bool>(u"isOnboarding"_s, ParamType::Bool).value_or(false);
        return PageSpec{kBudgetAiEntryUrl, {{u"isOnboarding"_s, onboarding}}};
    };
    return route;
}

// The outcome page gets the reply and the proposals as their serialised texts.
FFRoute budgetAiOutcomeRoute() {
    FFRoute route{u"BudgetwithAIOutcome"_s, u"budgetwithAIOutcome"_s, true,
                  {record(u"budgetSummaryApiResponse"_s, u"BudgetSummaryApiResponseStruct"_s),
                   recordList(u"budgetCategory"_s, u"BudgetCategoryApiResponseStruct"_s),
                   plain(u"budgetRecurrence"_s, ParamType::String), plain(u"isOnboarding"_s, ParamType::Bool)},
                  {}, {}};
    route.builder = [](const FFParameters& p, bool) {
        std::optional<BudgetSummaryApiResponseStruct> reply;
        std::optional<QList<BudgetCategoryApiResponseStruct>> proposals;
        // Reply and proposals are taken together or not at all: if either cannot be decoded, the
        // handler clears both, including a reply that had already been read. Without that, the
        // page could be given a summary with no categories to go with it. budgetRecurrence and
        // isOnboarding are read outside this guard and are not cleared.
        try {
            reply = p.getParam<BudgetSummaryApiResponseStruct>(u"budgetSummaryApiResponse"_s, ParamType::DataStruct);
            proposals = p.getParamList<BudgetCategoryApiResponseStruct>(u"budgetCategory"_s, ParamType::DataStruct);
        } catch (const std::exception&) {
            reply.reset();
            proposals.reset();
        }
        // Absence looks the same for both serialised values: the reply falls back to empty text
        // directly, and the proposals do so through value_or when serializeParamList returns
        // nothing.
        return PageSpec{kBudgetAiOutcomeUrl,
                        {{u"budgetSummaryApiResponse"_s, reply ? reply->serialize() : QString()},
                         {u"budgetCategory"_s, serializeParamList(proposals, ParamType::DataStruct).value_or(QString())},
                         {u"budgetRecurrence"_s, p.getParam<QString>(u"budgetRecurrence"_s, ParamType::String).value_or(QString())},
                         {u"isOnboarding"_s, p.getParam<bool>(u"isOnboarding"_s, ParamType::Bool).value_or(false)}}};
    };
    return route;
}

// The recurring pages: the list (its "addNew" is accepted and unused), the add page
// with the device's time zone, the edit page with the tapped view row as its column map.
FFRoute recurringListRoute() {
    FFRoute list{u"RecurringTransaction"_s, u"recurringTransaction"_s, true, {plain(u"addNew"_s, ParamType::Bool)}, {}, {}};
    list.builder = [](const FFParameters&, bool) { return PageSpec{kRecurringListUrl, {}}; };
    return list;
}

// The zone is not looked up here. A navigation without timeZone gives the page empty text, so the
// caller has to supply it.
FFRoute addRecurringRoute() {
    FFRoute add{u"AddRecurringTransaction"_s, u"addRecurringTransaction"_s, true, {plain(u"timeZone"_s, ParamType::String)},
                {}, {}};
    add.builder = [](const FFParameters& p, bool) {
        return PageSpec{kAddRecurringUrl,
                        {{u"timeZone"_s, p.getParam<QString>(u"timeZone"_s, ParamType::String).value_or(QString())}}};
    };
    return add;
}

// An absent or unreadable row reaches the page as an empty map. The route is also listed in
// rowRouteNames, which marks it as a page that depends on the row handed to it.
FFRoute editRecurringRoute() {
    FFRoute edit{u"EditRecurringTransaction"_s, u"editRecurringTransaction"_s, true,
                 {row(u"recurringTransaction"_s, u"RecurringTransactionsViewRow"_s)}, {}, {}};
    edit.builder = [](const FFParameters& p, bool) {
        std::optional<RecurringTransactionsViewRow> definition;
        try {
            definition = p.getParam<RecurringTransactionsViewRow>(u"recurringTransaction"_s, ParamType::SupabaseRow);
        } catch (const std::exception&) {
            definition.reset();
        }
        return PageSpec{kEditRecurringUrl,
                        {{u"recurringTransaction"_s, definition ? definition->data().toVariantMap() : QVariantMap()}}};
    };
    return edit;
}

// The budget's transactions get the budget as its serialised record (empty: unreadable).
FFRoute budgetTransactionRoute() {
    // Despite its name, budgetInputList holds a single budget: the spec is not a list, and the
    // builder reads one BudgetMultiCatInputStruct with getParam. The name is both the parameter
    // and the page's property, so it has to stay the same in all three places below.
    FFRoute route{u"BudgetTransaction"_s, u"budgetTransaction"_s, true,
                  {record(u"budgetInputList"_s, u"BudgetMultiCatInputStruct"_s)}, {}, {}};
    route.builder = [](const FFParameters& p, bool) {
        std::optional<BudgetMultiCatInputStruct> budget;
        try {
            budget = p.getParam<BudgetMultiCatInputStruct>(u"budgetInputList"_s, ParamType::DataStruct);
        } catch (const std::exception&) {
            budget.reset();
        }
        return PageSpec{kBudgetTransactionUrl, {{u"budgetInputList"_s, budget ? budget->serialize() : QString()}}};
    };
    return route;
}

// The wallet settings and details pages get the wallet as the view row's column map
// (empty when absent or unreadable); the settings' "fromHomePage" is accepted and unused.
FFRoute walletPageRoute(const QString& name, const QString& path, const QString& url, bool takesFromHomePage = false) {
    // The parameters are built before the route because they differ between the two pages:
    // WalletSettings passes true and declares fromHomePage as well, while WalletDetailsEdit keeps
    // the default and declares the wallet alone.
    QList<RouteParamSpec> params{row(u"wallet"_s, u"WalletViewWithMembersRow"_s)};
    if (takesFromHomePage) params.append(plain(u"fromHomePage"_s, ParamType::Bool));
    FFRoute route{name, path, true, std::move(params), {}, {}};
    // The URL is captured by value because it differs per page and the reference it came in by may
    // not outlive this call. The other row builders name a fixed URL and capture nothing.
    route.builder = [url](const FFParameters& p, bool) {
        std::optional<WalletViewWithMembersRow> wallet;
        try {
            wallet = p.getParam<WalletViewWithMembersRow>(u"wallet"_s, ParamType::SupabaseRow);
        } catch (const std::exception&) {
            wallet.reset();
        }
        return PageSpec{url, {{u"wallet"_s, wallet ? wallet->data().toVariantMap() : QVariantMap()}}};
    };
    return route;
}

// The category detail page gets its category as the row's column map (empty when
// absent or unreadable: the page then goes back).
FFRoute categoryDetailRoute() {
    // The parameter name category means something different on each route that uses it: one
    // CategoryViewRow here, a list of them for CategoryTransaction, and a serialised
    // CategoryDataStruct for AddTransactionManual. A caller has to send the shape that belongs to
    // the route it opens.
    FFRoute route{u"CategoryDetail"_s, u"categoryDetail"_s, true, {row(u"category"_s, u"CategoryViewRow"_s)}, {}, {}};
    route.builder = [](const FFParameters& p, bool) {
        std::optional<CategoryViewRow> category;
        try {
            category = p.getParam<CategoryViewRow>(u"category"_s, ParamType::SupabaseRow);
        } catch (const std::exception&) {
            category.reset();
        }
        return PageSpec{u"qrc:/qt/qml/Dovra/app_pages/category/category_detail/CategoryDetailWidget.qml"_s,
                        {{u"category"_s, category ? category->data().toVariantMap() : QVariantMap()}}};
    };
    return route;
}

// The category's transactions get its rows as column maps (none when absent or
// unreadable: the page then says so and goes back).
FFRoute categoryTransactionRoute() {
    FFRoute route{u"CategoryTransaction"_s, u"categoryTransaction"_s, true, {rowList(u"category"_s, u"CategoryViewRow"_s)}, {}, {}};
    route.builder = [](const FFParameters& p, bool) {
        std::optional<QList<CategoryViewRow>> rows;
        try {
            rows = p.getParamList<CategoryViewRow>(u"category"_s, ParamType::SupabaseRow);
        } catch (const std::exception&) {
            rows.reset();
        }
        QVariantList maps;
        // Inside this loop the variable row hides the helper function of the same name. A missing
        // list is walked as an empty one, so maps stays empty and the page still receives its
        // property.
        for (const CategoryViewRow& row : rows.value_or(QList<CategoryViewRow>())) maps.append(row.data().toVariantMap());
        return PageSpec{u"qrc:/qt/qml/Dovra/app_pages/category/category_transaction/CategoryTransactionWidget.qml"_s,
                        {{u"category"_s, maps}}};
    };
    return route;
}

// The subcategory's transactions get it as its serialised record (empty when absent or
// unreadable).
FFRoute subcategoryTransactionRoute() {
    FFRoute route{u"SubcategoryTransaction"_s, u"subcategoryTransaction"_s, true,
                  {record(u"subcategory"_s, u"SubcategoryDataStruct"_s)}, {}, {}};
    // The subcategory is a record, not a database row, so it leaves here as text from serialize(),
    // while the two category routes before it hand over column maps.
    route.builder = [](const FFParameters& p, bool) {
        std::optional<SubcategoryDataStruct> subcategory;
        try {
            subcategory = p.getParam<SubcategoryDataStruct>(u"subcategory"_s, ParamType::DataStruct);
        } catch (const std::exception&) {
            subcategory.reset();
        }
        return PageSpec{u"qrc:/qt/qml/Dovra/app_pages/category/subcategory_transaction/SubcategoryTransactionWidget.qml"_s,
                        {{u"subcategory"_s, subcategory ? subcategory->serialize() : QString()}}};
    };
    return route;
}

// The invitation page gets the link's invitation id and the onboarding flag.
FFRoute walletInvitationRoute() {
    // The false lets the page open without a sign-in, so an invitation link does not depend on a
    // running session.
    FFRoute route{u"WalletInvitation"_s, u"walletInvitation"_s, false,
                  {plain(u"isOnboarding"_s, ParamType::Bool, false), plain(u"inviteId"_s, ParamType::String)}, {}, {}};
    route.builder = [](const FFParameters& p, bool) {
        // A link without inviteId still opens the page, with empty text as the id, and one without
        // isOnboarding gets false. The false in the spec is not consulted here, so the two have to
        // be changed together.
        return PageSpec{u"qrc:/qt/qml/Dovra/app_pages/wallet/wallet_invitation/WalletInvitationWidget.qml"_s,
                        {{u"inviteId"_s, p.getParam<QString>(u"inviteId"_s, ParamType::String).value_or(QString())},
                         {u"isOnboarding"_s, p.getParam<bool>(u"isOnboarding"_s, ParamType::Bool).value_or(false)}}};
    };
    return route;
}

// The flow's pages open from outside the app only while this run is inside the flow;
// anyone else goes to the home page, whose check brings an unfinished set-up back in.
void openOnlyInsideTheFlow(QList<FFRoute>& routes) {
    QSet<QString> flow;
    // Counts from 0 to kOnboardingStepCount - 1 and casts each number to a step. This relies on
    // the steps being numbered from 0 without gaps and on the count matching them: a step added at
    // the end without raising the count would be missing from the set, and its route would get no
    // detour.
    for (int step = 0; step < kOnboardingStepCount; ++step) flow.insert(onboardingStepRoute(OnboardingStep(step)));
    for (FFRoute& route : routes) {
        // Compares names, not paths, which can differ: the route named OnBoarding3 has the path
        // onBoarding3-1. A step name that fits no route is passed over without any sign.
        if (!flow.contains(route.name)) continue;
        // inFlow() is asked when the detour is evaluated, not while the table is built, so the
        // answer follows the state of the run at that moment. An empty result means no detour. The
        // return type is written out because the two returns, nullopt and a string, have different
        // types and none could be deduced.
        route.outsideLinkDetour = []() -> std::optional<QString> {
            if (OnboardingRun::instance().inFlow()) return std::nullopt;
            // This is the path of the HomePage tab route with a leading slash. If that route's
            // path changes, this text has to change with it.
            return u"/homePage"_s;
        };
    }
}

// The pages that work on a row or record handed in from the page that opens them: a
// link from outside carries none, and such a page would open as an empty form.
const QSet<QString>& rowRouteNames() {
    // Built on the first call and kept for the life of the program, which is why a reference can
    // be returned. The names are compared letter for letter with the route names, and one that
    // matches no route has no effect. The goal names belong to routes that routeTable appends from
    // other modules. AddTransactionManual is not listed although it takes a record, because its
    // form also opens without one.
    static const QSet<QString> names{
        u"EditTransaction"_s,      u"EditTransfer"_s,         u"EditBudget"_s,
        u"BudgetwithAIOutcome"_s,  u"BudgetTransaction"_s,    u"EditRecurringTransaction"_s,
        u"WalletSettings"_s,       u"WalletDetailsEdit"_s,    u"CategoryDetail"_s,
        u"CategoryTransaction"_s,  u"SubcategoryTransaction"_s,
        u"EditChallenge"_s,        u"ChallengeDetail"_s,      u"AddChallengeRecord"_s,
        u"EditChallengeRecord"_s,  u"EditDebtClerance"_s,     u"DebtDetail"_s,
        u"AddDebtRecord"_s,        u"EditDebtRecord"_s,       u"LoanDetail"_s,
        u"EditLoan"_s,             u"AddLoanPayment"_s,       u"EditLoanPayment"_s,
        u"EditSavingsGoal"_s,      u"SavingsDetailOneOff"_s,  u"SavingsDetailRecurring"_s,
        u"AddSavingsRecord"_s,     u"EditSavingsRecord"_s};
    return names;
}

// Assigns the flag on each route, false as well as true, so a value set earlier by the route's own
// module is overwritten. A new page that depends on a handed-in row has to be added to
// rowRouteNames to be marked.
void markRowRoutes(QList<FFRoute>& routes) {
    for (FFRoute& route : routes) route.worksOnRow = rowRouteNames().contains(route.name);
}

}  // namespace

// Gives the tab bar page with the wanted tab as a property: Settings yields initialPage=Settings.
// For an empty name the property is left out altogether, so the page keeps its own starting tab
// instead of being told to open one without a name.
PageSpec navBarPage(const QString& initialPage) {
    QVariantMap properties;
    if (!initialPage.isEmpty()) properties.insert(u"initialPage"_s, initialPage);
    return {kNavBarPageUrl, properties};
}

// Chooses what the root shows: the tab bar without a named tab for a signed-in user, the welcome
// page for anyone else. The root's builder calls it with the current sign-in state, so the choice
// is made anew on each build.
PageSpec rootContent(bool signedIn) {
    return signedIn ? navBarPage() : PageSpec{kWelcomePageUrl, {}};
}

// Assembles a new list on each call: first the routes spelled out here, then those of the goal
// modules, then the two marking passes over the whole list.
QList<FFRoute> routeTable() {
    // Name and path are independent: IntroductionTemplate2 has the path onboardingTemplate2, and
    // DovraIsland has dovra-island. The marking passes go by name, so changing a path leaves them
    // unaffected, while renaming a route can silently drop it from them. parametersPageRoute
    // always asks for a sign-in, so a public page with parameters needs the flag lowered, as
    // shareAchievementCardRoute does. Its parameter names become the keys of the page's map and
    // have to match what the page looks up, letter for letter.
    QList<FFRoute> routes{
        qmlPageRoute(u"Welcome"_s, u"welcome"_s, false, kWelcomePageUrl),
        qmlPageRoute(u"CreateAccount"_s, u"createAccount"_s, false,
                     u"qrc:/qt/qml/Dovra/auth/create_account/CreateAccountWidget.qml"_s),
        qmlPageRoute(u"Login"_s, u"login"_s, false, u"qrc:/qt/qml/Dovra/auth/login/LoginWidget.qml"_s),
        qmlPageRoute(u"ForgotPassword"_s, u"forgotPassword"_s, false,
                     u"qrc:/qt/qml/Dovra/app_pages/auth/forgot_password/ForgotPasswordWidget.qml"_s),
        qmlPageRoute(u"UpdatePassword"_s, u"updatePassword"_s, false,
                     u"qrc:/qt/qml/Dovra/auth/update_password/UpdatePasswordWidget.qml"_s),
        qmlPageRoute(u"Introduction"_s, u"introduction"_s, false,
                     u"qrc:/qt/qml/Dovra/auth/introduction/IntroductionWidget.qml"_s),
        qmlPageRoute(u"IntroductionTemplate2"_s, u"onboardingTemplate2"_s, false,
                     u"qrc:/qt/qml/Dovra/auth/introduction_template2/IntroductionTemplate2Widget.qml"_s),

        // Transactions
        tabRoute(u"Transaction"_s, u"transaction"_s, true, kTransactionPageUrl),
        editTransactionRoute(),
        addTransactionManualRoute(),
        qmlPageRoute(u"SearchTransactionv2"_s, u"searchTransactionv2"_s, true, kSearchTransactionPageUrl),

        // Chat assistant
        chatModeRoute(),
        // Both open the chat page as it starts without a link's values.
        qmlPageRoute(u"AskDovra"_s, u"askDovra"_s, true, kChatModeUrl),
        qmlPageRoute(u"DovraAgent"_s, u"dovraAgent"_s, true, kChatModeUrl),

        // Home dashboard
        tabRoute(u"HomePage"_s, u"homePage"_s, true, kHomePageUrl),
        qmlPageRoute(u"HomepageConfiguration"_s, u"homepageConfiguration"_s, true, u"qrc:/qt/qml/Dovra/app_pages/home/homepage_configuration/HomepageConfigurationWidget.qml"_s),

        // Categories
        qmlPageRoute(u"Category"_s, u"category"_s, true, u"qrc:/qt/qml/Dovra/app_pages/category/category/CategoryWidget.qml"_s),
        categoryTransactionRoute(),
        categoryDetailRoute(),
        subcategoryTransactionRoute(),

        // Wallets and currencies
        walletPageRoute(u"WalletSettings"_s, u"walletSettings"_s,
                        u"qrc:/qt/qml/Dovra/app_pages/wallet/wallet_settings/WalletSettingsWidget.qml"_s, true),
        walletPageRoute(u"WalletDetailsEdit"_s, u"walletDetailsEdit"_s,
                        u"qrc:/qt/qml/Dovra/app_pages/wallet/wallet_details_edit/WalletDetailsEditWidget.qml"_s),
        parametersPageRoute(u"CreateWallet1"_s, u"createWallet1"_s,
                            u"qrc:/qt/qml/Dovra/app_pages/wallet/create_wallet1/CreateWallet1Widget.qml"_s, {
            plain(u"isLinkingBank"_s, ParamType::Bool, false),
            plain(u"selectedAccountId"_s, ParamType::String),
            plain(u"loginIdentityId"_s, ParamType::String),
            plain(u"selectedAccountName"_s, ParamType::String),
            plain(u"firstWallet"_s, ParamType::Bool, false)}),
        parametersPageRoute(u"CreateWallet2"_s, u"createWallet2"_s,
                            u"qrc:/qt/qml/Dovra/app_pages/wallet/create_wallet2/CreateWallet2Widget.qml"_s, {
            plain(u"initialBalance"_s, ParamType::Double),
            plain(u"accountName"_s, ParamType::String, u"Main Account"_s),
            plain(u"isLinkingBank"_s, ParamType::Bool, false),
            plain(u"selectedAccountId"_s, ParamType::String),
            plain(u"loginIdentityId"_s, ParamType::String),
            plain(u"selectedAccoutName"_s, ParamType::String),
            plain(u"inviteOthers"_s, ParamType::Bool, false),
            plain(u"firstWallet"_s, ParamType::Bool, false),
            plain(u"walletType"_s, ParamType::String, u"cash"_s),
            plain(u"creditLimit"_s, ParamType::Double),
            plain(u"dueDate"_s, ParamType::Int)}),
        walletInvitationRoute(),

        // Budgets
        qmlPageRoute(u"Budget"_s, u"budget"_s, true, kBudgetPageUrl),
        budgetTransactionRoute(),
        createBudgetRoute(),
        editBudgetRoute(),
        budgetAiEntryRoute(),
        budgetAiOutcomeRoute(),

        // Transfers and recurring transactions
        editTransferRoute(),
        recurringListRoute(),
        addRecurringRoute(),
        editRecurringRoute(),

        // Analytics and period pickers
        qmlPageRoute(u"Calendar"_s, u"calendar"_s, true, kCalendarPageUrl),
        qmlPageRoute(u"LineChart"_s, u"lineChart"_s, true, kLineChartPageUrl),

        // Rewards and island
        qmlPageRoute(u"DovraIsland"_s, u"dovra-island"_s, true, kDovraIslandPageUrl),
        qmlPageRoute(u"Milestones"_s, u"milestones"_s, true, kMilestonesPageUrl),
        shareAchievementCardRoute({
            plain(u"title"_s, ParamType::String, QString()),
            plain(u"currentAmount"_s, ParamType::Double, 100.0),
            plain(u"targetAmount"_s, ParamType::Double, 5000.0),
            plain(u"createdAt"_s, ParamType::DateTime),
            plain(u"targetDate"_s, ParamType::DateTime),
            plain(u"currency"_s, ParamType::String, u"$"_s),
            plain(u"type"_s, ParamType::String, u"debt"_s),
            plain(u"completedAt"_s, ParamType::DateTime)}),

        // Bank sync, import and export
        qmlPageRoute(u"DataTools"_s, u"dataTools"_s, true, kDataToolsPageUrl),

        // Widget bridge and notifications
        parametersPageRoute(u"NotificationCaptureSetup"_s, u"notificationCaptureSetup"_s, kNotificationCaptureSetupUrl, {
            plain(u"walletId"_s, ParamType::Int, 0),
            plain(u"walletName"_s, ParamType::String)}),

        // Settings and account
        tabRoute(u"Settings"_s, u"settings"_s, true, kSettingsPageUrl),
        tabRoute(u"MoneyTools"_s, u"moneyTools"_s, true, kMoneyToolsPageUrl),
        qmlPageRoute(u"AccountSettings"_s, u"accountSettings"_s, true, u"qrc:/qt/qml/Dovra/app_pages/settings/account_settings/AccountSettingsWidget.qml"_s),
        qmlPageRoute(u"Personalization"_s, u"personalization"_s, true, u"qrc:/qt/qml/Dovra/app_pages/settings/personalization/PersonalizationWidget.qml"_s),
        qmlPageRoute(u"AddingPreference"_s, u"addingPreference"_s, true, u"qrc:/qt/qml/Dovra/app_pages/settings/adding_preference/AddingPreferenceWidget.qml"_s),
        qmlPageRoute(u"AiConnect"_s, u"aiConnect"_s, true, u"qrc:/qt/qml/Dovra/app_pages/settings/ai_connect/AiConnectWidget.qml"_s),
        qmlPageRoute(u"BackTapOnboarding"_s, u"backTapOnboarding"_s, true,
                     u"qrc:/qt/qml/Dovra/app_pages/settings/back_tap_onboarding/BackTapOnboardingWidget.qml"_s),
        qmlPageRoute(u"FeatureRequest"_s, u"featureRequest"_s, false,
                     u"qrc:/qt/qml/Dovra/app_pages/settings/feature_request/FeatureRequestWidget.qml"_s),
        qmlPageRoute(u"FeatureRequestCompleted"_s, u"featureRequestCompleted"_s, false,
                     u"qrc:/qt/qml/Dovra/app_pages/settings/feature_request_completed/FeatureRequestCompletedWidget.qml"_s),
        qmlPageRoute(u"image"_s, u"image"_s, false, u"qrc:/qt/qml/Dovra/app_pages/utilities/image/ImageWidget.qml"_s),

        // Onboarding
        parametersPageRoute(u"OnBoarding1"_s, u"onBoarding1"_s, onboardingPageUrl(u"on_boarding1"_s, u"OnBoarding1"_s), {
            plain(u"prefilledName"_s, ParamType::String)}),
        parametersPageRoute(u"OnBoarding2"_s, u"onBoarding2"_s, onboardingPageUrl(u"on_boarding2"_s, u"OnBoarding2"_s), {
            plain(u"profileName"_s, ParamType::String),
            plain(u"showBack"_s, ParamType::Bool)}),
        parametersPageRoute(u"OnBoarding3"_s, u"onBoarding3-1"_s, onboardingPageUrl(u"on_boarding3"_s, u"OnBoarding3"_s), {
            plain(u"marketingSource"_s, ParamType::String),
            plain(u"profileName"_s, ParamType::String)}),
        parametersPageRoute(u"OnBoarding4"_s, u"onBoarding4"_s, onboardingPageUrl(u"on_boarding4"_s, u"OnBoarding4"_s), {
            plain(u"marketingSource"_s, ParamType::String),
            plain(u"profileName"_s, ParamType::String),
            plain(u"userJob"_s, ParamType::String)}),
        parametersPageRoute(u"OnBoarding5"_s, u"onBoarding5"_s, onboardingPageUrl(u"on_boarding5"_s, u"OnBoarding5"_s), {
            plain(u"marketingSource"_s, ParamType::String),
            plain(u"profileName"_s, ParamType::String),
            plain(u"userJob"_s, ParamType::String),
            plain(u"financialProblem"_s, ParamType::String)}),
        parametersPageRoute(u"OnBoarding6"_s, u"onBoarding6"_s, onboardingPageUrl(u"on_boarding6"_s, u"OnBoarding6"_s), {
            plain(u"marketingSource"_s, ParamType::String),
            plain(u"profileName"_s, ParamType::String),
            plain(u"userJob"_s, ParamType::String),
            plain(u"financialGoal"_s, ParamType::String),
            plain(u"financialProblem"_s, ParamType::String)}),
        qmlPageRoute(u"OnBoardingMotivational1"_s, u"onBoardingMotivational1"_s, true,
                     onboardingPageUrl(u"on_boarding_motivational1"_s, u"OnBoardingMotivational1"_s)),
        qmlPageRoute(u"OnBoardingMotivational2"_s, u"onBoardingMotivational2"_s, true,
                     onboardingPageUrl(u"on_boarding_motivational2"_s, u"OnBoardingMotivational2"_s)),
        qmlPageRoute(u"OnBoardingTestimonial"_s, u"onBoardingTestimonial"_s, true,
                     onboardingPageUrl(u"on_boarding_testimonial"_s, u"OnBoardingTestimonial"_s)),
        qmlPageRoute(u"OnBoardingDovraSettings1"_s, u"onBoardingDovraSettings1"_s, true,
                     onboardingPageUrl(u"on_boarding_dovra_settings1"_s, u"OnBoardingDovraSettings1"_s)),
        qmlPageRoute(u"OnBoardingDovraSettings2"_s, u"onBoardingDovraSettings2"_s, true,
                     onboardingPageUrl(u"on_boarding_dovra_settings2"_s, u"OnBoardingDovraSettings2"_s)),
        qmlPageRoute(u"OnboardingCreateWallet1"_s, u"onboardingCreateWallet1"_s, true,
                     onboardingPageUrl(u"onboarding_create_wallet1"_s, u"OnboardingCreateWallet1"_s)),
        parametersPageRoute(u"OnboardingCreateWallet2"_s, u"onboardingCreateWallet2"_s,
                            onboardingPageUrl(u"onboarding_create_wallet2"_s, u"OnboardingCreateWallet2"_s), {
            plain(u"accountName"_s, ParamType::String)}),
        parametersPageRoute(u"OnboardingCreateWallet3"_s, u"onboardingCreateWallet3"_s,
                            onboardingPageUrl(u"onboarding_create_wallet3"_s, u"OnboardingCreateWallet3"_s), {
            plain(u"accountName"_s, ParamType::String, u"Main Account"_s)}),
        qmlPageRoute(u"OnBoardingAddText"_s, u"onBoardingAddText"_s, true,
                     onboardingPageUrl(u"on_boarding_add_text"_s, u"OnBoardingAddText"_s)),
        qmlPageRoute(u"OnBoardingAddOption"_s, u"onBoardingAddOption"_s, true,
                     onboardingPageUrl(u"on_boarding_add_option"_s, u"OnBoardingAddOption"_s)),
        qmlPageRoute(u"OnBoardingNotification"_s, u"onBoardingNotification"_s, true,
                     onboardingPageUrl(u"on_boarding_notification"_s, u"OnBoardingNotification"_s)),
        qmlPageRoute(u"OnboardingWidgetIntro"_s, u"onboardingWidgetIntro"_s, true,
                     onboardingPageUrl(u"onboarding_widget_intro"_s, u"OnboardingWidgetIntro"_s)),
        qmlPageRoute(u"OnBoardingEmailCapture"_s, u"onBoardingEmailCapture"_s, true,
                     onboardingPageUrl(u"on_boarding_email_capture"_s, u"OnBoardingEmailCapture"_s)),
        parametersPageRoute(u"OnboardingCommitment"_s, u"onboardingCommitment"_s,
                            onboardingPageUrl(u"onboarding_commitment"_s, u"OnboardingCommitment"_s), {
            plain(u"userName"_s, ParamType::String)}),

        // Legacy onboarding pages
        qmlPageRoute(u"OnBoardingWalletInvite"_s, u"onBoardingWalletInvite"_s, true,
                     onboardingPageUrl(u"on_boarding_wallet_invite"_s, u"OnBoardingWalletInvite"_s)),
        parametersPageRoute(u"OnboardingAddChatMode"_s, u"onboardingAddChatMode"_s,
                            onboardingPageUrl(u"onboarding_add_chat_mode"_s, u"OnboardingAddChatMode"_s), {
            plain(u"joinedWallet"_s, ParamType::Bool, false)}),
        qmlPageRoute(u"OnBoardingAddImage"_s, u"onBoardingAddImage"_s, true,
                     onboardingPageUrl(u"on_boarding_add_image"_s, u"OnBoardingAddImage"_s)),
    };
    // The money goals, each kind's pages from its own folder.
    routes << savingsRoutes() << challengeRoutes() << debtRoutes() << loanRoutes();
    // Both passes see only what is in the list by now, so they have to come after the goal routes
    // are appended. Run earlier, they would miss pages such as LoanDetail or AddDebtRecord, which
    // come from those modules. They set different fields, so their order between themselves does
    // not matter.
    openOnlyInsideTheFlow(routes);
    markRowRoutes(routes);
    return routes;
}

// The top of the tree at path /, with the whole table as its children. It does not require a
// sign-in, because its builder has an answer for both cases and shows the welcome page to a
// signed-out user.
FFRoute rootRoute() {
    FFRoute root{u"_initialize"_s, u"/"_s, false, {}, {}, routeTable()};
    // The second argument tells whether the user is signed in. The page builders written above
    // leave it unnamed and rely on requireAuth instead; the root is where it decides the content.
    root.builder = [](const FFParameters&, bool signedIn) { return rootContent(signedIn); };
    return root;
}

// Builds the route tree anew for this router and passes the start location on unchanged. The
// caller owns the result. Nothing about the user is fixed here: sign-in state and onboarding
// progress are looked at later, when a builder or a detour runs.
std::unique_ptr<AppRouter> createRouter(AppStateNotifier& notifier, const QString& initialLocation) {
    return std::make_unique<AppRouter>(notifier, rootRoute(), initialLocation);
}
