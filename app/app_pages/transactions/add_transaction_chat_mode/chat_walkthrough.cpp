// The chat page's first-entry tour: the message field, the microphone and the camera,
// shown once per user (walkthrough_completed on the profile) or whenever the home
// page's coach mark opened the page.
#include <QJsonObject>
#include <QPointer>
#include <QTimer>

#include "app_pages/transactions/add_transaction_chat_mode/add_transaction_chat_mode_widget_state.h"
#include "app_pages/transactions/add_transaction_chat_mode/chat_page_tags.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "kivo/nav/app_router.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/async.h"
#include "l10n/chat_tour_strings.h"
#include "l10n/home_strings.h"
#include "repositories/profile_repository.h"
#include "repositories/repository_registry.h"
#include "walkthroughs/walkthrough_flags.h"

namespace {

constexpr int kFirstAttemptDelayMs = 650;
constexpr int kLaterAttemptDelayMs = 150;
constexpr int kMaxAttempts = 61;  // 0 to 60: the last about 9.65 s after the start

}  // namespace

void AddTransactionChatModeWidgetState::setRoutePage(RoutePageEntry* page) {
    if (routePage_ == page) return;
    routePage_ = page;
    emit coachMarksChanged();
}

// Tells whether the user can see the page. When the route entry or the router is unknown, the page
// counts as visible, so a missing entry does not hold the tour back.
bool AddTransactionChatModeWidgetState::_isCurrentRoute() const {
    // A dialog over the page hides it as much as another page does.
    if (AppPresenter::instance().currentDialog()) return false;
    if (!routePage_) return true;
    AppRouter* router = appNavigatorKey().currentRouter();
    return !router || router->top() == routePage_.data();
}

// Starts the check once in the life of this state. The checking flag stays set while attempts run
// and while the tour is shown, and the chips' coach mark waits for it.
void AddTransactionChatModeWidgetState::_maybeShowChatWalkthrough() {
    if (chatWalkthroughStarted_) return;
    chatWalkthroughStarted_ = true;
    chatWalkthroughChecking_ = true;
    _tryShowChatWalkthrough(0);
}

// Ends the wait and lets the chips' row take its turn if it is shown. The flag makes a second call
// do nothing.
void AddTransactionChatModeWidgetState::_endChatWalkthroughCheck() {
    if (!chatWalkthroughChecking_) return;
    chatWalkthroughChecking_ = false;
    if (showAskChips()) askChipsRowBuilt();
}

// Makes one attempt after a delay and books the next if the page is not ready. Attempt 0 runs
// after 650 ms, attempt 1 at about 800 ms. When the attempts run out the check ends without a
// tour, which frees the chips' coach mark.
void AddTransactionChatModeWidgetState::_tryShowChatWalkthrough(int attempt) {
    if (attempt >= kMaxAttempts) {
        _endChatWalkthroughCheck();
        return;
    }
    QPointer<AddTransactionChatModeWidgetState> self(this);
    QTimer::singleShot(attempt == 0 ? kFirstAttemptDelayMs : kLaterAttemptDelayMs, this, [self, attempt] {
        if (!self || self->isDisposed_ || self->chatWalkthrough_) return;
        WalkthroughFlags& flags = WalkthroughFlags::instance();
        // A tour asked for from the home page skips the questions about earlier completion.
        if (!flags.walkthroughOpenedChat) {
            // The profile rows may have been loaded before the tour was finished, so the flag of
            // this run is asked first.
            if (flags.walkthroughFinishedThisRun) {
                self->_endChatWalkthroughCheck();
                return;
            }
            // With no profile row yet it is unknown whether the tour was seen, so the attempt is
            // repeated.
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
        // The request is used up only when the tour really starts. Cleared earlier, it would be
        // lost to the next attempt, which would then ask the profile.
        flags.walkthroughOpenedChat = false;
        self->chatWalkthrough_ = self->_createChatWalkthrough();
        emit self->coachMarksChanged();
        self->chatWalkthrough_->show();
    });
}

CoachMarkStep AddTransactionChatModeWidgetState::_walkthroughCard(CoachMarkTargetKey* targetKey, const QString& icon,
                                                                  const QString& title, const QString& text) {
    CoachMarkStep step;
    step.key = targetKey;
    step.icon = icon;
    step.title = title;
    step.text = text;
    return step;
}

// Builds the steps from the controls mounted at this moment, so the tour has one to three cards.
// Skipping records the tour as completed; finishing also asks for the message focus first.
CoachMarkTour* AddTransactionChatModeWidgetState::_createChatWalkthrough() {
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

    QPointer<AddTransactionChatModeWidgetState> self(this);
    CoachMarkTour::Options options;
    options.skipText = HomeStrings::walkthroughSkip();
    options.onSkip = [self] {
        if (self) self->_completeChatWalkthrough();
        return true;
    };
    options.onFinish = [self] {
        // finish() is also called while the page is being disposed, and then neither focus nor a
        // profile write is wanted.
        if (!self || self->isDisposed_) return;
        emit self->messageFocusRequested();
        self->_completeChatWalkthrough();
    };
    return new CoachMarkTour(std::move(steps), std::move(options), this);
}

// Runs when the tour is skipped or finished. Its two halves have their own guards: the tour object
// is released if there is one, and the completion is recorded once.
void AddTransactionChatModeWidgetState::_completeChatWalkthrough() {
    if (chatWalkthrough_) {
        // This is called from the tour's own callbacks, so deleting it at once would destroy an
        // object that is still running.
        chatWalkthrough_->deleteLater();
        chatWalkthrough_ = nullptr;
        emit coachMarksChanged();
        // The chips' coach mark waited for the tour.
        _endChatWalkthroughCheck();
    }
    if (chatWalkthroughRecorded_) return;
    chatWalkthroughRecorded_ = true;
    // Set before the write is started, so the tour does not open by itself again in this run even
    // if the write fails.
    WalkthroughFlags::instance().walkthroughFinishedThisRun = true;
    QJsonObject values;
    values.insert(QStringLiteral("walkthrough_completed"), true);
    startTask(RepositoryRegistry::instance().profile().updateOnlineMirrored(signedInUserId(), values), ChatPageTags::kTag);
}

// Needs isDisposed_ to be set beforehand. Otherwise finish() would ask a closing page for focus
// and start a profile write.
void AddTransactionChatModeWidgetState::_finishCoachMarksOnDispose() {
    // isDisposed is set: the tour's on-finish step records nothing.
    if (chatWalkthrough_) chatWalkthrough_->finish();
    if (askChipsTour_) askChipsTour_->finish();
}
