/*
 * Collects the app's current choices for the quick-add context and joins them into one text.
 * saveContextSnapshot compares that text with the last one it saved to decide whether the context
 * must be built again.
 */
#include "services/widget_quick_add/quick_add_context_inputs.h"

#include <QStringList>

#include "app_state.h"
#include "auth/supabase_auth/signed_in_user.h"

QuickAddContextInputs QuickAddContextInputs::current() {
    const FFAppState& app = FFAppState::instance();
    QuickAddContextInputs inputs;
    inputs.userId = signedInUserId();
    inputs.walletId = app.currentWalletId();
    inputs.walletName = app.currentWallet().name();
    const CurrencyDataStruct currency = app.currentWallet().currency();
    // An empty code or symbol leaves the USD and "$" defaults of the struct in place.
    if (!currency.code().isEmpty()) inputs.currencyCode = currency.code();
    if (!currency.symbol().isEmpty()) inputs.currencySymbol = currency.symbol();
    inputs.responseTone = app.dovraResponseTone();
    inputs.mood = app.dovraPersonality();
    inputs.simpleMode = app.preference().simpleTransactionMode();
    inputs.dotSeparator = app.amountFormat().dotSeparator();
    inputs.currencyAfter = app.amountFormat().currencyAfter();
    return inputs;
}

// A field added to the struct must be added here too, or a change to it alone will not refresh the
// saved context.
QString QuickAddContextInputs::signature() const {
    auto flag = [](bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); };
    return QStringList{userId, QString::number(walletId), currencyCode, responseTone, mood, flag(simpleMode), walletName,
                       currencySymbol, flag(dotSeparator), flag(currencyAfter)}
        .join(u'|');
}
