/*
 * Turns a tap on a transaction card into either a selection toggle or an opened page. tap rebuilds
 * the row from its columns and starts one of two coroutines; these read the entry where they need
 * it, build a route and pass it to openPage, which watches the router's stack and emits returned
 * once the page has closed. The coroutines are not awaited, so each holds a QPointer to this
 * object and checks it after co_await before touching members.
 */
#include "app_pages/transactions/add_transaction_chat_mode/chat_card_taps.h"

#include <QPointer>
#include <memory>

#include "app_pages/transactions/add_transaction_chat_mode/chat_page_tags.h"
#include "component/transactions/transaction_list/transaction_list_entry.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/nav/serialization_util.h"
#include "kivo/nav/transition_info.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/async.h"
#include "l10n/chat_page_strings.h"
#include "repositories/input_repository.h"
#include "repositories/repository_registry.h"

using ChatPageTags::kTag;

namespace {

// The match is exact. Any other type, including the empty string tap passes for a missing one,
// goes to the category form.
bool isTransferLike(const QString& type) {
    static const QStringList kTypes{QStringLiteral("Transfer"), QStringLiteral("Savings"), QStringLiteral("Debt"),
                                    QStringLiteral("Challenge"), QStringLiteral("Lend"),   QStringLiteral("Borrow")};
    return kTypes.contains(type);
}

}  // namespace

ChatCardTaps::ChatCardTaps(const ChatPageLoads& loads, ChatMessageSelectionState* selection, QObject* parent)
    : QObject(parent), loads_(loads), selection_(selection) {}

void ChatCardTaps::tap(const QVariantMap& columns) {
    const ChatHistoryWithInputViewRow row(QJsonObject::fromVariantMap(columns));
    if (selection_->isSelectionMode()) {
        // A row without a positive id cannot be selected, but the tap still ends here and opens
        // nothing.
        if (row.id() && *row.id() > 0) selection_->toggleChatSelection(*row.id());
        return;
    }
    // Both coroutines dereference the transaction id unchecked and rely on this test.
    if (!row.transactionId()) return;
    if (isTransferLike(row.type().value_or(QString())))
        startTask(openTransferCard(row), kTag);
    else
        startTask(openCategoryCard(row), kTag);
}

TransactionLookups ChatCardTaps::lookups() const {
    TransactionLookups lookups;
    lookups.wallets = loads_.walletRows;
    lookups.savings = loads_.savingsRows;
    lookups.debts = loads_.debtRows;
    lookups.loans = loads_.loanRows;
    lookups.challenges = loads_.challengeRows;
    return lookups;
}

QCoro::Task<std::optional<InputViewRow>> ChatCardTaps::lookUpTransaction(qint64 transactionId) {
    QPointer<ChatCardTaps> self = this;
    // A failed read ends the tap (nobody awaits it; the task's log keeps the error).
    const std::optional<InputViewRow> found =
        co_await RepositoryRegistry::instance().input().queryViewByServerId(transactionId);
    // The object may be destroyed during the read, so no member is touched before this check.
    if (!self) co_return std::nullopt;
    // A missing entry stores an empty list, not nullopt, which tells "read but gone" from "nothing
    // read yet".
    tappedTransactionRows = found ? QList<InputViewRow>{*found} : QList<InputViewRow>{};
    // A card of an entry deleted elsewhere says so instead of opening an empty form.
    if (!found) showAppSnackBar(ChatPageStrings::transactionGone());
    co_return found;
}

QCoro::Task<void> ChatCardTaps::openCategoryCard(ChatHistoryWithInputViewRow row) {
    QPointer<ChatCardTaps> self = this;
    const std::optional<InputViewRow> transaction = co_await lookUpTransaction(*row.transactionId());
    if (!self || !transaction) co_return;
    TransactionRowRoute route{
        QStringLiteral("EditTransaction"),
        withoutNulls({{QStringLiteral("transaction"), serializeParam(*transaction, ParamType::SupabaseRow)},
                      {QStringLiteral("availableWallet"), serializeParamList(loads_.walletRows, ParamType::SupabaseRow)},
                      {QStringLiteral("chatHistory"), serializeParam(row, ParamType::SupabaseRow)}})};
    openPage(route);
}

QCoro::Task<void> ChatCardTaps::openTransferCard(ChatHistoryWithInputViewRow row) {
    QPointer<ChatCardTaps> self = this;
    const QString type = row.type().value_or(QString());
    // Transfers and loans are found through their entry; goals, debts and challenges
    // through the ids the chat row carries.
    const bool throughEntry = type == u"Transfer" || type == u"Lend" || type == u"Borrow";
    std::optional<InputViewRow> source;
    if (throughEntry) {
        source = co_await lookUpTransaction(*row.transactionId());
        if (!self || !source) co_return;
    } else {
        // The chat row's own columns serve as the entry here, so nothing is read and
        // tappedTransactionRows keeps its earlier value.
        source = InputViewRow(row.data());
    }
    const std::optional<TransactionRowRoute> route =
        transactionRowRoute(TransactionListEntry::fromRow(*source), lookups(), false);
    // A goal, debt or challenge that is not among the loaded ones opens nothing.
    if (!route || (!throughEntry && route->query.isEmpty())) {
        // No page will open whose closing could report this, so it is reported at once.
        emit returned();
        co_return;
    }
    openPage(*route);
}

void ChatCardTaps::openPage(const TransactionRowRoute& route) {
    AppRouter* router = appNavigatorKey().currentRouter();
    if (!router) return;
    // Taken before the page opens, so it is the height the stack has with the chat on top.
    const qsizetype depth = router->stack().size();
    openTransactionRowRoute(route);
    // Back on the chat: the card may have changed, and its budget with it.
    auto connection = std::make_shared<QMetaObject::Connection>();
    QPointer<ChatCardTaps> self = this;
    *connection = connect(router, &AppRouter::stackChanged, this, [self, router, depth, connection] {
        // With a depth of 2, opening makes the stack 3 and is ignored; popping back to 2 passes.
        // Pages opened on top of the card's page keep it above 2 and are ignored too.
        if (router->stack().size() > depth) return;
        // The handle is shared because connect returns it only after the lambda has captured it.
        // Disconnecting limits the report to one per opened page.
        QObject::disconnect(*connection);
        if (self) emit self->returned();
    });
}
