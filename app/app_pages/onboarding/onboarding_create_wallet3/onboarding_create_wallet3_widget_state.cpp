/*
 * Builds the suggestion chips, keeps the user's selection in the app state and turns it into the
 * first wallet. Stored categories are the identity of a chip and localized ones are only its
 * title, so selection is compared on the stored form and translated when the wallet is built. Taps
 * change the app state first and then emit chipsChanged, on which QML reads the chips again.
 * Continue checks the count, then the connection, then creates the wallet; the choices are cleared
 * only after that has succeeded, so a failed attempt can be repeated with them.
 */
#include "app_pages/onboarding/onboarding_create_wallet3/onboarding_create_wallet3_widget_state.h"

#include <QJsonObject>
#include <QPointer>
#include <algorithm>

#include "app_state.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "component/category/category_suggestions/default_category_localization.h"
#include "component/category/category_suggestions/suggestion_chips.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/log.h"
#include "l10n/app_strings.h"
#include "l10n/wallet_creation_strings.h"
#include "repositories/category_repository.h"
#include "services/connectivity/connectivity_service.h"

using namespace Qt::StringLiterals;

namespace {

enum class Kind { Expense, Income };

QList<CategoryDataStruct> storedOf(Kind kind) {
    const FFAppState& app = FFAppState::instance();
    return kind == Kind::Expense ? app.defaultCategoryExpense() : app.defaultCategoryIncome();
}

QList<CategoryDataStruct> selectedOf(Kind kind) {
    const FFAppState& app = FFAppState::instance();
    return kind == Kind::Expense ? app.selectedCategoryExpense() : app.selectedCategoryIncome();
}

// The categories in the interface language, as the chips show them.
QList<CategoryDataStruct> shown(Kind kind, const QList<CategoryDataStruct>& categories) {
    const QString language = LocalizationsScope::instance().languageCode();
    return kind == Kind::Expense ? defaultCategoryExpenseLocalization(categories, language)
                                 : defaultCategoryIncomeLocalization(categories, language);
}

// One index serves both the stored list and the translated one, so the localization functions must
// keep length and order. Selection is tested on the stored category, not on its title, so a chip
// stays chosen when the language changes.
QVariantList chipsOf(Kind kind) {
    const QList<CategoryDataStruct> stored = storedOf(kind);
    const QList<CategoryDataStruct> titles = shown(kind, stored);
    const QList<CategoryDataStruct> selected = selectedOf(kind);
    QVariantList chips;
    for (qsizetype i = 0; i < stored.size(); ++i) chips.append(suggestionChip(i, titles[i], selected.contains(stored[i])));
    return chips;
}

// The index counts in the stored suggestions, as in chipsOf; one outside the list is ignored.
void toggle(Kind kind, int index) {
    const QList<CategoryDataStruct> stored = storedOf(kind);
    if (index < 0 || index >= stored.size()) return;
    FFAppState& app = FFAppState::instance();
    // Tapped again, a chip leaves the selection; tapped once more, it comes last.
    if (kind == Kind::Expense) {
        if (app.selectedCategoryExpense().contains(stored[index]))
            app.removeFromSelectedCategoryExpense(stored[index]);
        else
            app.addToSelectedCategoryExpense(stored[index]);
    } else {
        if (app.selectedCategoryIncome().contains(stored[index]))
            app.removeFromSelectedCategoryIncome(stored[index]);
        else
            app.addToSelectedCategoryIncome(stored[index]);
    }
}

// Uncategorised does not count towards the minimum: two ordinary categories plus Uncategorised
// give 2, which is below 3, so createWallet stops.
qsizetype chosenExpenseCount() {
    const QList<CategoryDataStruct> selected = selectedOf(Kind::Expense);
    return std::count_if(selected.cbegin(), selected.cend(),
                         [](const CategoryDataStruct& c) { return !CategoryRepository::isUncategorisedTitle(c.title()); });
}

}  // namespace

OnboardingCreateWallet3WidgetState::OnboardingCreateWallet3WidgetState(QObject* parent)
    : OnboardingPageState(OnboardingStep::createWallet3, parent) {
    // The chips' titles depend on the interface language, so a switch has to make QML fetch them
    // again.
    connect(&LocalizationsScope::instance(), &LocalizationsScope::languageCodeChanged, this,
            &OnboardingCreateWallet3WidgetState::chipsChanged);
}

QVariantList OnboardingCreateWallet3WidgetState::expenseChips() const { return chipsOf(Kind::Expense); }

QVariantList OnboardingCreateWallet3WidgetState::incomeChips() const { return chipsOf(Kind::Income); }

void OnboardingCreateWallet3WidgetState::toggleExpense(int index) {
    toggle(Kind::Expense, index);
    emit chipsChanged();
}

void OnboardingCreateWallet3WidgetState::toggleIncome(int index) {
    toggle(Kind::Income, index);
    emit chipsChanged();
}

void OnboardingCreateWallet3WidgetState::attachCreateSheet(QObject* createSheetState) {
    // The user made it to have it: the new chip comes chosen.
    addCreatedCategoriesToSuggestions(createSheetState, this, [this](const CategoryDataStruct& category) {
        FFAppState& app = FFAppState::instance();
        // A type other than "Expense" lands in the income selection.
        if (category.type() == QLatin1String("Expense"))
            app.addToSelectedCategoryExpense(category);
        else
            app.addToSelectedCategoryIncome(category);
        emit chipsChanged();
    });
}

// Taken from the answers handed on by the earlier steps; the fallback applies when none came under
// this key, not when an empty name did.
QString OnboardingCreateWallet3WidgetState::accountName() const {
    return received(u"accountName"_s).value_or(u"Main Account"_s);
}

// Gathers what the creation needs from the app state, the received answers and the signed-in user.
// The currency is read once, so the wallet's columns, the profile's base currency and the current
// wallet agree.
NewWallet OnboardingCreateWallet3WidgetState::newWallet() const {
    const CurrencyDataStruct currency = pickedWalletCurrency();
    NewWallet wallet;
    wallet.walletValues.insert(u"name"_s, accountName());
    wallet.walletValues.insert(u"initial_balance"_s, 0.0);
    wallet.walletValues.insert(u"currency_code"_s, currency.code());
    wallet.walletValues.insert(u"currency_symbol"_s, currency.symbol());
    // Created with the titles the chips show.
    wallet.expenseCategories = shown(Kind::Expense, selectedOf(Kind::Expense));
    wallet.incomeCategories = shown(Kind::Income, selectedOf(Kind::Income));
    wallet.uncategorisedTitle = AppStrings::uncategorised();
    wallet.userId = signedInUserId();
    wallet.profileValues.insert(u"initial_setup"_s, true);
    wallet.profileValues.insert(u"base_currency"_s, currency.code());
    wallet.current.name = accountName();
    wallet.current.currency = currency;
    return wallet;
}

void OnboardingCreateWallet3WidgetState::setBusy(bool busy) {
    busy_ = busy;
    emit busyChanged();
}

QCoro::QmlTask OnboardingCreateWallet3WidgetState::createTask() { return createWallet(); }

QCoro::Task<void> OnboardingCreateWallet3WidgetState::createWallet() {
    // A second tap while a creation is running ends here, so one page never runs two at once.
    if (busy_) co_return;
    if (chosenExpenseCount() < kMinimumExpenseCategories) {
        // Not reset when enough categories are chosen later, so the hint stays even though the
        // next Continue passes.
        tooFew_ = true;
        emit tooFewChanged();
        co_return;
    }
    // Offline nothing is sent: the offline text says why.
    if (!ensureOnline()) co_return;
    // Set only after the checks, so an early return never leaves the setting-up card open.
    setBusy(true);
    // The page can be destroyed while the creation is awaited; members may be touched after that
    // only if this pointer still holds.
    QPointer<OnboardingCreateWallet3WidgetState> self(this);
    try {
        co_await creation_.create(newWallet());
    } catch (const std::exception& e) {
        logLine(u"[onboarding]"_s, u"the first wallet was not completed: "_s + QString::fromUtf8(e.what()));
        if (!self) co_return;
        // Releasing the flag is what lets Continue run again. The choices are left alone here,
        // because newWallet reads them for the next attempt.
        setBusy(false);
        showAppSnackBar(WalletCreationStrings::creationFailed());
        co_return;
    }
    if (!self) co_return;
    // Must come after the creation, whose input is built from these choices. The busy flag stays
    // set on success, so the card remains while the next step opens.
    clearWalletCreationChoices();
    goOn({});
}
