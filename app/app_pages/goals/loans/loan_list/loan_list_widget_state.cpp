/*
 * Feeds the loan list: queryGoals supplies the signed-in user's rows, and buildCards turns those
 * that pass the filter into cards. A change of filter or theme only rebuilds the cards and asks
 * for no new read. The wallets are loaded by a task of their own and kept in wallets_ until
 * addGoal passes them on.
 */
#include "app_pages/goals/loans/loan_list/loan_list_widget_state.h"

#include <QPointer>

#include "app_pages/goals/common/goal_rows.h"
#include "app_pages/goals/loans/loan_list/loan_card_figures.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "kivo/nav/serialization_util.h"
#include "kivo/theme/kivo_theme.h"
#include "kivo/util/async.h"
#include "kivo/util/log.h"
#include "repositories/goal_repository.h"
#include "repositories/repository_registry.h"
#include "repositories/wallet_repository.h"

LoanListWidgetState::LoanListWidgetState(QObject* parent) : GoalListState(GoalKindId::Loan, parent) {
    // The cards' accents follow the theme.
    connect(&KivoTheme::instance(), &KivoTheme::themeChanged, this, &LoanListWidgetState::rebuildCards);
}

QCoro::Task<QList<QJsonObject>> LoanListWidgetState::queryGoals() {
    co_return rowObjects(co_await RepositoryRegistry::instance().goals().queryLoansNewestFirst(signedInUserId()));
}

QCoro::Task<void> LoanListWidgetState::deleteGoals(QStringList ids) {
    co_await RepositoryRegistry::instance().goals().deleteGoals(GoalRepository::LinkedGoal::Loan, rowIds(ids));
}

void LoanListWidgetState::firstShown() { startTask(_loadWallets(), kind().logTag); }

QCoro::Task<void> LoanListWidgetState::_loadWallets() {
    QPointer<LoanListWidgetState> self(this);
    try {
        QList<WalletWithMembersRow> wallets =
            co_await RepositoryRegistry::instance().wallet().queryActiveWallets(signedInUserId());
        // The list may be gone when the read ends, so the member is written only while self is
        // alive. After a failed first read wallets_ stays unset, which addGoal tells apart from an
        // empty list.
        if (self) wallets_ = std::move(wallets);
    } catch (const std::exception& e) {
        // The create page then reads the wallets itself.
        logLine(kind().logTag, QStringLiteral("wallets failed: ") + QString::fromUtf8(e.what()));
    }
}

void LoanListWidgetState::buildCards() {
    cards_.clear();
    for (const QJsonObject& goal : goals()) {
        const LoanWithTotalRow loan(goal);
        // A row without a direction equals neither "lent" nor "borrowed", so it appears only under
        // "all".
        if ((filter_ != u"all" && loan.direction() != filter_) || isHidden(goal)) continue;
        QVariantMap card = loanCardFigures(loan);
        card.insert(QStringLiteral("selected"), isSelected(goal));
        cards_.append(card);
    }
}

void LoanListWidgetState::setFilter(const QString& filter) {
    // An unknown filter is ignored, since it would match no direction and empty the list.
    if (filter == filter_ || (filter != u"all" && filter != u"lent" && filter != u"borrowed")) return;
    filter_ = filter;
    rebuildCards();
}

void LoanListWidgetState::addGoal() {
    QList<std::pair<QString, QString>> query;
    // A list that was read but is empty is still passed; the parameter is left out only when no
    // read has succeeded.
    if (wallets_)
        query.append({QStringLiteral("availableWallet"), serializeParamList(*wallets_, ParamType::SupabaseRow).value_or(QString())});
    push(kind().routes.create.name, query, std::nullopt);
}
