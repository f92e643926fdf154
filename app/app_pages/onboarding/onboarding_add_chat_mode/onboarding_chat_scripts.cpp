// The assistant's scripted messages after a logged entry and after a skip link, and
// where each leaves the tutorial. Each message is first an empty row (the typing
// bubble), filled in after a pause.
#include <QPointer>
#include <QScopeGuard>
#include <algorithm>

#include "app_pages/onboarding/onboarding_add_chat_mode/onboarding_add_chat_mode_widget_state.h"
#include "app_state.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "backend/supabase/database/supa_serialize.h"
#include "kivo/util/async.h"
#include "kivo/util/clock.h"
#include "kivo/util/log.h"
#include "l10n/onboarding_chat_strings.h"
#include "platform/analytics/log_firebase_event.h"
#include "repositories/profile_repository.h"
#include "repositories/repository_registry.h"

namespace {

// The sterner personality's wording of two messages.
constexpr int kSternPersonalityId = 5;

}  // namespace

// Started by handleParseReply once an add has been carried out for a typed message. The step picks
// the lead pause, the two messages and the event. Any step other than 0 or 1 returns at once, with
// no message and no move.
QCoro::Task<void> OnboardingAddChatModeWidgetState::playTextStepScript() {
    QPointer<OnboardingAddChatModeWidgetState> self = this;
    const bool stern = FFAppState::instance().dovraMoodId() == kSternPersonalityId;
    // Read once, before the first suspension, so the pause and the messages belong to the same
    // step whatever happens to position_ during the awaits.
    const int step = position_.step;
    if (step != 0 && step != 1) co_return;
    co_await delayMs(step == 0 ? timings.scriptLeadMs : timings.secondStepLeadMs);
    // The page can be destroyed while the coroutine is suspended. self is then null, and no member
    // may be touched, so the check follows each co_await that precedes member use.
    if (!self) co_return;
    if (step == 0) {
        co_await scriptedMessage(OnboardingChatStrings::firstEntryDone(stern));
        if (self) co_await scriptedMessage(OnboardingChatStrings::tryMultiple());
        // The streak is written before the event and the move, so an exception from it goes up to
        // sendTypedMessage and the tutorial stays at step 0.
        if (self) co_await recordFirstEntryStreak();
        if (!self) co_return;
        logFirebaseEvent(QStringLiteral("onboarding_chat_text_complete_1"));
    } else {
        co_await scriptedMessage(OnboardingChatStrings::multipleDone(stern));
        if (self) co_await scriptedMessage(OnboardingChatStrings::tryVoice());
        if (!self) co_return;
        logFirebaseEvent(QStringLiteral("onboarding_chat_text_complete_2"));
    }
    moveTo(OnboardingTutorial::afterReply(position_, InputKind::Text, true, QStringLiteral("add_transaction")));
}

// Uses only locals and the repository after its awaits, never a member, so it needs no self check
// of its own.
QCoro::Task<void> OnboardingAddChatModeWidgetState::recordFirstEntryStreak() {
    const QString userId = signedInUserId();
    ProfileRepository& profiles = RepositoryRegistry::instance().profile();
    const std::optional<ProfileRow> profile = co_await profiles.queryCurrentAllColumns(userId);
    // A streak already under way is kept: the first entry never lowers it.
    const QJsonObject stored = profile ? profile->data() : QJsonObject();
    QJsonObject values;
    // A missing profile or field reads as 0 and becomes 1, while a stored 4 stays 4. The same
    // holds for the highest streak.
    values.insert(QStringLiteral("streak_count"), std::max<qint64>(1, stored.value(QStringLiteral("streak_count")).toInteger()));
    values.insert(QStringLiteral("highest_streak"), std::max<qint64>(1, stored.value(QStringLiteral("highest_streak")).toInteger()));
    values.insert(QStringLiteral("last_log_time"), supaSerialize<QDateTime>(Clock::instance().nowUtc()));
    co_await profiles.update(userId, values);
}

QCoro::Task<void> OnboardingAddChatModeWidgetState::playVoiceCompletionScript() {
    QPointer<OnboardingAddChatModeWidgetState> self = this;
    co_await delayMs(timings.scriptLeadMs);
    if (!self) co_return;
    co_await scriptedMessage(OnboardingChatStrings::tryReceipt());
    if (!self) co_return;
    logFirebaseEvent(QStringLiteral("onboarding_chat_voice_complete"));
    moveTo(OnboardingTutorial::afterReply(position_, InputKind::Voice, true, QStringLiteral("add_transaction")));
}

QCoro::Task<void> OnboardingAddChatModeWidgetState::playPictureCompletionScript() {
    QPointer<OnboardingAddChatModeWidgetState> self = this;
    // A picture send shows the analysing state until now. It gives way to typing before the pause,
    // so the scripted message appears as an ordinary answer. endSend later clears both.
    setAnalysing(false);
    setTyping(true);
    co_await delayMs(timings.scriptLeadMs);
    if (!self) co_return;
    co_await scriptedMessage(OnboardingChatStrings::keepGoing());
    if (!self) co_return;
    logFirebaseEvent(QStringLiteral("onboarding_chat_image_complete"));
    moveTo(OnboardingTutorial::afterReply(position_, InputKind::Picture, true, QStringLiteral("add_transaction")));
}

QCoro::QmlTask OnboardingAddChatModeWidgetState::skipVoiceInput() { return skip(InputKind::Voice); }
QCoro::QmlTask OnboardingAddChatModeWidgetState::skipImageInput() { return skip(InputKind::Picture); }

// Writes the user's skip text as a chat row, plays two scripted messages, then moves the tutorial
// on. No parse request is made.
QCoro::Task<void> OnboardingAddChatModeWidgetState::skip(InputKind kind) {
    const bool voice = kind == InputKind::Voice;
    // Only the offered input's link skips, once.
    if (skipping_ || position_.inputMode != (voice ? u"voice" : u"image")) co_return;
    QPointer<OnboardingAddChatModeWidgetState> self = this;
    // Set before the first co_await, so a second tap during the writes or pauses returns at the
    // check above. It is cleared after the try block, hence also after an exception.
    skipping_ = true;
    try {
        const QPointer<ChatExchange> exchange = newExchange();
        // Runs on every exit, exceptions included. The lambda holds its own QPointer because the
        // exchange may already have gone with the page.
        const auto end = qScopeGuard([exchange] {
            if (exchange) exchange->deleteLater();
        });
        co_await insertChatRow(*exchange, QStringLiteral("user"),
                               voice ? OnboardingChatStrings::skipVoice() : OnboardingChatStrings::skipImage());
        if (!self) co_return;
        setTyping(true);
        co_await scriptedMessage(voice ? OnboardingChatStrings::voiceLater() : OnboardingChatStrings::imageLater());
        if (self) co_await scriptedMessage(voice ? OnboardingChatStrings::tryReceipt() : OnboardingChatStrings::keepGoing());
        if (!self) co_return;
        logFirebaseEvent(voice ? QStringLiteral("onboarding_chat_voice_skip") : QStringLiteral("onboarding_chat_image_skip"));
        // Reached only when the messages did not throw. After a failure the input mode is
        // unchanged and its link can be used again.
        moveTo(OnboardingTutorial::afterSkip(position_));
    } catch (const std::exception& e) {
        logLine(QStringLiteral("[OnboardingChat]"), QStringLiteral("skip ended: ") + QString::fromUtf8(e.what()));
    }
    if (!self) co_return;
    skipping_ = false;
    setTyping(false);
}
