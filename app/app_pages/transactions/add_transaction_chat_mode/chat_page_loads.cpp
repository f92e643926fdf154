/*
 * Loads what the chat page needs around its conversation: categories, subcategories, wallets,
 * rules, profile settings, badges and goal lists. Each loader awaits a repository and then stores
 * the result in members, checking a guarded pointer first because the page may close during the
 * wait. Failures are treated differently: some loaders log and carry on, others let the exception
 * reach the caller. publishParserLines() comes last in the flow, turning the loaded categories and
 * subcategories into the lists held by the app state.
 */
#include "app_pages/transactions/add_transaction_chat_mode/chat_page_loads.h"

#include <QPointer>

#include "app_pages/transactions/add_transaction_chat_mode/chat_page_tags.h"
#include "app_state.h"
#include "kivo/util/async.h"
#include "kivo/util/log.h"
#include "kivo/util/time_limit.h"
#include "l10n/app_strings.h"
#include "repositories/categorisation_rule_repository.h"
#include "repositories/category_repository.h"
#include "repositories/goal_repository.h"
#include "repositories/profile_repository.h"
#include "repositories/repository_registry.h"
#include "repositories/subcategory_repository.h"
#include "repositories/wallet_repository.h"
#include "services/transaction_action/parser_request_texts.h"

using ChatPageTags::kInitTag;
using ChatPageTags::kTag;

namespace {

QString errorText(const std::exception& e) { return QString::fromUtf8(e.what()); }

bool hasUncategorised(const QList<CategoryRow>& rows) {
    for (const CategoryRow& r : rows)
        if (CategoryRepository::isUncategorisedTitle(r.title())) return true;
    return false;
}

// The arguments are taken by value because the coroutine outlives the call that starts it. The
// time limit applies only to the online query.
QCoro::Task<QList<CategoryRow>> walletCategories(qint64 walletId, QString type, bool online, int backendLimitMs) {
    CategoryRepository& categories = RepositoryRegistry::instance().category();
    if (online) co_return co_await categories.queryForWalletLatest(walletId, type, backendLimitMs);
    co_return co_await categories.queryForWallet(walletId, type);
}

WalletDataStruct walletData(const WalletWithMembersRow& row) {
    WalletDataStruct w;
    w.id = row.id().value_or(0);
    w.name = row.name().value_or(QString());
    w.currency = row.currencyCode().value_or(QString());
    // A wallet named Home with id 12 becomes "Home(id:12)"; a row without an id is written with 0.
    w.combinedData = w.name() + QStringLiteral("(id:") + QString::number(row.id().value_or(0)) + QLatin1Char(')');
    return w;
}

}  // namespace

// Returns false only when this object was destroyed during the wait; a failed query throws
// instead.
QCoro::Task<bool> ChatPageLoads::loadBothCategoryTypes(qint64 walletId, bool online, int backendLimitMs) {
    QPointer<ChatPageLoads> self = this;
    // A QCoro task starts running when it is called, so both queries are under way before the
    // first await and the wait is that of the slower one, not the sum.
    auto expense = walletCategories(walletId, QStringLiteral("Expense"), online, backendLimitMs);
    auto income = walletCategories(walletId, QStringLiteral("Income"), online, backendLimitMs);
    QList<CategoryRow> e = co_await std::move(expense);
    QList<CategoryRow> i = co_await std::move(income);
    if (!self) co_return false;
    // Both lists are replaced together once both queries have succeeded. If either throws, the
    // previous pair stays, never a new list beside an old one.
    expenseCategories = std::move(e);
    incomeCategories = std::move(i);
    co_return true;
}

// Loads both lists and then makes sure each has an uncategorised entry. If Expense has one and
// Income does not, the repair runs when online, and the lists are read again only if it created
// something.
QCoro::Task<void> ChatPageLoads::loadCategories(qint64 walletId, QString userId, bool online, int backendLimitMs) {
    QPointer<ChatPageLoads> self = this;
    const QString word = AppStrings::uncategorised();
    if (!(co_await loadBothCategoryTypes(walletId, online, backendLimitMs))) co_return;
    // Offline the lists are used as they came, even without that entry, since the repair is
    // attempted only online.
    if ((hasUncategorised(expenseCategories) && hasUncategorised(incomeCategories)) || !online) co_return;
    bool created = false;
    try {
        created = co_await RepositoryRegistry::instance().category().ensureUncategorised(word, userId, walletId);
    } catch (const std::exception& e) {
        // A failed repair is not fatal: the lists loaded above stay in use.
        logLine(kTag, QStringLiteral("uncategorised repair skipped: ") + errorText(e));
    }
    // The flag alone is not enough, as the object may have gone while the repair was awaited.
    if (created && self) co_await loadBothCategoryTypes(walletId, online, backendLimitMs);
}

QCoro::Task<void> ChatPageLoads::loadSubcategories(QString userId, bool online, int backendLimitMs) {
    QPointer<ChatPageLoads> self = this;
    SubcategoryRepository& repo = RepositoryRegistry::instance().subcategory();
    // An empty optional means that no backend answer came. A user with no subcategories gives an
    // empty list instead, which counts as an answer and does not trigger the second query.
    std::optional<QList<SubcategoryRow>> rows;
    if (online) {
        try {
            rows = co_await withTimeLimit(repo.queryForUserLatest(userId), backendLimitMs);
        } catch (const std::exception& e) {
            logLine(kTag, QStringLiteral("backend subcategories unavailable: ") + errorText(e));
        }
    }
    // Reached when offline, and also after a backend failure or timeout. An exception from this
    // query is not caught here and goes to the caller.
    if (!rows) rows = co_await repo.queryForUser(userId);
    if (self) subcategories = std::move(*rows);
}

QCoro::Task<void> ChatPageLoads::loadWallets(QString userId) {
    QPointer<ChatPageLoads> self = this;
    QList<WalletWithMembersRow> rows;
    try {
        rows = co_await RepositoryRegistry::instance().wallet().queryActiveWallets(userId);
    } catch (const std::exception& e) {
        // After a failure the rows stay empty and the method carries on, so walletsChanged() is
        // emitted either way and listeners are not left waiting.
        logLine(kTag, QStringLiteral("wallets unavailable: ") + errorText(e));
    }
    if (!self) co_return;
    walletRows = rows;
    for (const WalletWithMembersRow& row : walletRows) wallets.append(walletData(row));
    emit walletsChanged();
}

// Rules with no text are dropped, and the member is replaced as a whole only after the query
// succeeds.
QCoro::Task<void> ChatPageLoads::loadRules(QString userId) {
    QPointer<ChatPageLoads> self = this;
    const QList<CategorisationRuleRow> rows = co_await RepositoryRegistry::instance().categorisationRules().queryOf(userId);
    if (!self) co_return;
    QStringList rules;
    for (const CategorisationRuleRow& r : rows)
        if (r.rules() && !r.rules()->isEmpty()) rules << *r.rules();
    categorisationRules = rules;
}

QCoro::Task<void> ChatPageLoads::loadMonthStart(QString userId) {
    QPointer<ChatPageLoads> self = this;
    const std::optional<ProfileRow> profile = co_await RepositoryRegistry::instance().profile().queryCurrent(userId);
    if (!self || !profile) co_return;
    const QJsonValue start = profile->data().value(QStringLiteral("month_start"));
    // Without a profile, or when the column holds no number, monthStart keeps the value it had.
    if (start.isDouble()) monthStart = start.toInt();
}

// Stores the profile rows, copies the assistant's settings into the app state and then loads the
// badges. Missing rows or settings throw, so the caller must be ready for an exception.
QCoro::Task<void> ChatPageLoads::loadProfileAndAssistant(QString userId) {
    QPointer<ChatPageLoads> self = this;
    ProfileRepository& profiles = RepositoryRegistry::instance().profile();
    const QList<ProfileWithDovraPersonalityRow> rows = co_await profiles.queryWithPersonality(userId);
    if (!self) co_return;
    // Stored before the checks below, so the rows are available even when this method throws.
    profileRows = rows;
    if (rows.isEmpty()) throw std::runtime_error("no profile row");
    const QJsonObject& p = rows.first().data();
    const QJsonValue idValue = p.value(QStringLiteral("dovra_personality_id"));
    // Id 100 switches both reads to the custom_ columns; any other id uses the plain ones. A
    // missing id converts to 0 here and is rejected by the check below.
    const bool custom = idValue.toInteger() == 100;
    const QString tone = p.value(custom ? QStringLiteral("custom_response_tone") : QStringLiteral("response_tone")).toString();
    const QString mood = p.value(custom ? QStringLiteral("custom_mood") : QStringLiteral("mood")).toString();
    // All three values are checked before the first setter runs, so the app state never receives
    // only part of the settings.
    if (!idValue.isDouble() || tone.isEmpty() || mood.isEmpty()) throw std::runtime_error("profile has no assistant settings");
    FFAppState& app = FFAppState::instance();
    app.setDovraResponseTone(tone);
    app.setDovraMoodId(int(idValue.toInteger()));
    app.setDovraPersonality(mood);
    // Awaited after the settings are in place, so a failure here leaves them applied and only the
    // badges unloaded.
    const QList<ProfileBadgesViewRow> badges = co_await profiles.queryBadges(userId);
    if (self) badgeRows = badges;
}

void ChatPageLoads::startGoalListLoads(QString userId) {
    // The lambda captures nothing and takes its values as parameters on purpose: parameters are
    // copied into the coroutine's frame, whereas captures would vanish with the lambda object when
    // this method returns.
    auto loadAll = [](QPointer<ChatPageLoads> self, QString user) -> QCoro::Task<void> {
        GoalRepository& records = RepositoryRegistry::instance().goals();
        // All four queries are started before the first is awaited, so they overlap.
        auto savings = records.querySavingsOf(user);
        auto debts = records.queryDebtsOf(user);
        auto challenges = records.queryChallengesOf(user);
        auto loans = records.queryLoansOf(user);
        auto s = co_await std::move(savings);
        if (self) self->savingsRows = s;
        auto d = co_await std::move(debts);
        if (self) self->debtRows = d;
        auto c = co_await std::move(challenges);
        if (self) self->challengeRows = c;
        auto l = co_await std::move(loans);
        if (!self) co_return;
        self->loanRows = l;
        // Set only when all four lists are in. If one query throws, the lists stored before it
        // remain, but the flag is not set and no signal goes out.
        self->goalListsLoaded = true;
        emit self->goalListsChanged();
    };
    startTask(loadAll(QPointer<ChatPageLoads>(this), userId), kInitTag);
}

// Call this after the categories and subcategories are loaded, and again when they change, because
// the app state receives built lists rather than a live view.
void ChatPageLoads::publishParserLines() const {
    const auto grouped = ParserRequestTexts::groupByCategory(subcategories);
    auto build = [&grouped](const QList<CategoryRow>& rows, const QString& type) {
        QList<CategoryDataStruct> list;
        for (const CategoryRow& row : rows) {
            CategoryDataStruct c;
            c.title = row.title().value_or(QString());
            c.id = row.id();
            if (row.iconImageUrl()) c.iconImageUrl = *row.iconImageUrl();
            c.type = type;
            // A category without subcategories gets an empty default from the grouping, so it
            // still has its line.
            c.titleAndId = ParserRequestTexts::categoryLine(c.title(), row.id(), grouped.value(row.id()));
            list.append(c);
        }
        return list;
    };
    FFAppState& app = FFAppState::instance();
    app.setCategoryListExpense(build(expenseCategories, QStringLiteral("Expense")));
    app.setCategoryListIncome(build(incomeCategories, QStringLiteral("Income")));
}
