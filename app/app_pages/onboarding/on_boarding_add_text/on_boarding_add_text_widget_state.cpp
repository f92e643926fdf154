/*
 * Drives the step through its phases. runSend() takes the text from Idle through Sending to
 * Replied by parsing it, saving the rows and then letting showCard() read them back; fail()
 * returns to Idle, and so does retry(), which also removes the rows. The saved ids in writtenIds_
 * link the save to the card. The page can be destroyed while a call is awaited, so the coroutines
 * hold a QPointer to it and check it before touching members again.
 */
#include "app_pages/onboarding/on_boarding_add_text/on_boarding_add_text_widget_state.h"

#include <QPointer>

#include "app_pages/onboarding/on_boarding_add_text/first_entry_budget_sentence.h"
#include "app_pages/onboarding/on_boarding_add_text/first_entry_example.h"
#include "component/chat/chat_budget_chips/chat_budget_chips.h"
#include "app_state.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "component/onboarding/onboarding_demo_entries/onboarding_demo_entries.h"
#include "component/onboarding/onboarding_entry_rows/onboarding_entry_rows.h"
#include "component/onboarding/onboarding_recorded_entry/onboarding_recorded_entry.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/util/async.h"
#include "kivo/util/log.h"
#include "kivo/widgets/haptic_feedback.h"
#include "l10n/app_strings.h"
#include "l10n/onboarding_entry_strings.h"
#include "repositories/input_repository.h"
#include "repositories/repository_registry.h"
#include "services/transaction_action/chat_parse_call.h"

namespace {

const QString kTag = QStringLiteral("[FirstEntry]");

FFLocalizations in(const QString& languageCode) { return FFLocalizations(FFLocalizations::createLocale(languageCode)); }

// What the card shows of one saved row: the row and what it did to its budget.
QVariantMap cardRowOf(const InputViewRow& row, const std::optional<BudgetMultiCatInputStruct>& budget) {
    // The "budget" key is left out altogether when there is no budget record.
    QVariantMap shown = OnboardingRecordedEntry::cardRow(row);
    if (budget) {
        const AmountFormatStruct format = FFAppState::instance().amountFormat();
        const QString symbol = row.walletCurrencySymbol().value_or(QString());
        shown.insert("budget", FirstEntryBudgetSentence::of(*budget, symbol, format, FFLocalizations::of()).toVariant());
    }
    return shown;
}

// An empty text counts as missing, so the fallback covers both cases.
QString textOr(const std::optional<QString>& text, const QString& fallback) {
    return text && !text->isEmpty() ? *text : fallback;
}

}  // namespace

// The context has this page as its parent, so Qt deletes it with the page and the raw pointer
// needs no delete.
OnBoardingAddTextWidgetState::OnBoardingAddTextWidgetState(QObject* parent)
    : OnboardingPageState(OnboardingStep::addText, parent), context_(new OnboardingParseContext(kTag, this)) {}

void OnBoardingAddTextWidgetState::setText(const QString& text) {
    const QString limited = text.left(kMaxLength);
    // The same text still goes through when a validation error is showing, since that error has to
    // be cleared.
    if (limited == text_ && validationError_.isEmpty()) return;
    text_ = limited;
    validationError_.clear();
    emit textChanged();
}

QVariantMap OnBoardingAddTextWidgetState::texts(const QString& languageCode) const {
    const FFLocalizations l = in(languageCode);
    // The hint and the prompt share this one entry, so the field and the suggestion cannot name
    // different examples.
    const QString entry = FirstEntryExample::entry(OnboardingParseContext::currencyCode(), l);
    return {{"title", l.getText(QStringLiteral("lki5j9oc"))},
            {"hint", entry},
            {"prompt", OnboardingEntryStrings::tryPrompt(entry, l)},
            {"retry", l.getText(QStringLiteral("50psji18"))},
            {"exampleNote", OnboardingEntryStrings::exampleNote(l)},
            {"continue", l.getText(QStringLiteral("5vvwardf"))}};
}

void OnBoardingAddTextWidgetState::start() { context_->load(); }

QCoro::QmlTask OnBoardingAddTextWidgetState::send() { return runSend(); }

QCoro::Task<void> OnBoardingAddTextWidgetState::runSend() {
    // A second tap or Enter while sending or after the reply does nothing. There is no await
    // between this check and setPhase(), so two sends cannot both pass.
    if (phase_ != Phase::Idle) co_return;
    if (text_.isEmpty()) {
        validationError_ = FFLocalizations::of().getText(QStringLiteral("uik1zv0z"));
        // validationError has no signal of its own; it is announced through textChanged.
        emit textChanged();
        co_return;
    }
    setPhase(Phase::Sending);
    QPointer<OnBoardingAddTextWidgetState> self(this);
    ChatParseInputs inputs = context_->inputs();
    inputs.content = text_;
    const ChatParse parse = co_await callChatParser(inputs, kParseLimitMs);
    if (!self) co_return;
    // Success needs both a good response and a reply that could be read; either one missing ends
    // the send.
    if (!parse.response.succeeded() || !parse.reply) {
        co_await fail(parse.response.statusCode);
        co_return;
    }
    // The current sender supplies the other fields; the typed text and the demonstration mark
    // belong to this step and are set here.
    OnboardingEntryRows::Sender sender = OnboardingEntryRows::Sender::current();
    sender.typedText = text_;
    sender.demonstration = true;
    const std::optional<QList<qint64>> written =
        co_await OnboardingEntryRows::save(*parse.reply, sender, context_->categories(), kTag);
    if (!self) co_return;
    if (!written) {
        // A failed save has no HTTP status of its own, so 500 is passed for the message.
        co_await fail(500);
        co_return;
    }
    // showCard() reads these ids, so they are stored before it runs.
    writtenIds_ = *written;
    HapticFeedback::instance().impact(HapticFeedback::Impact::Light);
    // Set before setPhase(), because replyMessage is announced by phaseChanged; the other way
    // round the page would read the old message.
    replyMessage_ = textOr(parse.reply->message(), AppStrings::message());
    text_.clear();
    emit textChanged();
    // The answer is shown before the card is read, so a slow or failed read does not hold it back.
    setPhase(Phase::Replied);
    co_await showCard();
}

QCoro::Task<void> OnBoardingAddTextWidgetState::showCard() {
    QPointer<OnBoardingAddTextWidgetState> self(this);
    // Loading is set and the old rows are dropped in one signal, so the page does not show a
    // former card as the new one.
    cardLoading_ = true;
    cardRows_.clear();
    emit cardChanged();
    // A copy, because retry() may clear writtenIds_ while this coroutine is suspended.
    const QList<qint64> ids = writtenIds_;
    QList<InputViewRow> rows;
    ChatBudgetChips budgets;
    // A failure here does not undo the send. If reading the rows throws, the card ends up empty;
    // if only the budget refresh throws, the rows already read are still shown.
    try {
        rows = co_await OnboardingRecordedEntry::readBack(ids);
        if (!self) co_return;
        co_await budgets.refresh(FFAppState::instance().currentWalletId(), signedInUserId());
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("card not read: ") + QString::fromUtf8(e.what()));
    }
    // Reached both after the budget refresh and after an exception, and the page may be gone in
    // either case.
    if (!self) co_return;
    QVariantList shown;
    for (const InputViewRow& row : rows) {
        // Without a category there is no budget to speak of.
        const std::optional<qint64> category = row.categoryId();
        shown.append(cardRowOf(row, category ? budgets.recordOf(*category) : std::nullopt));
    }
    cardRows_ = shown;
    // Cleared on the failure path too, so the card cannot stay in its loading state.
    cardLoading_ = false;
    emit cardChanged();
}

QCoro::Task<void> OnBoardingAddTextWidgetState::fail(int status) {
    // Idle comes first, so the user can edit and send again while the failure message is awaited.
    // text_ is left alone, and no member is used after the await.
    setPhase(Phase::Idle);
    co_await showOnboardingParseFailure(status);
}

QCoro::QmlTask OnBoardingAddTextWidgetState::retry() {
    // The pointer is a parameter and not a capture: parameters are copied into the coroutine's
    // frame, whereas captures would go with the temporary lambda at the first suspension.
    return [](QPointer<OnBoardingAddTextWidgetState> self) -> QCoro::Task<void> {
        if (!self || self->phase_ != Phase::Replied) co_return;
        self->writtenIds_.clear();
        self->cardRows_.clear();
        emit self->cardChanged();
        // The page is back in Idle before the removal is awaited, and self is not used after that
        // await.
        self->setPhase(Phase::Idle);
        // A failed removal is only logged; the page stays in Idle.
        try {
            co_await OnboardingDemoEntries::remove(FFAppState::instance().currentWalletId(), signedInUserId());
        } catch (const std::exception& e) {
            logLine(kTag, QStringLiteral("demonstration entries not removed: ") + QString::fromUtf8(e.what()));
        }
    }(this);
}

// goOn() is not reached before a reply is shown, as && stops at the phase check.
bool OnBoardingAddTextWidgetState::submit() { return phase_ == Phase::Replied && goOn({}); }

void OnBoardingAddTextWidgetState::setPhase(Phase phase) {
    if (phase_ == phase) return;
    phase_ = phase;
    emit phaseChanged();
}
