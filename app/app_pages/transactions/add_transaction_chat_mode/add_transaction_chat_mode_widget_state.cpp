#include "app_pages/transactions/add_transaction_chat_mode/add_transaction_chat_mode_widget_state.h"

#include <QPointer>
#include <QTimer>
#include <vector>

#include "app_pages/transactions/add_transaction_chat_mode/chat_page_tags.h"
#include "app_state.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "component/category/uncategorised_category_selection/uncategorised_sheet_presenter.h"
#include "kivo/custom_functions/date_text_forms.h"
#include "kivo/internationalization/device_language.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/util/async.h"
#include "kivo/util/log.h"
#include "kivo/util/time_limit.h"
#include "l10n/app_strings.h"
#include "platform/analytics/log_firebase_event.h"
#include "repositories/categorisation_rule_repository.h"
#include "repositories/category_repository.h"
#include "repositories/linked_record_repository.h"
#include "repositories/profile_repository.h"
#include "repositories/repository_registry.h"
#include "repositories/subcategory_repository.h"
#include "repositories/wallet_repository.h"
#include "services/pending_chat_parse/pending_chat_parse_service.h"
#include "services/transaction_action/parser_request_texts.h"
#include "services/widget_wallets/widget_wallets.h"

using ChatPageTags::kInitTag;
using ChatPageTags::kTag;

namespace {

QString errorText(const std::exception& e) { return QString::fromUtf8(e.what()); }

// Runs one start-up load and gives its failure's text, so the others go on.
QCoro::Task<std::optional<QString>> guardedLoad(QCoro::Task<void> load) {
    try {
        co_await std::move(load);
    } catch (const std::exception& e) {
        co_return errorText(e);
    } catch (...) {
        co_return QStringLiteral("unknown error");
    }
    co_return std::nullopt;
}

}  // namespace

AddTransactionChatModeWidgetState::AddTransactionChatModeWidgetState(QObject* parent) : QObject(parent) {
    uncategorisedSheet = [](InputRow row, QString type) { return UncategorisedSheetPresenter::instance().open(row, type); };
    connect(sendFlow_, &ChatSendFlow::rowShown, this,
            [this](qint64 id, const QJsonObject& columns) { _showChatRowNow(id, columns); });
    connect(sendFlow_, &ChatSendFlow::rowForgotten, this, [this](qint64 id) { _forgetChatRow(id); });
    connect(selection_, &ChatMessageSelectionState::messagesDeleted, this, [this](const QSet<qint64>& ids) {
        startTask(refreshBudgetStatus(), kTag);
        removeMessagesFromChat(ids);
    });
    connect(coachMarks_, &ChatCoachMarksState::messageFocusRequested, this,
            &AddTransactionChatModeWidgetState::messageFocusRequested);
    // What did go is shown by a fresh fetch.
    connect(selection_, &ChatMessageSelectionState::deleteStopped, this,
            &AddTransactionChatModeWidgetState::requestChatFetch);
}

AddTransactionChatModeWidgetState::~AddTransactionChatModeWidgetState() {
    isDisposed_ = true;
    coachMarks_->finishOnDispose();
    disposeConnectivityListener();
}

void AddTransactionChatModeWidgetState::setWalletId(qint64 id) {
    if (walletId_ == id) return;
    walletId_ = id;
    emit paramsChanged();
    if (!started_) return;
    // A second link with another wallet while the page is open.
    QPointer<AddTransactionChatModeWidgetState> self = this;
    auto adopt = [](QPointer<AddTransactionChatModeWidgetState> self, qint64 id) -> QCoro::Task<void> {
        const bool changed = co_await WidgetWallets::adoptWalletForAdd(id);
        if (changed && self) co_await self->reloadForWallet();
    };
    startTask(adopt(self, id), kTag);
}

void AddTransactionChatModeWidgetState::setPrefill(const QString& text) {
    if (prefill_ == text) return;
    prefill_ = text;
    emit paramsChanged();
    if (!started_ || text.trimmed().isEmpty()) return;
    prefillAutoSubmitStarted_ = false;
    startTask(_maybeAutoSubmitPrefill(), kTag);
}

void AddTransactionChatModeWidgetState::setSource(const QString& source) {
    if (source_ == source) return;
    source_ = source;
    emit paramsChanged();
}

void AddTransactionChatModeWidgetState::setAutoSubmitPrefill(bool autoSubmit) {
    if (autoSubmitPrefill_ == autoSubmit) return;
    autoSubmitPrefill_ = autoSubmit;
    emit paramsChanged();
}

void AddTransactionChatModeWidgetState::setMessageText(const QString& text) {
    if (messageText_ == text) return;
    messageText_ = text;
    messageError_.clear();
    emit messageChanged();
}

void AddTransactionChatModeWidgetState::setSending(bool sending) {
    if (sendInFlight_ == sending) return;
    sendInFlight_ = sending;
    emit sendingChanged();
}

void AddTransactionChatModeWidgetState::setAgentRunInFlight(bool started) {
    agentRunsInFlight_ += started ? 1 : -1;
    emit sendingChanged();
}

std::optional<QString> AddTransactionChatModeWidgetState::_textControllerValidator(const QString& text) {
    if (text.isEmpty()) return FFLocalizations::of().getText(QStringLiteral("awgolji8"));  // "Message should not be empty."
    return std::nullopt;
}

void AddTransactionChatModeWidgetState::initState() {
    if (started_) return;
    started_ = true;
    initConnectivityListener([this] { emit connectionChanged(); });

    FFAppState& app = FFAppState::instance();
    // The chat page never works on several wallets.
    if (app.multipleWalletMode()) {
        app.setMultipleWalletMode(false);
        app.setCurrentWalletIdList({});
        app.setCurrentWalletNameList({});
        if (app.currentWalletId() != 0) {
            app.setCurrentWalletIdList({app.currentWalletId()});
            app.setCurrentWalletNameList({app.currentWalletName()});
        }
    }
    connect(&app, &FFAppState::changed, this, &AddTransactionChatModeWidgetState::onAppStateChanged);
    connect(this, &AddTransactionChatModeWidgetState::overlayChanged, this,
            &AddTransactionChatModeWidgetState::rebuildChatRows);
    PendingChatParseService& queue = PendingChatParseService::instance();
    connect(&queue, &PendingChatParseService::itemsChanged, this, &AddTransactionChatModeWidgetState::rebuildPendingRows);
    // A replayed message's rows exist now.
    connect(&queue, &PendingChatParseService::itemProcessed, this, &AddTransactionChatModeWidgetState::requestChatFetch);
    rebuildPendingRows();
    logFirebaseEvent(QStringLiteral("screen_view"), {{QStringLiteral("screen_name"), QStringLiteral("AddTransactionChatMode")}});

    QPointer<AddTransactionChatModeWidgetState> self = this;
    const bool hasPrefill = !prefill_.trimmed().isEmpty();
    QTimer::singleShot(0, this, [self, hasPrefill] {
        if (!self) return;
        if (hasPrefill) startTask(self->_maybeAutoSubmitPrefill(), kTag);
        self->requestChatFetch();
        startTask(self->loadPageData(), kInitTag);
    });
}

QCoro::Task<void> AddTransactionChatModeWidgetState::loadPageData() {
    QPointer<AddTransactionChatModeWidgetState> self = this;
    if (walletId_) {
        const bool changed = co_await WidgetWallets::adoptWalletForAdd(*walletId_);
        if (!self) co_return;
        if (changed) emit walletsChanged();
    }
    coachMarks_->_maybeShowChatWalkthrough();
    requestDate_ = currentTimeEnglish();
    FFAppState& app = FFAppState::instance();
    app.setCategoryListExpense({});
    app.setCategoryListIncome({});
    loadedWalletId_ = app.currentWalletId();

    // All at once; each load writes only its own fields and fails on its own.
    std::vector<QCoro::Task<std::optional<QString>>> loads;
    loads.push_back(guardedLoad(_loadChatCategories()));
    loads.push_back(guardedLoad(loadSubcategories()));
    loads.push_back(guardedLoad(loadWallets()));
    loads.push_back(guardedLoad(loadRules()));
    loads.push_back(guardedLoad(loadMonthStart()));
    loads.push_back(guardedLoad(loadProfileAndAssistant()));
    loads.push_back(guardedLoad(postGreetingIfEmpty()));
    loads.push_back(guardedLoad(coachMarks_->_refreshAskChipsCount()));
    loads.push_back(guardedLoad(refreshBudgetStatus()));
    startGoalListLoads();
    std::optional<QString> firstFailure;
    for (auto& load : loads) {
        const std::optional<QString> failure = co_await std::move(load);
        if (failure && !firstFailure) firstFailure = failure;
    }
    if (!self) co_return;
    if (firstFailure) logLine(kInitTag, QStringLiteral("partial load (likely offline): ") + *firstFailure);
    rebuildParserLines();
    initialLoadDone_ = true;
    emit loadingChanged();
}

void AddTransactionChatModeWidgetState::rebuildParserLines() {
    const auto grouped = ParserRequestTexts::groupByCategory(subcategories_);
    auto build = [&grouped](const QList<CategoryRow>& rows, const QString& type) {
        QList<CategoryDataStruct> list;
        for (const CategoryRow& row : rows) {
            CategoryDataStruct c;
            c.title = row.title().value_or(QString());
            c.id = row.id();
            if (row.iconImageUrl()) c.iconImageUrl = *row.iconImageUrl();
            c.type = type;
            c.titleAndId = ParserRequestTexts::categoryLine(c.title(), row.id(), grouped.value(row.id()));
            list.append(c);
        }
        return list;
    };
    FFAppState& app = FFAppState::instance();
    app.setCategoryListExpense(build(expenseCategories_, QStringLiteral("Expense")));
    app.setCategoryListIncome(build(incomeCategories_, QStringLiteral("Income")));
}

QCoro::Task<QList<CategoryRow>> AddTransactionChatModeWidgetState::_chatCategoriesForWallet(QString type) {
    CategoryRepository& categories = RepositoryRegistry::instance().category();
    const qint64 wallet = FFAppState::instance().currentWalletId();
    if (connectivityService->hasNetworkInterface()) {
        CategoryRepository::ApplyQuery ofWallet = [wallet, type](PostgrestQuery q) {
            return q.eq(QStringLiteral("wallet_id"), wallet).eq(QStringLiteral("type"), type).order(QStringLiteral("created_at"), true);
        };
        std::optional<QList<CategoryRow>> online;
        try {
            online = co_await withTimeLimit(categories.queryRows(std::move(ofWallet)), timings.backendReadLimitMs);
        } catch (const std::exception& e) {
            logLine(kTag, QStringLiteral("backend categories unavailable: ") + errorText(e));
        }
        if (online) co_return *online;
    }
    co_return co_await categories.queryForWallet(wallet, type);
}

QCoro::Task<void> AddTransactionChatModeWidgetState::_loadChatCategories() {
    QPointer<AddTransactionChatModeWidgetState> self = this;
    const QString word = AppStrings::uncategorised();
    auto loadBoth = [](QPointer<AddTransactionChatModeWidgetState> self) -> QCoro::Task<bool> {
        auto expense = self->_chatCategoriesForWallet(QStringLiteral("Expense"));
        auto income = self->_chatCategoriesForWallet(QStringLiteral("Income"));
        QList<CategoryRow> e = co_await std::move(expense);
        QList<CategoryRow> i = co_await std::move(income);
        if (!self) co_return false;
        self->expenseCategories_ = std::move(e);
        self->incomeCategories_ = std::move(i);
        co_return true;
    };
    if (!(co_await loadBoth(self))) co_return;
    auto hasUncategorised = [](const QList<CategoryRow>& rows) {
        for (const CategoryRow& r : rows)
            if (CategoryRepository::isUncategorisedTitle(r.title())) return true;
        return false;
    };
    if ((hasUncategorised(expenseCategories_) && hasUncategorised(incomeCategories_)) ||
        !connectivityService->hasNetworkInterface())
        co_return;
    bool created = false;
    try {
        created = co_await RepositoryRegistry::instance().category().ensureUncategorised(
            word, signedInUserId(), FFAppState::instance().currentWalletId());
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("uncategorised repair skipped: ") + errorText(e));
    }
    if (created && self) co_await loadBoth(self);
}

QCoro::Task<void> AddTransactionChatModeWidgetState::loadSubcategories() {
    QPointer<AddTransactionChatModeWidgetState> self = this;
    SubcategoryRepository& repo = RepositoryRegistry::instance().subcategory();
    const QString user = signedInUserId();
    std::optional<QList<SubcategoryRow>> rows;
    if (connectivityService->hasNetworkInterface()) {
        try {
            rows = co_await withTimeLimit(repo.queryForUserOnline(user), timings.backendReadLimitMs);
        } catch (const std::exception& e) {
            logLine(kTag, QStringLiteral("backend subcategories unavailable: ") + errorText(e));
        }
    }
    if (!rows) rows = co_await repo.queryForUser(user);
    if (self) subcategories_ = std::move(*rows);
}

QCoro::Task<void> AddTransactionChatModeWidgetState::loadWallets() {
    QPointer<AddTransactionChatModeWidgetState> self = this;
    QList<WalletWithMembersRow> rows;
    try {
        rows = co_await RepositoryRegistry::instance().wallet().queryActiveWallets(signedInUserId());
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("wallets unavailable: ") + errorText(e));
    }
    if (!self) co_return;
    walletRows_ = rows;
    for (; walletLoadIndex_ < walletRows_.size(); ++walletLoadIndex_) {
        const WalletWithMembersRow& row = walletRows_[walletLoadIndex_];
        WalletDataStruct w;
        w.id = row.id().value_or(0);
        w.name = row.name().value_or(QString());
        w.currency = row.currencyCode().value_or(QString());
        w.combinedData = w.name() + QStringLiteral("(id:") + QString::number(row.id().value_or(0)) + QLatin1Char(')');
        wallets_.append(w);
    }
    walletLoadIndex_ = 0;
    hasMultipleWallets_ = walletRows_.size() > 1;
    emit walletsChanged();
}

QCoro::Task<void> AddTransactionChatModeWidgetState::loadRules() {
    QPointer<AddTransactionChatModeWidgetState> self = this;
    const QList<CategorisationRuleRow> rows =
        co_await RepositoryRegistry::instance().categorisationRules().queryOf(signedInUserId());
    if (!self) co_return;
    QStringList rules;
    for (const CategorisationRuleRow& r : rows)
        if (r.rules() && !r.rules()->isEmpty()) rules << *r.rules();
    categorisationRules_ = rules;
}

QCoro::Task<void> AddTransactionChatModeWidgetState::loadMonthStart() {
    QPointer<AddTransactionChatModeWidgetState> self = this;
    const std::optional<ProfileRow> profile = co_await RepositoryRegistry::instance().profile().queryCurrent(signedInUserId());
    if (!self || !profile) co_return;
    const QJsonValue start = profile->data().value(QStringLiteral("month_start"));
    if (start.isDouble()) monthStart_ = start.toInt();
}

QCoro::Task<void> AddTransactionChatModeWidgetState::loadProfileAndAssistant() {
    QPointer<AddTransactionChatModeWidgetState> self = this;
    ProfileRepository& profiles = RepositoryRegistry::instance().profile();
    const QString user = signedInUserId();
    const QList<ProfileWithDovraPersonalityRow> rows = co_await profiles.queryWithPersonality(user);
    if (!self) co_return;
    profileRows_ = rows;
    if (rows.isEmpty()) throw std::runtime_error("no profile row");
    const QJsonObject& p = rows.first().data();
    const QJsonValue idValue = p.value(QStringLiteral("dovra_personality_id"));
    const bool custom = idValue.toInteger() == 100;
    const QString tone = p.value(custom ? QStringLiteral("custom_response_tone") : QStringLiteral("response_tone")).toString();
    const QString mood = p.value(custom ? QStringLiteral("custom_mood") : QStringLiteral("mood")).toString();
    if (!idValue.isDouble() || tone.isEmpty() || mood.isEmpty()) throw std::runtime_error("profile has no assistant settings");
    FFAppState& app = FFAppState::instance();
    app.setDovraResponseTone(tone);
    app.setDovraMoodId(int(idValue.toInteger()));
    app.setDovraPersonality(mood);
    const QList<ProfileBadgesViewRow> badges = co_await profiles.queryBadges(user);
    if (self) badgeRows_ = badges;
}

void AddTransactionChatModeWidgetState::startGoalListLoads() {
    QPointer<AddTransactionChatModeWidgetState> self = this;
    const QString user = signedInUserId();
    auto loadAll = [](QPointer<AddTransactionChatModeWidgetState> self, QString user) -> QCoro::Task<void> {
        LinkedRecordRepository& records = RepositoryRegistry::instance().linkedRecords();
        auto savings = records.querySavingsOf(user);
        auto debts = records.queryDebtsOf(user);
        auto challenges = records.queryChallengesOf(user);
        auto loans = records.queryLoansOf(user);
        auto s = co_await std::move(savings);
        if (self) self->savingsRows_ = s;
        auto d = co_await std::move(debts);
        if (self) self->debtRows_ = d;
        auto c = co_await std::move(challenges);
        if (self) self->challengeRows_ = c;
        auto l = co_await std::move(loans);
        if (!self) co_return;
        self->loanRows_ = l;
        self->goalListsLoaded_ = true;
        emit self->goalListsChanged();
    };
    startTask(loadAll(self, user), kInitTag);
}

void AddTransactionChatModeWidgetState::onAppStateChanged() {
    if (!initialLoadDone_ || FFAppState::instance().currentWalletId() == loadedWalletId_) return;
    startTask(reloadForWallet(), kTag);
}

QCoro::Task<void> AddTransactionChatModeWidgetState::reloadForWallet() {
    QPointer<AddTransactionChatModeWidgetState> self = this;
    const qint64 wallet = FFAppState::instance().currentWalletId();
    loadedWalletId_ = wallet;
    ++walletReloads_;
    // The previous wallet's conversation goes at once; the new one's is fetched meanwhile.
    rebuildChatRows();
    rebuildPendingRows();
    requestChatFetch();
    try {
        FFAppState::instance().setCategoryListExpense({});
        FFAppState::instance().setCategoryListIncome({});
        co_await _loadChatCategories();
        if (self) co_await loadRules();
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("wallet reload incomplete: ") + errorText(e));
    }
    if (!self) co_return;
    rebuildParserLines();
    --walletReloads_;
    emit walletsChanged();
    rebuildPendingRows();
    startTask(refreshBudgetStatus(), kTag);
}
