/*
 * Decides when the chat page's two coach marks appear and records on the profile that they were
 * shown. The tour's check retries on a timer until the profile, route and message field are ready,
 * and chatWalkthroughChecking_ stays set from its start until the check stops or the tour
 * completes. The chips' mark is refused during that time, so _endChatWalkthroughCheck asks for it
 * again afterwards. Timers and tour callbacks hold a QPointer to this object, and isDisposed_
 * keeps late ones from starting anything once the page is going.
 */
#include "app_pages/transactions/add_transaction_chat_mode/chat_coach_marks_state.h"

#include <QJsonObject>
#include <QTimer>

#include "app_pages/transactions/add_transaction_chat_mode/chat_page_tags.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "kivo/nav/app_router.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/async.h"
#include "kivo/util/clock.h"
#include "kivo/util/log.h"
#include "l10n/chat_tour_strings.h"
#include "l10n/home_strings.h"
#include "repositories/input_repository.h"
#include "repositories/profile_repository.h"
#include "repositories/repository_registry.h"
#include "walkthroughs/walkthrough_flags.h"

namespace {

// The tour's check.
constexpr int kFirstAttemptDelayMs = 650;
constexpr int kLaterAttemptDelayMs = 150;
constexpr int kMaxAttempts = 61;  // 0 to 60: the last about 9.65 s after the start
// The chips: entries counted over the last week; the coach mark's wait.
constexpr qint64 kRecentSeconds = 7 * 24 * 3600;
constexpr int kCoachMarkDelayMs = 450;

}  // namespace

// The rows are kept by reference: the list must outlive this object, and rows loaded later are
// seen by the next attempt.
ChatCoachMarksState::ChatCoachMarksState(const QList<ProfileWithDovraPersonalityRow>& profileRows, QObject* parent)
    : QObject(parent), profileRows_(profileRows) {}

void ChatCoachMarksState::setRoutePage(RoutePageEntry* page) {
    if (routePage_ == page) return;
    routePage_ = page;
    emit changed();
}

bool ChatCoachMarksState::_isCurrentRoute() const {
    // A dialog over the page hides it as much as another page does.
    if (AppPresenter::instance().currentDialog()) return false;
    if (!routePage_) return true;
    AppRouter* router = appNavigatorKey().currentRouter();
    // A missing router counts as current too, as does a page without a route entry, so neither
    // holds the tour back.
    return !router || router->top() == routePage_.data();
}

void ChatCoachMarksState::_maybeShowChatWalkthrough() {
    // This flag is not reset, so repeated calls from the view start no second chain of timers.
    if (chatWalkthroughStarted_) return;
    chatWalkthroughStarted_ = true;
    chatWalkthroughChecking_ = true;
    _tryShowChatWalkthrough(0);
}

void ChatCoachMarksState::_endChatWalkthroughCheck() {
    // Does nothing unless a check is open, so the paths that end it may overlap. The flag is
    // cleared before the chips are offered again, because _maybeShowAskChipsTour drops requests
    // while it is set.
    if (!chatWalkthroughChecking_) return;
    chatWalkthroughChecking_ = false;
    if (showAskChips()) askChipsRowBuilt();
}

// Each attempt schedules one timer, and a failed one calls back in here with the next number, so
// at most one attempt is pending. Giving up releases the chips' mark.
void ChatCoachMarksState::_tryShowChatWalkthrough(int attempt) {
    if (attempt >= kMaxAttempts) {
        _endChatWalkthroughCheck();
        return;
    }
    QPointer<ChatCoachMarksState> self(this);
    QTimer::singleShot(attempt == 0 ? kFirstAttemptDelayMs : kLaterAttemptDelayMs, this, [self, attempt] {
        if (!self || self->isDisposed_ || self->chatWalkthrough_) return;
        WalkthroughFlags& flags = WalkthroughFlags::instance();
        // When this flag is set the profile is not consulted, so the tour also runs for a user who
        // has completed it before.
        if (!flags.walkthroughOpenedChat) {
            // The profile update is started without being waited for, so the loaded rows may still
            // lack it; this in-memory flag answers first.
            if (flags.walkthroughFinishedThisRun) {
                self->_endChatWalkthroughCheck();
                return;
            }
            if (self->profileRows_.isEmpty()) {
                self->_tryShowChatWalkthrough(attempt + 1);
                return;
            }
            if (self->profileRows_.first().walkthroughCompleted() == true) {
                self->_endChatWalkthroughCheck();
                return;
            }
        }
        if (!self->_isCurrentRoute() || !self->messageFormKey_->isMounted()) {
            self->_tryShowChatWalkthrough(attempt + 1);
            return;
        }
        // Cleared only once the tour is certain to be created, so that the retries before this
        // point still see it.
        flags.walkthroughOpenedChat = false;
        self->chatWalkthrough_ = self->_createChatWalkthrough();
        // Announced before show, so the view's bindings can pick up the new tour first.
        emit self->changed();
        self->chatWalkthrough_->show();
    });
}

// Shape and radius keep the step's defaults; the chips' mark sets its own afterwards.
CoachMarkStep ChatCoachMarksState::_walkthroughCard(CoachMarkTargetKey* targetKey, const QString& icon,
                                                                  const QString& title, const QString& text) {
    CoachMarkStep step;
    step.key = targetKey;
    step.icon = icon;
    step.title = title;
    step.text = text;
    return step;
}

// Mounted targets are checked once, at creation, so the tour has one to three steps and does not
// change if a button appears later.
CoachMarkTour* ChatCoachMarksState::_createChatWalkthrough() {
    QList<CoachMarkStep> steps;
    CoachMarkStep form;
    form.key = messageFormKey_;
    form.shape = CoachMarkStep::Shape::RoundedRect;
    form.radius = 12;
    form.content = QStringLiteral("intro");
    steps.append(form);
    // The microphone and the camera are there only while the field is empty.
    if (micButtonKey_->isMounted())
        steps.append(_walkthroughCard(micButtonKey_, QStringLiteral("mic"), ChatTourStrings::sayTitle(),
                                      ChatTourStrings::sayText()));
    if (cameraButtonKey_->isMounted())
        steps.append(_walkthroughCard(cameraButtonKey_, QStringLiteral("photo_camera"), ChatTourStrings::snapTitle(),
                                      ChatTourStrings::snapText()));

    QPointer<ChatCoachMarksState> self(this);
    CoachMarkTour::Options options;
    options.skipText = HomeStrings::walkthroughSkip();
    options.onSkip = [self] {
        if (self) self->_completeChatWalkthrough();
        return true;
    };
    // Only finishing asks for the focus; skipping just completes the tour.
    options.onFinish = [self] {
        if (!self || self->isDisposed_) return;
        emit self->messageFocusRequested();
        self->_completeChatWalkthrough();
    };
    return new CoachMarkTour(std::move(steps), std::move(options), this);
}

void ChatCoachMarksState::_completeChatWalkthrough() {
    if (chatWalkthrough_) {
        // This runs inside the tour's own callback, so deletion is left to the event loop. The
        // pointer is cleared at once, since the chips' check refuses to run while it is set.
        chatWalkthrough_->deleteLater();
        chatWalkthrough_ = nullptr;
        emit changed();
        // The chips' coach mark waited for the tour.
        _endChatWalkthroughCheck();
    }
    if (chatWalkthroughRecorded_) return;
    chatWalkthroughRecorded_ = true;
    // Set without waiting for the update below, so another chat page in the same run ends its
    // check at once.
    WalkthroughFlags::instance().walkthroughFinishedThisRun = true;
    QJsonObject values;
    values.insert(QStringLiteral("walkthrough_completed"), true);
    startTask(RepositoryRegistry::instance().profile().update(signedInUserId(), values), ChatPageTags::kTag);
}

void ChatCoachMarksState::finishOnDispose() {
    // With isDisposed set the tour's on-finish step records nothing.
    isDisposed_ = true;
    if (chatWalkthrough_) chatWalkthrough_->finish();
    if (askChipsTour_) askChipsTour_->finish();
}

// ---- The question chips

QCoro::Task<void> ChatCoachMarksState::_refreshAskChipsCount() {
    // Guards the two reads below, as the page may close during either one.
    QPointer<ChatCoachMarksState> self(this);
    const QString user = signedInUserId();
    std::optional<ProfileRow> profile;
    try {
        profile = co_await RepositoryRegistry::instance().profile().queryCurrent(user);
    } catch (const std::exception& e) {
        // The row stays hidden for this visit, without a word.
        logLine(ChatPageTags::kTag, QStringLiteral("ask chips skipped: ") + QString::fromUtf8(e.what()));
        co_return;
    }
    // Without a profile, or once the chips have been offered, the count is not read and the row
    // stays hidden.
    if (!self || !profile || profile->askChipsShown() == true) co_return;
    const QDateTime since = Clock::instance().now().addSecs(-kRecentSeconds);
    const int count = co_await RepositoryRegistry::instance().input().countCreatedSince(user, since);
    if (!self || isDisposed_) co_return;
    // Both values change before the one signal, so showAskChips is never read half updated. A
    // count of 3 keeps the row hidden; 4 shows it.
    askChipsEligible_ = true;
    askChipsRecentCount_ = count;
    emit changed();
}

void ChatCoachMarksState::askChipsRowBuilt() {
    // At the end of this frame; one check for the frames built before it runs.
    if (askChipsTourCheckQueued_) return;
    askChipsTourCheckQueued_ = true;
    QPointer<ChatCoachMarksState> self(this);
    QTimer::singleShot(0, this, [self] {
        if (!self) return;
        // Cleared before the check runs, so a request refused now, for instance during the tour,
        // can be queued again later.
        self->askChipsTourCheckQueued_ = false;
        self->_maybeShowAskChipsTour();
    });
}

void ChatCoachMarksState::_maybeShowAskChipsTour() {
    // While the tour may still come, the chips' coach mark waits for it, so the two
    // never stand over each other.
    if (askChipsTourStarted_ || chatWalkthrough_ || chatWalkthroughChecking_ || isDisposed_) return;
    // Returns before the started flag is set, so a later build of the row can try again.
    if (!askChipsKey_->isMounted()) return;
    // From here the offer counts as made: this flag stops repeats on this page, and the stored
    // field keeps the row hidden on later visits.
    askChipsTourStarted_ = true;
    QJsonObject shown;
    shown.insert(QStringLiteral("ask_chips_shown"), true);
    startTask(RepositoryRegistry::instance().profile().update(signedInUserId(), shown), ChatPageTags::kTag);

    QPointer<ChatCoachMarksState> self(this);
    QTimer::singleShot(kCoachMarkDelayMs, this, [self] {
        // Checked again because the page or the row may have gone during the 450 ms wait.
        if (!self || self->isDisposed_ || !self->askChipsKey_->isMounted()) return;
        CoachMarkStep step = _walkthroughCard(self->askChipsKey_, QStringLiteral("auto_awesome"),
                                              ChatTourStrings::askTitle(), ChatTourStrings::askText());
        step.shape = CoachMarkStep::Shape::RoundedRect;
        step.radius = 24;
        // No finish or skip callback is needed, as the offer was recorded before the wait.
        CoachMarkTour::Options options;
        options.skipText = ChatTourStrings::gotIt();
        self->askChipsTour_ = new CoachMarkTour({step}, std::move(options), self.data());
        emit self->changed();
        self->askChipsTour_->show();
    });
}
