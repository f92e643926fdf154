#include "app_pages/goals/challenges/challenge/challenge_widget_state.h"

#include <QHash>
#include <QPointer>
#include <QTimer>

#include "app_pages/goals/challenges/challenge/challenge_card.h"
#include "app_pages/goals/challenges/challenge/challenge_delete_plan.h"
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
#include "kivo/util/clock.h"
#include "kivo/util/log.h"
#include "app_pages/goals/challenges/challenge_strings.h"
#include "l10n/list_selection_strings.h"
#include "platform/analytics/log_firebase_event.h"
#include "repositories/challenge_repository.h"
#include "repositories/repository_registry.h"

namespace {

const QString kTag = QStringLiteral("[Challenge]");

QCoro::Task<void> withoutResult(QCoro::Task<bool> task) { co_await std::move(task); }

QString deleteDialogText(const ChallengeDeletePlan& plan) {
    QStringList lines;
    if (!plan.deleted.isEmpty()) lines << ChallengeStrings::deleteText(int(plan.deleted.size()));
    if (!plan.left.isEmpty()) lines << ChallengeStrings::leaveLine(int(plan.left.size()));
    if (!plan.kept.isEmpty()) lines << ChallengeStrings::keptLine(int(plan.kept.size()));
    return lines.join(u'\n');
}

// The row a challenge page is opened with.
QList<std::pair<QString, QString>> rowQuery(const ChallengeMembersSavingsViewRow& row) {
    return {{QStringLiteral("challenge"), serializeParam(row, ParamType::SupabaseRow).value_or(QString())}};
}

}  // namespace

ChallengeWidgetState::ChallengeWidgetState(QObject* parent) : QObject(parent) {
    // Texts and amount formats follow the app; the rows stay as read.
    connect(&FFAppState::instance(), &FFAppState::changed, this, &ChallengeWidgetState::rebuildCards);
    connect(&LocalizationsScope::instance(), &LocalizationsScope::languageCodeChanged, this, [this] {
        rebuildCards();
        emit selectionChanged();
    });
}

ChallengeWidgetState::~ChallengeWidgetState() { disposeConnectivityListener(); }

ChallengeWidgetState::Stage ChallengeWidgetState::stage() const {
    if (failed_) return Stage::Offline;
    if (!rows_) return online() ? Stage::Loading : Stage::Offline;
    return rows_->isEmpty() ? Stage::Empty : Stage::Content;
}

void ChallengeWidgetState::pageShown() {
    if (shown_) return;
    shown_ = true;
    initConnectivityListener([this] { emit loadingChanged(); });
    logFirebaseEvent(QStringLiteral("screen_view"), {{QStringLiteral("screen_name"), QStringLiteral("Challenge")}});
    reload();
}

void ChallengeWidgetState::reload() { startTask(_loadChallenges(), kTag); }

QCoro::Task<void> ChallengeWidgetState::_loadChallenges() {
    QPointer<ChallengeWidgetState> self(this);
    const int query = ++latestQuery_;
    ++queries_;
    QList<ChallengeMembersSavingsViewRow> rows;
    try {
        rows = co_await RepositoryRegistry::instance().challenges().queryChallengesOf(signedInUserId());
    } catch (const std::exception& e) {
        // Only the newest query's outcome is shown.
        if (!self || query != latestQuery_) co_return;
        logLine(kTag, QStringLiteral("❌ ERROR in ChallengeMembersSavingsViewTable query: ") + QString::fromUtf8(e.what()));
        failed_ = true;
        emit loadingChanged();
        co_return;
    }
    if (!self || query != latestQuery_) co_return;
    failed_ = false;
    loadedOnce_ = true;
    rows_ = std::move(rows);
    rebuildCards();
    emit loadingChanged();
}

void ChallengeWidgetState::rebuildCards() {
    cards_.clear();
    if (rows_) {
        const QDateTime now = Clock::instance().now();
        const QString userId = signedInUserId();
        for (const ChallengeMembersSavingsViewRow& row : *rows_) {
            QVariantMap card = challengeCard(row, now, userId);
            card.insert(QStringLiteral("selected"), selection_.contains(card.value(QStringLiteral("challengeId")).toString()));
            cards_.append(card);
        }
    }
    emit listChanged();
}

const ChallengeMembersSavingsViewRow* ChallengeWidgetState::rowById(const QString& id) const {
    if (!rows_ || id.isEmpty()) return nullptr;
    for (const ChallengeMembersSavingsViewRow& row : *rows_) {
        if (row.challengeId() == id) return &row;
    }
    return nullptr;
}

void ChallengeWidgetState::tapCard(const QString& challengeId) {
    if (selection_.active() && !challengeId.isEmpty()) {
        _toggleSelection(challengeId);
        return;
    }
    const ChallengeMembersSavingsViewRow* row = rowById(challengeId);
    if (!row) return;
    returnWatch_.push(this, QStringLiteral("ChallengeDetail"), rowQuery(*row), TransitionInfo::Type::RightToLeft,
                      [this] { reload(); });
}

void ChallengeWidgetState::editCard(const QString& challengeId) {
    const ChallengeMembersSavingsViewRow* row = rowById(challengeId);
    // Only the creator may change a challenge.
    if (!row || row->challengeUserId() != signedInUserId()) return;
    returnWatch_.push(this, QStringLiteral("EditChallenge"), rowQuery(*row), std::nullopt, [this] { reload(); });
}

void ChallengeWidgetState::addChallenge() {
    returnWatch_.push(this, QStringLiteral("CreateChallenge"), {}, TransitionInfo::Type::BottomToTop,
                      [this] { reload(); });
}

void ChallengeWidgetState::goBack() {
    if (AppRouter* router = appNavigatorKey().currentRouter()) router->safePop();
}

void ChallengeWidgetState::_onLongPress(const QString& challengeId) {
    if (!selection_.longPress(challengeId)) return;
    rebuildCards();
    emit selectionChanged();
}

void ChallengeWidgetState::_toggleSelection(const QString& challengeId) {
    if (!selection_.toggle(challengeId)) return;
    rebuildCards();
    emit selectionChanged();
}

void ChallengeWidgetState::_toggleSelectionMode() {
    selection_.clear();
    rebuildCards();
    emit selectionChanged();
}

void ChallengeWidgetState::_showDeleteChallengesDialog() { startTask(withoutResult(removeSelectedChallenges()), kTag); }

QCoro::Task<ChallengeDeletePlan> ChallengeWidgetState::planForSelection() {
    // The list's member names may be old: a member who joined since would make the
    // backend refuse the delete, so the user's own challenges are counted again.
    const QStringList selected = selection_.ids();
    const QString userId = signedInUserId();
    const QList<ChallengeMembersSavingsViewRow> rows = rows_.value_or(QList<ChallengeMembersSavingsViewRow>());
    QHash<QString, int> counts;
    for (const ChallengeMembersSavingsViewRow& row : rows) {
        const QString id = row.challengeId().value_or(QString());
        if (selected.contains(id) && row.challengeUserId() == userId) {
            counts.insert(id, co_await RepositoryRegistry::instance().challenges().memberCount(id));
        }
    }
    co_return planChallengeDelete(rows, selected, userId, counts);
}

QCoro::Task<bool> ChallengeWidgetState::removeSelectedChallenges() {
    QPointer<ChallengeWidgetState> self(this);
    const int n = int(selection_.ids().size());
    ChallengeDeletePlan plan;
    try {
        plan = co_await planForSelection();
    } catch (const std::exception& e) {
        reportFailedWrite(kTag, QStringLiteral("member count"), e);
        co_return false;
    }
    if (!self) co_return false;
    ConfirmDialogOptions options;
    options.message = deleteDialogText(plan);
    options.cancelText = ListSelectionStrings::cancel();
    options.destructive = true;
    const bool confirmed =
        co_await showAppConfirmDialog(ListSelectionStrings::deleteSelected(), ChallengeStrings::deleteTitle(n), std::move(options));
    if (!confirmed || plan.doesNothing()) co_return false;
    ChallengeRepository& challenges = RepositoryRegistry::instance().challenges();
    bool done = true;
    try {
        co_await challenges.deleteChallenges(plan.deleted);
        co_await challenges.leaveChallenges(plan.left);
    } catch (const std::exception& e) {
        // The selection stays, so the user can try again; what went is gone from the list.
        reportFailedWrite(kTag, QStringLiteral("bulk delete"), e);
        done = false;
    }
    if (!self) co_return done;
    if (done) self->_toggleSelectionMode();
    co_await self->_loadChallenges();
    co_return done;
}
