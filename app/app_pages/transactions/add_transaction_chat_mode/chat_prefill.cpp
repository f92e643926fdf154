// The chat page's automatic send of a prefilled message.
#include <QElapsedTimer>
#include <QPointer>

#include "app_pages/transactions/add_transaction_chat_mode/add_transaction_chat_mode_widget_state.h"
#include "kivo/util/async.h"

QCoro::Task<void> AddTransactionChatModeWidgetState::_maybeAutoSubmitPrefill() {
    const QString text = prefill_.trimmed();
    if (text.isEmpty() || prefillAutoSubmitStarted_) co_return;
    // Set before the first wait, so a second call made while this one is still waiting returns at
    // once.
    prefillAutoSubmitStarted_ = true;
    QPointer<AddTransactionChatModeWidgetState> self = this;
    QElapsedTimer waited;
    waited.start();
    // Waits for both the initial load and a profile row, but no longer than the limit.
    while (self && !(initialLoadDone_ && !loads_->profileRows.isEmpty()) && waited.elapsed() < timings.prefillDataWaitMs)
        co_await delayMs(timings.prefillDataStepMs);
    if (!self) co_return;
    setMessageText(text);
    // The text is already in the field here, so a late load leaves it for the user to send.
    if (!initialLoadDone_ || loads_->profileRows.isEmpty() || !autoSubmitPrefill_) co_return;
    waited.restart();
    while (self && !sendActionBound_ && waited.elapsed() < timings.prefillButtonWaitMs)
        co_await delayMs(timings.prefillButtonStepMs);
    if (!self || !sendActionBound_ || isSending()) co_return;
    // _textInputSource() reads this flag during the send, so it is cleared on failure too;
    // otherwise later typed messages would count as prefilled.
    sendingPrefill_ = true;
    try {
        co_await sendTypedMessage();
    } catch (...) {
        if (self) sendingPrefill_ = false;
        throw;
    }
    if (self) sendingPrefill_ = false;
}
