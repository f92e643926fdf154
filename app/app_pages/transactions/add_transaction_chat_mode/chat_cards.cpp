// The taps on the transaction cards of the chat: the entry's edit form, the transfer
// editor, or the page of the goal, debt, challenge or loan the entry moved money for.
// In selection mode a tap toggles the card's row instead. Also the chat preferences
// that decide what a row shows.
#include <QPointer>

#include "app_pages/transactions/add_transaction_chat_mode/add_transaction_chat_mode_widget_state.h"
#include "app_pages/transactions/add_transaction_chat_mode/chat_page_tags.h"
#include "app_state.h"
#include "component/transactions/transaction_list/transaction_list_entry.h"
#include "component/transactions/transaction_list/transaction_row_routes.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/nav/serialization_util.h"
#include "kivo/nav/transition_info.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/async.h"
#include "kivo/util/log.h"
#include "l10n/chat_page_strings.h"
#include "repositories/input_repository.h"
#include "repositories/repository_registry.h"

using ChatPageTags::kTag;

namespace {

bool isTransferLike(const QString& type) {
    static const QStringList kTypes{QStringLiteral("Transfer"), QStringLiteral("Savings"), QStringLiteral("Debt"),
                                    QStringLiteral("Challenge"), QStringLiteral("Lend"),   QStringLiteral("Borrow")};
    return kTypes.contains(type);
}

}  // namespace

void AddTransactionChatModeWidgetState::tapCard(const QVariantMap& columns) {
    const ChatHistoryWithInputViewRow row(QJsonObject::fromVariantMap(columns));
    if (selection_->isSelectionMode()) {
        if (row.id() && *row.id() > 0) selection_->toggleChatSelection(*row.id());
        return;
    }
    if (!row.transactionId()) return;
    if (isTransferLike(row.type().value_or(QString())))
        startTask(openTransferCard(row), kTag);
    else
        startTask(openCategoryCard(row), kTag);
}

TransactionLookups AddTransactionChatModeWidgetState::cardLookups() const {
    TransactionLookups lookups;
    lookups.wallets = loads_->walletRows;
    lookups.savings = loads_->savingsRows;
    lookups.debts = loads_->debtRows;
    lookups.loans = loads_->loanRows;
    lookups.challenges = loads_->challengeRows;
    return lookups;
}

QCoro::Task<std::optional<InputViewRow>> AddTransactionChatModeWidgetState::lookUpCardTransaction(qint64 transactionId) {
    QPointer<AddTransactionChatModeWidgetState> self = this;
    // A failed read ends the tap (nobody awaits it; the task's log keeps the error).
    const std::optional<InputViewRow> found =
        co_await RepositoryRegistry::instance().input().queryViewByServerId(transactionId);
    if (!self) co_return std::nullopt;
    tappedTransactionRows = found ? QList<InputViewRow>{*found} : QList<InputViewRow>{};
    // A card of an entry deleted elsewhere says so instead of opening an empty form.
    if (!found) showAppSnackBar(ChatPageStrings::transactionGone());
    co_return found;
}

QCoro::Task<void> AddTransactionChatModeWidgetState::openCategoryCard(ChatHistoryWithInputViewRow row) {
    QPointer<AddTransactionChatModeWidgetState> self = this;
    const std::optional<InputViewRow> transaction = co_await lookUpCardTransaction(*row.transactionId());
    if (!self || !transaction) co_return;
    TransactionRowRoute route{
        QStringLiteral("EditTransaction"),
        withoutNulls({{QStringLiteral("transaction"), serializeParam(*transaction, ParamType::SupabaseRow)},
                      {QStringLiteral("availableWallet"), serializeParamList(loads_->walletRows, ParamType::SupabaseRow)},
                      {QStringLiteral("chatHistory"), serializeParam(row, ParamType::SupabaseRow)}})};
    openCardPage(route);
}

QCoro::Task<void> AddTransactionChatModeWidgetState::openTransferCard(ChatHistoryWithInputViewRow row) {
    QPointer<AddTransactionChatModeWidgetState> self = this;
    const QString type = row.type().value_or(QString());
    // Transfers and loans are found through their entry; goals, debts and challenges
    // through the ids the chat row carries.
    const bool throughEntry = type == u"Transfer" || type == u"Lend" || type == u"Borrow";
    std::optional<InputViewRow> source;
    if (throughEntry) {
        source = co_await lookUpCardTransaction(*row.transactionId());
        if (!self || !source) co_return;
    } else {
        source = InputViewRow(row.data());
    }
    const std::optional<TransactionRowRoute> route =
        transactionRowRoute(TransactionListEntry::fromRow(*source), cardLookups(), false);
    // A goal, debt or challenge that is not among the loaded ones opens nothing.
    if (!route || (!throughEntry && route->query.isEmpty())) {
        returnedFromOpenedPage();
        co_return;
    }
    openCardPage(*route);
}

void AddTransactionChatModeWidgetState::openCardPage(const TransactionRowRoute& route) {
    AppRouter* router = appNavigatorKey().currentRouter();
    if (!router) return;
    const qsizetype depth = router->stack().size();
    openTransactionRowRoute(route);
    // Back on the chat: the card may have changed, and its budget with it.
    auto connection = std::make_shared<QMetaObject::Connection>();
    QPointer<AddTransactionChatModeWidgetState> self = this;
    *connection = connect(router, &AppRouter::stackChanged, this, [self, router, depth, connection] {
        if (router->stack().size() > depth) return;
        QObject::disconnect(*connection);
        if (self) self->returnedFromOpenedPage();
    });
}

bool AddTransactionChatModeWidgetState::showsDovraResponse() const {
    return FFAppState::instance().preference().dovraResponse();
}

bool AddTransactionChatModeWidgetState::showsBudgetChips() const { return FFAppState::instance().preference().showBudget(); }
