#include "app_pages/goals/loans/loan_list/loan_list_widget_state.h"

#include <QPointer>

#include "app_pages/goals/loans/loan_list/loan_card_figures.h"
#include "app_state.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "component/common/failed_write/failed_write.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/nav/app_router.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/nav/serialization_util.h"
#include "kivo/nav/transition_info.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/theme/kivo_theme.h"
#include "kivo/util/async.h"
#include "kivo/util/log.h"
#include "l10n/list_selection_strings.h"
#include "app_pages/goals/loans/loan_strings.h"
#include "repositories/loan_repository.h"
#include "repositories/loan_rules.h"
#include "repositories/repository_registry.h"
#include "repositories/wallet_repository.h"

namespace {

const QString kTag = QStringLiteral("[LoanList]");

QCoro::Task<void> withoutResult(QCoro::Task<bool> task) { co_await std::move(task); }

}  // namespace

LoanListWidgetState::LoanListWidgetState(QObject* parent) : QObject(parent) {
    connect(&FFAppState::instance(), &FFAppState::changed, this, &LoanListWidgetState::rebuildCards);
    connect(&KivoTheme::instance(), &KivoTheme::themeChanged, this, &LoanListWidgetState::rebuildCards);
    connect(&LocalizationsScope::instance(), &LocalizationsScope::languageCodeChanged, this, [this] {
        rebuildCards();
        emit selectionChanged();
    });
}

LoanListWidgetState::~LoanListWidgetState() { disposeConnectivityListener(); }

LoanListWidgetState::Stage LoanListWidgetState::stage() const {
    if (loansFailed_) return Stage::Offline;
    if (!loans_) return online() ? Stage::Loading : Stage::Offline;
    return Stage::Content;
}

void LoanListWidgetState::pageShown() {
    if (shown_) return;
    shown_ = true;
    hideCompleted_ = FFAppState::instance().loanHideCompleted();
    initConnectivityListener([this] { emit loadingChanged(); });
    reload();
    startTask(_loadWallets(), kTag);
}

void LoanListWidgetState::reload() { startTask(_loadLoans(), kTag); }

QCoro::Task<void> LoanListWidgetState::_loadLoans() {
    QPointer<LoanListWidgetState> self(this);
    const int load = ++latestLoad_;
    try {
        QList<LoanWithTotalRow> loans = co_await RepositoryRegistry::instance().loans().queryLoansOf(signedInUserId());
        if (!self || load != latestLoad_) co_return;
        loansFailed_ = false;
        loans_ = std::move(loans);
    } catch (const std::exception& e) {
        if (!self || load != latestLoad_) co_return;
        logLine(kTag, QStringLiteral("❌ ERROR in LoanWithTotalTable query: ") + QString::fromUtf8(e.what()));
        loansFailed_ = true;
    }
    rebuildCards();
    emit loadingChanged();
}

QCoro::Task<void> LoanListWidgetState::_loadWallets() {
    QPointer<LoanListWidgetState> self(this);
    try {
        QList<WalletWithMembersRow> wallets =
            co_await RepositoryRegistry::instance().wallet().queryActiveWallets(signedInUserId());
        if (self) wallets_ = std::move(wallets);
    } catch (const std::exception& e) {
        // The create page then reads the wallets itself.
        logLine(kTag, QStringLiteral("wallets failed: ") + QString::fromUtf8(e.what()));
    }
}

void LoanListWidgetState::rebuildCards() {
    cards_.clear();
    for (const LoanWithTotalRow& loan : loans_.value_or(QList<LoanWithTotalRow>())) {
        if (filter_ != u"all" && loan.direction() != filter_) continue;
        if (hideCompleted_ && isLoanCompleted(loan)) continue;
        QVariantMap card = loanCardFigures(loan);
        card.insert(QStringLiteral("selected"), selection_.contains(loan.id().value_or(0)));
        cards_.append(card);
    }
    emit listChanged();
}

const LoanWithTotalRow* LoanListWidgetState::loanById(qint64 id) const {
    if (!loans_) return nullptr;
    for (const LoanWithTotalRow& loan : *loans_) {
        if (loan.id() == id) return &loan;
    }
    return nullptr;
}

void LoanListWidgetState::setFilter(const QString& filter) {
    if (filter == filter_ || (filter != u"all" && filter != u"lent" && filter != u"borrowed")) return;
    filter_ = filter;
    rebuildCards();
}

void LoanListWidgetState::setHideCompleted(bool hide) {
    if (hide == hideCompleted_) return;
    hideCompleted_ = hide;
    // Persisted; the app state's notice rebuilds the cards.
    FFAppState::instance().update([hide] { FFAppState::instance().setLoanHideCompleted(hide); });
}

void LoanListWidgetState::push(const QString& route, const QList<std::pair<QString, QString>>& query,
                               const QVariantMap& extra) {
    AppRouter* router = appNavigatorKey().currentRouter();
    if (!router) return;
    returnWatch_.watch(this, router, [this] { reload(); });
    router->pushNamed(route, query, extra);
}

void LoanListWidgetState::tapCard(qint64 loanId) {
    if (selection_.active()) {
        _toggleSelection(loanId);
        return;
    }
    const LoanWithTotalRow* loan = loanById(loanId);
    if (!loan) return;
    push(QStringLiteral("LoanDetail"), {{QStringLiteral("loan"), serializeParam(*loan, ParamType::SupabaseRow).value_or(QString())}},
         {{kTransitionInfoKey, QVariant::fromValue(TransitionInfo::custom(TransitionInfo::Type::RightToLeft, 300))}});
}

void LoanListWidgetState::editCard(qint64 loanId) {
    const LoanWithTotalRow* loan = loanById(loanId);
    if (!loan) return;
    push(QStringLiteral("EditLoan"), {{QStringLiteral("loan"), serializeParam(*loan, ParamType::SupabaseRow).value_or(QString())}}, {});
}

void LoanListWidgetState::addLoan() {
    QList<std::pair<QString, QString>> query;
    if (wallets_)
        query.append({QStringLiteral("availableWallet"), serializeParamList(*wallets_, ParamType::SupabaseRow).value_or(QString())});
    push(QStringLiteral("CreateLoan"), query, {});
}

void LoanListWidgetState::goBack() {
    if (AppRouter* router = appNavigatorKey().currentRouter()) router->safePop();
}

void LoanListWidgetState::_onLongPress(qint64 loanId) {
    if (!selection_.longPress(loanId)) return;
    rebuildCards();
    emit selectionChanged();
}

void LoanListWidgetState::_toggleSelection(qint64 loanId) {
    if (!selection_.toggle(loanId)) return;
    rebuildCards();
    emit selectionChanged();
}

void LoanListWidgetState::_toggleSelectionMode() {
    selection_.clear();
    rebuildCards();
    emit selectionChanged();
}

void LoanListWidgetState::_showDeleteLoansDialog() { startTask(withoutResult(deleteSelectedLoans()), kTag); }

QCoro::Task<bool> LoanListWidgetState::deleteSelectedLoans() {
    QPointer<LoanListWidgetState> self(this);
    const QList<qint64> ids = selection_.ids();
    const int n = int(ids.size());
    ConfirmDialogOptions options;
    options.message = LoanStrings::deleteLoansText(n);
    options.cancelText = ListSelectionStrings::cancel();
    options.destructive = true;
    const bool confirmed = co_await showAppConfirmDialog(ListSelectionStrings::deleteSelected(),
                                                         LoanStrings::deleteLoansTitle(n), std::move(options));
    if (!confirmed || ids.isEmpty()) co_return false;
    try {
        co_await RepositoryRegistry::instance().loans().deleteLoans(ids);
    } catch (const std::exception& e) {
        // The selection stays, so the user can try again.
        reportFailedWriteWithReason(kTag, QStringLiteral("bulk delete"), e,
                                    FFLocalizations::of().getText(QStringLiteral("common.delete_failed")));
        co_return false;
    }
    if (!self) co_return true;
    self->_toggleSelectionMode();
    co_await self->_loadLoans();
    co_return true;
}
