// What the chat screen's own controls do: the header's wallet chip and preferences
// button, the recurring shortcut, the memory link, the message field's edits and the
// question chips that fill it, the rows of deleted messages, and the texts the screen shows.
#include <QPointer>

#include "app_pages/transactions/add_transaction_chat_mode/add_transaction_chat_mode_widget_state.h"
#include "app_pages/transactions/add_transaction_chat_mode/chat_page_tags.h"
#include "app_state.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "component/category/categorisation_rules/categorisation_rule_sheet_presenter.h"
#include "kivo/custom_functions/keyed_debounce.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/nav/transition_info.h"
#include "kivo/util/async.h"
#include "l10n/app_strings.h"
#include "l10n/chat_page_strings.h"
#include "l10n/home_strings.h"
#include "services/connectivity/connectivity_service.h"

using ChatPageTags::kTag;

namespace {

// How long, in milliseconds, typing must rest before the page takes the text.
constexpr int kTextQuietMs = 100;

// Does nothing when there is no current router, so callers need no check of their own.
void pushFromBottom(const QString& route, const AppRouter::Query& query = {}) {
    AppRouter* router = appNavigatorKey().currentRouter();
    if (!router) return;
    const QVariantMap extra{
        {kTransitionInfoKey, QVariant::fromValue(TransitionInfo::custom(TransitionInfo::Type::BottomToTop, 300))}};
    router->pushNamed(route, query, extra);
}

}  // namespace

// Each map holds the row's raw columns under their column names, in the order of the loaded
// wallets.
QVariantList AddTransactionChatModeWidgetState::walletRowMaps() const {
    QVariantList maps;
    for (const WalletWithMembersRow& row : loads_->walletRows) maps.append(row.data().toVariantMap());
    return maps;
}

void AddTransactionChatModeWidgetState::walletSelectionChanged() {
    // The picker only assigns the chosen wallet; telling the app state's listeners
    // redraws the chip and reloads the wallet's chat and lists.
    FFAppState::instance().update();
    emit walletsChanged();
    // Runs in the background after the app state and the page's listeners have been told, so the
    // chip does not wait for it.
    startTask(refreshBudgetStatus(), kTag);
}

void AddTransactionChatModeWidgetState::openPreferences() { pushFromBottom(QStringLiteral("AddingPreference")); }

void AddTransactionChatModeWidgetState::openRecurringShortcut() {
    pushFromBottom(QStringLiteral("RecurringTransaction"), {{QStringLiteral("addNew"), QStringLiteral("false")}});
}

void AddTransactionChatModeWidgetState::openMoveFund() {
    // Stops here when the network check fails, before any sheet is opened.
    if (!requireNetwork()) return;
    startTask(steering_->runMoveFundSheet(QString()), kTag);
}

void AddTransactionChatModeWidgetState::openMemory() {
    if (!requireNetwork()) return;
    QPointer<AddTransactionChatModeWidgetState> self = this;
    // The page pointer is a parameter and not a capture: parameters are copied into the coroutine,
    // while captures stay in the lambda object, which is destroyed when openMemory() returns and
    // the sheet may still be open.
    auto run = [](QPointer<AddTransactionChatModeWidgetState> self) -> QCoro::Task<void> {
        co_await showCategorisationRuleSheet();
        // A failed read keeps the rules as they were.
        if (self) co_await self->loads_->loadRules(signedInUserId());
    };
    startTask(run(self), kTag);
}

// Keystrokes share one debounce key, so only the text after a pause reaches the page. With "h",
// "he" and "hey" typed 40 ms apart, setMessageText() runs once, with "hey", 100 ms after the last.
void AddTransactionChatModeWidgetState::typeMessage(const QString& text) {
    QPointer<AddTransactionChatModeWidgetState> self = this;
    KeyedDebouncer::instance().debounce(QStringLiteral("textController"), kTextQuietMs, this, [self, text] {
        if (self) self->setMessageText(text);
    });
}

// For text that must count at once. The waiting debounce is cancelled first; otherwise an older
// typed text could arrive up to 100 ms later and overwrite this one.
void AddTransactionChatModeWidgetState::takeMessage(const QString& text) {
    KeyedDebouncer::instance().cancel(QStringLiteral("textController"));
    setMessageText(text);
}

// Fills the field and asks for the focus but sends nothing, so the user can still edit the
// question.
void AddTransactionChatModeWidgetState::_fillAskChip(const QString& question, const QString&) {
    setMessageText(question);
    emit messageFocusRequested();
}

bool AddTransactionChatModeWidgetState::hasNetworkInterface() const { return connectivityService->hasNetworkInterface(); }

// Looks the text up in the language passed in, not in the app's current one. A name that is not
// listed gives an empty string, so a new text on the screen needs its own branch here.
QString AddTransactionChatModeWidgetState::pageText(const QString& name, const QString& languageCode) const {
    const FFLocalizations l(FFLocalizations::createLocale(languageCode));
    if (name == u"category") return AppStrings::category(l);
    if (name == u"offlineHistoryTitle") return ChatPageStrings::offlineHistoryTitle(l);
    if (name == u"offlineHistoryBody") return ChatPageStrings::offlineHistoryBody(l);
    if (name == u"memoryLink") return ChatPageStrings::memoryLink(l);
    if (name == u"retry") return HomeStrings::retry(l);
    if (name == u"discard") return ChatPageStrings::discard(l);
    return QString();
}

// The language is an argument here too, as in pageText().
QString AddTransactionChatModeWidgetState::selectedWord(int count, const QString& languageCode) const {
    return ChatPageStrings::selected(count, FFLocalizations(FFLocalizations::createLocale(languageCode)));
}

// The ids must leave both the fetched rows and the local overlay, because a row left in the
// overlay could still be shown. The shown list is rebuilt once, after all of them are gone.
void AddTransactionChatModeWidgetState::removeMessagesFromChat(const QSet<qint64>& ids) {
    historyFetch_->removeMessages(ids);
    for (qint64 id : ids) localChatRows_.remove(id);
    rebuildChatRows();
}
