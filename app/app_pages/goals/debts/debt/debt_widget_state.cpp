#include "app_pages/goals/debts/debt/debt_widget_state.h"

#include <QPointer>

#include "app_pages/goals/debts/debt/debt_card_figures.h"
#include "app_state.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "component/common/failed_write/failed_write.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/nav/app_router.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/nav/serialization_util.h"
#include "kivo/nav/transition_info.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/async.h"
#include "kivo/util/log.h"
#include "app_pages/goals/debts/debt_strings.h"
#include "l10n/list_selection_strings.h"
#include "platform/analytics/log_firebase_event.h"
#include "repositories/debt_cleared.h"
#include "repositories/debt_repository.h"
#include "repositories/repository_registry.h"

namespace {

const QString kTag = QStringLiteral("[Debt]");

QCoro::Task<void> withoutResult(QCoro::Task<bool> task) { co_await std::move(task); }

}  // namespace

DebtWidgetState::DebtWidgetState(QObject* parent) : QObject(parent) {
    connect(&FFAppState::instance(), &FFAppState::changed, this, &DebtWidgetState::rebuildCards);
    connect(&LocalizationsScope::instance(), &LocalizationsScope::languageCodeChanged, this, [this] {
        rebuildCards();
        emit selectionChanged();
    });
}

DebtWidgetState::~DebtWidgetState() { disposeConnectivityListener(); }

DebtWidgetState::Stage DebtWidgetState::stage() const {
    if (failed_) return Stage::Offline;
    if (!debts_) return online() ? Stage::Loading : Stage::Offline;
    return Stage::Content;
}

bool DebtWidgetState::hideCompleted() const { return FFAppState::instance().debtHideCompleted(); }

void DebtWidgetState::pageShown() {
    if (shown_) return;
    shown_ = true;
    logFirebaseEvent(QStringLiteral("screen_view"), {{QStringLiteral("screen_name"), QStringLiteral("Debt")}});
    initConnectivityListener([this] { emit loadingChanged(); });
    reload();
}

void DebtWidgetState::reload() { startTask(_loadDebts(), kTag); }

QCoro::Task<void> DebtWidgetState::_loadDebts() {
    QPointer<DebtWidgetState> self(this);
    const int load = ++latestLoad_;
    QList<DebtWithTotalRow> debts;
    try {
        debts = co_await RepositoryRegistry::instance().debts().queryDebtsNewestFirst(signedInUserId());
    } catch (const std::exception& e) {
        if (!self || load != latestLoad_) co_return;
        logLine(kTag, QStringLiteral("debts failed: ") + QString::fromUtf8(e.what()));
        failed_ = true;
        emit loadingChanged();
        co_return;
    }
    if (!self || load != latestLoad_) co_return;
    failed_ = false;
    debts_ = std::move(debts);
    rebuildCards();
    emit loadingChanged();
}

void DebtWidgetState::rebuildCards() {
    cards_.clear();
    const bool hide = hideCompleted();
    for (const DebtWithTotalRow& debt : debts_.value_or(QList<DebtWithTotalRow>())) {
        if (hide && isDebtCleared(debt.achieveAmount().value_or(0), debt.totalAmount().value_or(0))) continue;
        cards_.append(debtCardFigures(debt, selection_.contains(debt.id().value_or(0))));
    }
    emit listChanged();
}

const DebtWithTotalRow* DebtWidgetState::debtById(qint64 id) const {
    if (!debts_) return nullptr;
    for (const DebtWithTotalRow& debt : *debts_) {
        if (debt.id() == id) return &debt;
    }
    return nullptr;
}

void DebtWidgetState::setHideCompleted(bool hide) {
    if (hide == hideCompleted()) return;
    // Persisted; the app state's notice rebuilds the cards.
    FFAppState::instance().update([hide] { FFAppState::instance().setDebtHideCompleted(hide); });
}

void DebtWidgetState::push(const QString& route, const QList<std::pair<QString, QString>>& query,
                          std::optional<TransitionInfo::Type> transition) {
    returnWatch_.push(this, route, query, transition, [this] { reload(); });
}

void DebtWidgetState::tapCard(qint64 debtId) {
    if (selection_.active()) {
        _toggleSelection(debtId);
        return;
    }
    const DebtWithTotalRow* debt = debtById(debtId);
    if (!debt) return;
    push(QStringLiteral("DebtDetail"), {{QStringLiteral("debt"), serializeParam(*debt, ParamType::SupabaseRow).value_or(QString())}},
         TransitionInfo::Type::RightToLeft);
}

void DebtWidgetState::editCard(qint64 debtId) {
    const DebtWithTotalRow* debt = debtById(debtId);
    if (!debt) return;
    push(QStringLiteral("EditDebtClerance"),
         {{QStringLiteral("debt"), serializeParam(*debt, ParamType::SupabaseRow).value_or(QString())}}, std::nullopt);
}

void DebtWidgetState::addDebt() { push(QStringLiteral("CreateDebtClearance"), {}, TransitionInfo::Type::BottomToTop); }

void DebtWidgetState::goBack() {
    if (AppRouter* router = appNavigatorKey().currentRouter()) router->safePop();
}

void DebtWidgetState::_onLongPress(qint64 debtId) {
    if (!selection_.longPress(debtId)) return;
    rebuildCards();
    emit selectionChanged();
}

void DebtWidgetState::_toggleSelection(qint64 debtId) {
    if (!selection_.toggle(debtId)) return;
    rebuildCards();
    emit selectionChanged();
}

void DebtWidgetState::_toggleSelectionMode() {
    selection_.clear();
    rebuildCards();
    emit selectionChanged();
}

void DebtWidgetState::_showDeleteDebtsDialog() { startTask(withoutResult(deleteSelectedDebts()), kTag); }

QCoro::Task<bool> DebtWidgetState::deleteSelectedDebts() {
    QPointer<DebtWidgetState> self(this);
    const QList<qint64> ids = selection_.ids();
    const int n = int(ids.size());
    ConfirmDialogOptions options;
    options.message = DebtStrings::deleteDebtsText(n);
    options.cancelText = ListSelectionStrings::cancel();
    options.destructive = true;
    const bool confirmed = co_await showAppConfirmDialog(ListSelectionStrings::deleteSelected(),
                                                         DebtStrings::deleteDebtsTitle(n), std::move(options));
    if (!confirmed || ids.isEmpty()) co_return false;
    try {
        co_await RepositoryRegistry::instance().debts().deleteDebts(ids);
    } catch (const std::exception& e) {
        // The selection stays, so the user can try again.
        reportFailedWrite(kTag, QStringLiteral("bulk delete"), e);
        co_return false;
    }
    if (!self) co_return true;
    self->_toggleSelectionMode();
    co_await self->_loadDebts();
    co_return true;
}
