// The question chips above the message field: offered once, to a user who logged at
// least four entries in the last seven days, with a one-step coach mark that records
// ask_chips_shown as it starts.
#include <QJsonObject>
#include <QPointer>
#include <QTimer>

#include "app_pages/transactions/add_transaction_chat_mode/add_transaction_chat_mode_widget_state.h"
#include "app_pages/transactions/add_transaction_chat_mode/chat_page_tags.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "kivo/util/async.h"
#include "kivo/util/clock.h"
#include "kivo/util/log.h"
#include "l10n/chat_tour_strings.h"
#include "repositories/input_repository.h"
#include "repositories/profile_repository.h"
#include "repositories/repository_registry.h"

namespace {

constexpr qint64 kRecentSeconds = 7 * 24 * 3600;
constexpr int kCoachMarkDelayMs = 450;

}  // namespace

QCoro::Task<void> AddTransactionChatModeWidgetState::_refreshAskChipsCount() {
    QPointer<AddTransactionChatModeWidgetState> self(this);
    const QString user = signedInUserId();
    std::optional<ProfileRow> profile;
    try {
        profile = co_await RepositoryRegistry::instance().profile().queryCurrent(user);
    } catch (const std::exception& e) {
        // The row stays hidden for this visit, without a word.
        logLine(ChatPageTags::kTag, QStringLiteral("ask chips skipped: ") + QString::fromUtf8(e.what()));
        co_return;
    }
    if (!self || !profile || profile->askChipsShown() == true) co_return;
    const QDateTime since = Clock::instance().now().addSecs(-kRecentSeconds);
    const int count = co_await RepositoryRegistry::instance().input().countCreatedSince(user, since);
    if (!self || isDisposed_) co_return;
    askChipsEligible_ = true;
    askChipsRecentCount_ = count;
    emit coachMarksChanged();
}

void AddTransactionChatModeWidgetState::_fillAskChip(const QString& question, const QString&) {
    setMessageText(question);
    emit messageFocusRequested();
}

void AddTransactionChatModeWidgetState::askChipsRowBuilt() {
    // At the end of this frame; one check for the frames built before it runs.
    if (askChipsTourCheckQueued_) return;
    askChipsTourCheckQueued_ = true;
    QPointer<AddTransactionChatModeWidgetState> self(this);
    QTimer::singleShot(0, this, [self] {
        if (!self) return;
        self->askChipsTourCheckQueued_ = false;
        self->_maybeShowAskChipsTour();
    });
}

void AddTransactionChatModeWidgetState::_maybeShowAskChipsTour() {
    // While the tour may still come, the chips' coach mark waits for it, so the two
    // never stand over each other.
    if (askChipsTourStarted_ || chatWalkthrough_ || chatWalkthroughChecking_ || isDisposed_) return;
    if (!askChipsKey_->isMounted()) return;
    askChipsTourStarted_ = true;
    QJsonObject shown;
    shown.insert(QStringLiteral("ask_chips_shown"), true);
    startTask(RepositoryRegistry::instance().profile().updateOnlineMirrored(signedInUserId(), shown), ChatPageTags::kTag);

    QPointer<AddTransactionChatModeWidgetState> self(this);
    QTimer::singleShot(kCoachMarkDelayMs, this, [self] {
        if (!self || self->isDisposed_ || !self->askChipsKey_->isMounted()) return;
        CoachMarkStep step = _walkthroughCard(self->askChipsKey_, QStringLiteral("auto_awesome"),
                                              ChatTourStrings::askTitle(), ChatTourStrings::askText());
        step.shape = CoachMarkStep::Shape::RoundedRect;
        step.radius = 24;
        CoachMarkTour::Options options;
        options.skipText = ChatTourStrings::gotIt();
        self->askChipsTour_ = new CoachMarkTour({step}, std::move(options), self.data());
        emit self->coachMarksChanged();
        self->askChipsTour_->show();
    });
}
