/*
 * Reads the open requests first and the user's votes second, showing the list between the two so
 * that it need not wait for the votes. Every read takes a number from one counter, and after each
 * wait it goes on only if the page still exists and its number is the latest. A vote marks its
 * request as busy, writes to the backend, reads the list again and then clears the mark.
 * Connection changes, votes and the suggestion sheet all end in the same reload().
 */
#include "app_pages/settings/feature_request/feature_request_widget_state.h"

#include <QPointer>

#include "auth/supabase_auth/signed_in_user.h"
#include "component/common/failed_write/failed_write.h"
#include "component/settings/feature_request_texts/feature_request_texts.h"
#include "component/settings/other_feature_request/other_feature_request_sheet.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/nav/app_router.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/nav/transition_info.h"
#include "kivo/util/async.h"
#include "kivo/util/log.h"
#include "platform/analytics/log_firebase_event.h"
#include "repositories/feature_request_repository.h"
#include "repositories/repository_registry.h"

using namespace Qt::StringLiterals;

namespace {

const QString kTag = u"[FeatureRequest]"_s;

constexpr int kCompletedTransitionMs = 300;

}  // namespace

FeatureRequestWidgetState::FeatureRequestWidgetState(QObject* parent) : QObject(parent) {
    // cards() picks the language each time it is called, so a language switch needs only this
    // signal and no new read from the backend.
    connect(&LocalizationsScope::instance(), &LocalizationsScope::languageCodeChanged, this,
            &FeatureRequestWidgetState::listChanged);
}

// The listener's callback captures this page, so it has to be dropped before the page's members
// go.
FeatureRequestWidgetState::~FeatureRequestWidgetState() { disposeConnectivityListener(); }

QVariantList FeatureRequestWidgetState::cards() const {
    const QString language = LocalizationsScope::instance().languageCode();
    QVariantList cards;
    for (const FeatureRequestRow& row : rows_) {
        const FeatureRequestTexts texts = FeatureRequestTexts::of(row, language);
        cards.append(QVariantMap{{u"featureId"_s, row.id()},
                                 {u"title"_s, texts.title},
                                 {u"description"_s, texts.description},
                                 {u"status"_s, texts.status},
                                 {u"voted"_s, voted_.contains(row.id())},
                                 {u"voteKnown"_s, votesKnown_},
                                 {u"voting"_s, voting_.contains(row.id())}});
    }
    return cards;
}

void FeatureRequestWidgetState::start() {
    // A second call would register another listener and log the screen view twice.
    if (started_) return;
    started_ = true;
    logFirebaseEvent(u"screen_view"_s, {{u"screen_name"_s, u"FeatureRequest"_s}});
    initConnectivityListener([this] { requery(); });
    // QML may have read online before the listener was set up, so it is told to read it again.
    emit onlineChanged();
    requery();
}

void FeatureRequestWidgetState::close() {
    if (AppRouter* router = appNavigatorKey().currentRouter()) router->safePop();
}

void FeatureRequestWidgetState::openCompleted() {
    AppRouter* router = appNavigatorKey().currentRouter();
    if (!router) return;
    const QVariantMap extra{{kTransitionInfoKey, QVariant::fromValue(TransitionInfo::custom(
                                                     TransitionInfo::Type::RightToLeft, kCompletedTransitionMs))}};
    router->pushNamed(u"FeatureRequestCompleted"_s, {}, extra);
}

void FeatureRequestWidgetState::onConnectivityChanged(bool connected) {
    // The comparison must come before the base class receives the new value, or the old state
    // could be lost and onlineChanged would not be sent.
    const bool changed = connected != lastKnownConnected;
    ConnectivityMixin::onConnectivityChanged(connected);
    if (changed) emit onlineChanged();
}

void FeatureRequestWidgetState::requery() { startTask(reload(), kTag); }

QCoro::Task<void> FeatureRequestWidgetState::reload() {
    QPointer<FeatureRequestWidgetState> self(this);
    // With read 1 still waiting, a second call raises the counter to 2; when read 1 resumes it
    // compares 1 with 2 and drops its result. The number is taken before the connection check, so
    // a call made offline also outdates earlier reads.
    const int read = ++read_;
    if (!lastKnownConnected) co_return;
    FeatureRequestRepository& requests = RepositoryRegistry::instance().featureRequests();
    QList<FeatureRequestRow> rows;
    try {
        rows = co_await requests.queryOpenRequests();
    } catch (const std::exception& e) {
        // self is tested first because read_ is a member and may not be touched once the page is
        // gone.
        if (!self || read != read_) co_return;
        logLine(kTag, u"open requests not read: "_s + QString::fromUtf8(e.what()));
        stage_ = ListStage::Failed;
        emit listChanged();
        co_return;
    }
    if (!self || read != read_) co_return;
    // Until the votes of a first list are read, placeholders stand in for its cards; a
    // later list keeps the thumbs it knows until the new votes come.
    rows_ = std::move(rows);
    stage_ = ListStage::Shown;
    emit listChanged();

    // Collected in a local set, so the cards keep the old votes until the new ones are complete.
    // Signed out, the set stays empty and the votes count as known, which lets a tap reach the
    // sign-in check.
    QSet<qint64> voted;
    const QString userId = signedInUserId();
    if (!userId.isEmpty()) {
        QList<qint64> ids;
        for (const FeatureRequestRow& row : rows_) ids.append(row.id());
        try {
            voted = co_await requests.queryVotedIds(userId, ids);
        } catch (const std::exception& e) {
            // Unknown votes show as not cast.
            logLine(kTag, u"votes not read: "_s + QString::fromUtf8(e.what()));
        }
        // The page may have closed or a newer read begun during this second wait, so the check is
        // made again.
        if (!self || read != read_) co_return;
    }
    voted_ = std::move(voted);
    votesKnown_ = true;
    emit listChanged();
}

QCoro::Task<bool> FeatureRequestWidgetState::toggleVote(qint64 featureId) {
    // Checked before everything else, so a signed-out tap leads to the welcome page even while the
    // votes are still unknown.
    const QString userId = signedInUserId();
    if (userId.isEmpty()) {
        if (AppRouter* router = appNavigatorKey().currentRouter()) router->goNamed(u"Welcome"_s);
        co_return false;
    }
    // One vote at a time per request: a second tap while it is on its way does nothing.
    if (!votesKnown_ || voting_.contains(featureId)) co_return false;
    // Marked before the first wait; otherwise a second tap could pass the check above while the
    // write is under way.
    voting_.insert(featureId);
    emit listChanged();
    QPointer<FeatureRequestWidgetState> self(this);
    // Fixed before the wait, because a reload running meanwhile may replace voted_, and the error
    // report must still name the action that was tried.
    const bool withdrawing = voted_.contains(featureId);
    FeatureRequestRepository& requests = RepositoryRegistry::instance().featureRequests();
    bool done = false;
    try {
        if (withdrawing) co_await requests.withdrawVote(userId, featureId);
        else co_await requests.castVote(featureId);
        done = true;
    } catch (const std::exception& e) {
        reportFailedWrite(kTag, withdrawing ? u"vote withdrawal"_s : u"vote"_s, e);
    }
    if (!self) co_return done;
    // The busy mark stays until this reload ends, so the thumb is not freed on the old vote state.
    // After a failed write there is no reload and voted_ is left alone.
    if (done) co_await reload();
    if (!self) co_return done;
    voting_.remove(featureId);
    emit listChanged();
    co_return done;
}

QCoro::Task<void> FeatureRequestWidgetState::openOtherRequest(QQuickWindow* window) {
    QPointer<FeatureRequestWidgetState> self(this);
    co_await showOtherFeatureRequestSheet(window);
    if (self) co_await reload();
}
