#include "app_pages/goals/challenges/challenge_detail/challenge_detail_widget_state.h"

#include <QPointer>

#include "app_pages/goals/challenges/challenge_detail/challenge_standings.h"
#include "app_state.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "component/common/day_headed_list/day_headed_rows.h"
#include "component/common/goal_detail/goal_detail_texts.h"
#include "kivo/custom_functions/amount_text.h"
#include "kivo/custom_functions/date_time_format.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/nav/app_router.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/nav/serialization_util.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/async.h"
#include "kivo/util/clock.h"
#include "kivo/util/log.h"
#include "l10n/app_strings.h"
#include "l10n/category_strings.h"
#include "app_pages/goals/challenges/challenge_detail_strings.h"
#include "l10n/transactions_strings.h"
#include "platform/analytics/log_firebase_event.h"
#include "repositories/challenge_repository.h"
#include "repositories/repository_registry.h"
#include "repositories/wallet_repository.h"

namespace {

const QString kTag = QStringLiteral("[ChallengeDetail]");

}  // namespace

ChallengeDetailWidgetState::ChallengeDetailWidgetState(QObject* parent) : QObject(parent) {
    // The amount format and the language change the texts; the rows stay as read.
    const auto reformat = [this] {
        emit textsChanged();
        emit membersChanged();
        emit recordsChanged();
    };
    connect(&FFAppState::instance(), &FFAppState::changed, this, reformat);
    connect(&LocalizationsScope::instance(), &LocalizationsScope::languageCodeChanged, this, reformat);
}

void ChallengeDetailWidgetState::setChallenge(const QVariantMap& row) {
    row_ = ChallengeMembersSavingsViewRow(QJsonObject::fromVariantMap(row));
    emit challengeChanged();
    emit textsChanged();
    emit membersChanged();
}

bool ChallengeDetailWidgetState::showable() const {
    return row_.achieveAmount().has_value() && row_.achieveDate().has_value() && !challengeId().isEmpty();
}

ChallengeDetailWidgetState::Stage ChallengeDetailWidgetState::stage() const {
    if (!showable()) return Stage::Missing;
    if (members_) return Stage::Content;
    return membersFailed_ ? Stage::Failed : Stage::Loading;
}

ChallengeDetailWidgetState::Stage ChallengeDetailWidgetState::recordsStage() const {
    if (records_) return Stage::Content;
    return recordsFailed_ ? Stage::Failed : Stage::Loading;
}

QString ChallengeDetailWidgetState::title() const {
    const QString t = row_.challengeTitle().value_or(QString());
    return t.isEmpty() ? AppStrings::title() : t;
}

QString ChallengeDetailWidgetState::goalText() const {
    const AmountFormatStruct& f = FFAppState::instance().amountFormat();
    return formatAmount(row_.achieveAmount().value_or(0), f.shortForm(), symbol(), f.dotSeparator(), f.currencyAfter());
}

QString ChallengeDetailWidgetState::endDateText() const {
    return dateTimeFormat(QStringLiteral("yMMMd"), row_.achieveDate(), FFLocalizations::of().languageCode());
}

// At the end moment itself the challenge still runs.
bool ChallengeDetailWidgetState::ended() const {
    const std::optional<QDateTime> end = row_.achieveDate();
    return end && Clock::instance().now() > *end;
}

QString ChallengeDetailWidgetState::errorText() const {
    return stage() == Stage::Missing ? ChallengeDetailStrings::notFound() : ChallengeDetailStrings::loadFailed();
}

QString ChallengeDetailWidgetState::recordsErrorText() const { return AppStrings::errorLoadingTransactions(); }
QString ChallengeDetailWidgetState::retryText() const { return CategoryStrings::retry(); }

QVariantList ChallengeDetailWidgetState::podium() const {
    return challengePodium(members_.value_or(QList<ChallengeMembersSavingsViewRow>()), row_.achieveAmount().value_or(0),
                           symbol());
}

QVariantList ChallengeDetailWidgetState::ranking() const {
    return challengeRanking(members_.value_or(QList<ChallengeMembersSavingsViewRow>()), symbol());
}

QVariantList ChallengeDetailWidgetState::records() const {
    QVariantList rows;
    QList<QDateTime> dates;
    for (const InputChallengeViewRow& r : records_.value_or(QList<InputChallengeViewRow>())) {
        const double amount = r.amount().value_or(0);
        QVariantMap row = goalHistoryRow(r.item().value_or(QString()), amount, false, QString(),
                                         r.savingsCurrencySymbol().value_or(QString()));
        if (r.linkingTransferId().value_or(0) != 0)
            row.insert(QStringLiteral("transferText"), ChallengeDetailStrings::transferredFrom(r.walletName().value_or(QString())));
        rows.append(row);
        dates.append(r.date().value_or(QDateTime()));
    }
    return withDayHeadings(rows, dates, FFLocalizations::of().languageCode(), QStringLiteral("yMMMd"));
}

QString ChallengeDetailWidgetState::countText() const { return goalHistoryCountText(records_ ? records_->size() : 0); }

void ChallengeDetailWidgetState::start() {
    if (started_) return;
    started_ = true;
    logFirebaseEvent(QStringLiteral("screen_view"), {{QStringLiteral("screen_name"), QStringLiteral("ChallengeDetail")}});
    if (!showable()) return;
    startTask(loadWallets(), kTag);
    reload();
}

void ChallengeDetailWidgetState::reload() {
    if (showable()) startTask(runReload(), kTag);
}

QCoro::Task<void> ChallengeDetailWidgetState::loadWallets() {
    QPointer<ChallengeDetailWidgetState> self(this);
    try {
        QList<WalletWithMembersRow> wallets =
            co_await RepositoryRegistry::instance().wallet().queryActiveWallets(signedInUserId());
        if (self) wallets_ = wallets;
    } catch (const std::exception& e) {
        // The record pages then open without wallets.
        if (self) logLine(kTag, QStringLiteral("wallets failed: ") + QString::fromUtf8(e.what()));
    }
}

QCoro::Task<void> ChallengeDetailWidgetState::runReload() {
    QPointer<ChallengeDetailWidgetState> self(this);
    const int load = ++load_;
    ++memberQueries_;
    // A read again keeps what is shown until its answer; a failed one drops it for the error.
    membersFailed_ = false;
    emit membersChanged();
    ChallengeRepository& challenges = RepositoryRegistry::instance().challenges();
    try {
        QList<ChallengeMembersSavingsViewRow> members = co_await challenges.queryMembers(challengeId());
        if (!self || load != load_) co_return;
        members_ = members;
    } catch (const std::exception& e) {
        if (!self || load != load_) co_return;
        logLine(kTag, QStringLiteral("❌ ERROR in ChallengeMembersSavingsViewTable query: ") + QString::fromUtf8(e.what()));
        members_.reset();
        membersFailed_ = true;
    }
    emit membersChanged();
    emit textsChanged();
    if (!members_) co_return;
    recordsFailed_ = false;
    emit recordsChanged();
    try {
        QList<InputChallengeViewRow> records = co_await challenges.queryRecords(row_.savingsId().value_or(0));
        if (!self || load != load_) co_return;
        records_ = records;
    } catch (const std::exception& e) {
        if (!self || load != load_) co_return;
        logLine(kTag, QStringLiteral("❌ ERROR in InputChallengeViewTable query: ") + QString::fromUtf8(e.what()));
        records_.reset();
        recordsFailed_ = true;
    }
    emit recordsChanged();
}

void ChallengeDetailWidgetState::push(const QString& route, QList<std::pair<QString, QString>> query) {
    AppRouter* router = appNavigatorKey().currentRouter();
    if (!router) return;
    returnWatch_.watch(this, router, [this] { reload(); });
    router->pushNamed(route, query);
}

// The record pages get the viewer's row and, once read, the wallets.
QList<std::pair<QString, QString>> ChallengeDetailWidgetState::recordPageQuery() const {
    QList<std::pair<QString, QString>> query{
        {QStringLiteral("challenge"), serializeParam(row_, ParamType::SupabaseRow).value_or(QString())}};
    if (wallets_)
        query.append({QStringLiteral("availableWallet"),
                      serializeParamList(*wallets_, ParamType::SupabaseRow).value_or(QString())});
    return query;
}

void ChallengeDetailWidgetState::addRecord() { startTask(runAddRecord(), kTag); }

QCoro::Task<void> ChallengeDetailWidgetState::runAddRecord() {
    if (ended()) {
        co_await showAppNoticeDialog(ChallengeDetailStrings::endedTitle(), ChallengeDetailStrings::endedMessage(),
                                     TransactionStrings::dismiss());
        co_return;
    }
    push(QStringLiteral("AddChallengeRecord"), recordPageQuery());
}

void ChallengeDetailWidgetState::openRecord(int index) {
    if (!records_ || index < 0 || index >= records_->size()) return;
    QList<std::pair<QString, QString>> query = recordPageQuery();
    query.append({QStringLiteral("challengeTransaction"),
                  serializeParam(records_->at(index), ParamType::SupabaseRow).value_or(QString())});
    query.append({QStringLiteral("fromChallenge"), QStringLiteral("true")});
    push(QStringLiteral("EditChallengeRecord"), query);
}

void ChallengeDetailWidgetState::close() {
    if (AppRouter* router = appNavigatorKey().currentRouter()) router->safePop();
}
