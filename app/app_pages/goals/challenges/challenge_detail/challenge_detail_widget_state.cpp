/*
 * Shows one challenge from the row handed in, its members and the viewer's records. A read stores
 * the members, or their failure, before it asks for the records, and the page's stage follows from
 * that stored answer. Podium, ranking and texts are worked out anew whenever they are asked for,
 * so a change of row, members or app state only has to emit the right signals. The read number
 * taken before a wait decides whether its answer still counts.
 */
#include "app_pages/goals/challenges/challenge_detail/challenge_detail_widget_state.h"

#include <QPointer>

#include "app_pages/goals/challenges/challenge_detail/challenge_standings.h"
#include "app_pages/goals/challenges/challenge_detail_strings.h"
#include "app_pages/goals/common/goal_rows.h"
#include "app_state.h"
#include "backend/supabase/database/tables/input_challenge_view.h"
#include "component/common/day_headed_list/day_headed_rows.h"
#include "component/common/goal_detail/goal_detail_texts.h"
#include "kivo/custom_functions/amount_text.h"
#include "kivo/custom_functions/date_time_format.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/async.h"
#include "kivo/util/clock.h"
#include "l10n/app_strings.h"
#include "l10n/transactions_strings.h"
#include "repositories/goal_repository.h"
#include "repositories/repository_registry.h"

ChallengeDetailWidgetState::ChallengeDetailWidgetState(QObject* parent) : GoalDetailState(GoalKindId::Challenge, parent) {
    // The row and the language change every text; the amount format the money texts.
    connect(this, &GoalDetailState::goalChanged, this, [this] {
        emit challengeChanged();
        emit textsChanged();
        emit membersChanged();
    });
    // The amount format lives in the app state, so the texts and the members' money are announced
    // again when that changes.
    connect(&FFAppState::instance(), &FFAppState::changed, this, [this] {
        emit textsChanged();
        emit membersChanged();
    });
    // The page's stage is the members'.
    connect(this, &ChallengeDetailWidgetState::membersChanged, this, &GoalDetailState::recordsChanged);
}

// Members already held win over the failed flag and over a running read, which keeps the page on
// its content during a pull. Loading is what remains when there is neither an answer nor a
// failure.
GoalDetailState::Stage ChallengeDetailWidgetState::stage() const {
    if (!showable()) return Stage::Missing;
    if (members_) return Stage::Content;
    return membersFailed_ ? Stage::Failed : Stage::Loading;
}

// The goal only has to be present: an amount of 0 passes and is handled by the progress text.
bool ChallengeDetailWidgetState::showable() const {
    return row().achieveAmount().has_value() && row().achieveDate().has_value() && !challengeId().isEmpty();
}

QString ChallengeDetailWidgetState::title() const {
    const QString t = row().challengeTitle().value_or(QString());
    return t.isEmpty() ? AppStrings::title() : t;
}

QString ChallengeDetailWidgetState::goalText() const {
    const AmountFormatStruct& f = FFAppState::instance().amountFormat();
    return formatAmount(row().achieveAmount().value_or(0), f.shortForm(), symbol(), f.dotSeparator(), f.currencyAfter());
}

QString ChallengeDetailWidgetState::endDateText() const {
    return dateTimeFormat(QStringLiteral("yMMMd"), row().achieveDate(), FFLocalizations::of().languageCode());
}

// At the end moment itself the challenge still runs.
bool ChallengeDetailWidgetState::ended() const {
    const std::optional<QDateTime> end = row().achieveDate();
    return end && Clock::instance().now() > *end;
}

QString ChallengeDetailWidgetState::errorText() const {
    return stage() == Stage::Missing ? ChallengeDetailStrings::notFound() : ChallengeDetailStrings::loadFailed();
}

QVariantList ChallengeDetailWidgetState::podium() const {
    return challengePodium(members(), row().achieveAmount().value_or(0), symbol());
}

QVariantList ChallengeDetailWidgetState::ranking() const { return challengeRanking(members(), symbol()); }

// Rows and dates are built side by side, one date per row, as the day headings are put in by
// matching the two lists.
QVariantList ChallengeDetailWidgetState::rows() const {
    QVariantList rows;
    QList<QDateTime> dates;
    for (const QJsonObject& record : recordObjects()) {
        const InputChallengeViewRow r(record);
        const double amount = r.amount().value_or(0);
        QVariantMap entry = goalHistoryRow(r.item().value_or(QString()), amount, false, QString(),
                                           r.savingsCurrencySymbol().value_or(QString()));
        // A missing transfer id counts as 0, and then the record gets no "transferred from" text.
        if (r.linkingTransferId().value_or(0) != 0)
            entry.insert(QStringLiteral("transferText"), ChallengeDetailStrings::transferredFrom(r.walletName().value_or(QString())));
        rows.append(entry);
        // A record without a date still adds an invalid one, or the later dates would slip to the
        // wrong rows.
        dates.append(r.date().value_or(QDateTime()));
    }
    return withDayHeadings(rows, dates, FFLocalizations::of().languageCode(), QStringLiteral("yMMMd"));
}

QVariantMap ChallengeDetailWidgetState::figures() const {
    return {{QStringLiteral("goalText"), goalText()}, {QStringLiteral("endDateText"), endDateText()}};
}

// Asks the backend nothing; the answer is only whether the row has what the page needs.
QCoro::Task<bool> ChallengeDetailWidgetState::rereadGoal() { co_return showable(); }

QCoro::Task<void> ChallengeDetailWidgetState::whenGoalRead() {
    if (!walletsAsked_) {
        // Set before the task starts and not cleared here, so later reads do not ask for the
        // wallets again. The task runs beside the reload, which does not wait for it.
        walletsAsked_ = true;
        startTask(loadWallets(), tag());
    }
    co_await GoalDetailState::reload();
}

QCoro::Task<QList<QJsonObject>> ChallengeDetailWidgetState::queryRecords() {
    QPointer<ChallengeDetailWidgetState> self(this);
    // If a newer read begins during the wait, latestRead() has moved on, say from 3 to 4, and the
    // answer to 3 is dropped without touching the members.
    const int read = latestRead();
    ++memberQueries_;
    // Cleared before the signal, so a retry after a failure shows loading instead of the old
    // error.
    membersFailed_ = false;
    emit membersChanged();
    GoalRepository& goals = RepositoryRegistry::instance().goals();
    std::optional<QList<ChallengeMembersSavingsViewRow>> members;
    std::exception_ptr failure;
    try {
        members = co_await goals.queryChallengeMembers(challengeId());
    } catch (...) {
        // Held back rather than passed on at once, so that the failed state is stored and
        // announced before the caller gets the exception.
        failure = std::current_exception();
    }
    // A newer read shows its own answer.
    if (!self || read != latestRead()) co_return QList<QJsonObject>();
    // A failure empties the members, so old standings give way to the error. An empty list is
    // still an answer and shows the content.
    members_ = members;
    membersFailed_ = !members;
    emit membersChanged();
    // The ended flag is announced with the texts, so each finished members' read also has it
    // checked against the clock again.
    emit textsChanged();
    // Without the members the records are not asked for.
    if (failure) std::rethrow_exception(failure);
    co_return rowObjects(co_await goals.queryChallengeRecords(row().savingsId().value_or(0)));
}

// Checks the clock at the moment of asking, so a page left open past the end date refuses as well.
QCoro::Task<bool> ChallengeDetailWidgetState::mayAddRecord() {
    if (!ended()) co_return true;
    co_await showAppNoticeDialog(ChallengeDetailStrings::endedTitle(), ChallengeDetailStrings::endedMessage(),
                                 TransactionStrings::dismiss());
    co_return false;
}
