/*
 * Builds the suggestion chips from lists held in FFAppState, changes the selection kept there, and
 * turns that selection plus the route's parameters into one wallet creation. The page caches none
 * of these lists, so a change to them has to be followed by chipsChanged for the screen to catch
 * up. load has to run before the user picks anything, since it replaces the selection.
 * createWallet then takes a copy of the selection, awaits creation_ and ends in goHome or in the
 * invite sheet, whose closing leads to goHome. An await may outlive the page, so members are used
 * after one only behind a QPointer check.
 */
#include "app_pages/wallet/create_wallet2/create_wallet2_widget_state.h"

#include <QJsonObject>
#include <QPointer>
#include <algorithm>

#include "app_state.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "backend/schema/util/fallback_icon_url.h"
#include "component/category/category_suggestions/default_category_localization.h"
#include "component/category/category_suggestions/suggestion_chips.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/nav/app_router.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/async.h"
#include "kivo/util/log.h"
#include "l10n/app_strings.h"
#include "l10n/wallet_creation_strings.h"
#include "platform/analytics/log_firebase_event.h"
#include "repositories/category_repository.h"
#include "repositories/profile_repository.h"
#include "repositories/repository_registry.h"
#include "repositories/wallet_repository.h"
#include "services/connectivity/connectivity_service.h"
#include "services/wallet_creation/wallet_creation.h"

namespace {

const QString kTag = QStringLiteral("[CreateWallet2]");
const QString kExpense = QStringLiteral("Expense");
const QString kIncome = QStringLiteral("Income");

CategoryDataStruct uncategorisedEntry(const QString& type) {
    CategoryDataStruct entry;
    entry.title = AppStrings::uncategorised();
    entry.type = type;
    entry.iconImageUrl = fallbackIconUrl();
    return entry;
}

// Keeps "absent" apart from "present", so that callers can choose their own fallback with
// value_or.
std::optional<QString> textParam(const QVariantMap& map, const char* key) {
    const QVariant v = map.value(QLatin1String(key));
    if (!v.isValid() || v.isNull()) return std::nullopt;
    return v.toString();
}

// Text that reads as a number is accepted too: "12.5" gives 12.5, while "abc" or a missing key
// gives nullopt. A present 0 stays 0 and isn't taken for absent.
std::optional<double> numberParam(const QVariantMap& map, const char* key) {
    const QVariant v = map.value(QLatin1String(key));
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!v.isValid() || v.isNull() || !ok) return std::nullopt;
    return d;
}

// A default QJsonValue is JSON null, so a missing amount is sent as null and not as 0.
QJsonValue orNull(const std::optional<double>& v) { return v ? QJsonValue(*v) : QJsonValue(); }

}  // namespace

CreateWallet2WidgetState::CreateWallet2WidgetState(QObject* parent) : QObject(parent) {
    logFirebaseEvent(QStringLiteral("screen_view"), {{QStringLiteral("screen_name"), QStringLiteral("CreateWallet2")}});
    // Chip titles are localized at the moment they are read, so a language switch has to announce
    // the chips again or the old titles would stay on screen.
    connect(&LocalizationsScope::instance(), &LocalizationsScope::languageCodeChanged, this,
            &CreateWallet2WidgetState::chipsChanged);
}

CreateWallet2WidgetState::~CreateWallet2WidgetState() = default;

void CreateWallet2WidgetState::setParameters(const QVariantMap& parameters) {
    parameters_ = parameters;
    emit parametersChanged();
}

// Any type other than "Expense" gets the income list. The result is a localized copy made on each
// call, so it stays unchanged when the stored list is edited afterwards.
QList<CategoryDataStruct> CreateWallet2WidgetState::shownOf(const QString& type) const {
    const FFAppState& app = FFAppState::instance();
    const QString language = LocalizationsScope::instance().languageCode();
    return type == kExpense ? defaultCategoryExpenseLocalization(app.defaultCategoryExpense(), language)
                            : defaultCategoryIncomeLocalization(app.defaultCategoryIncome(), language);
}

QVariantList CreateWallet2WidgetState::chipsOf(const QList<CategoryDataStruct>& shown,
                                               const QList<CategoryDataStruct>& selected) const {
    QVariantList chips;
    // The position in the shown list becomes the chip's index, the same number that toggle and
    // remove later receive. Whether a chip is selected is decided by comparing whole entries, not
    // titles or positions.
    for (qsizetype i = 0; i < shown.size(); ++i) chips.append(suggestionChip(i, shown[i], selected.contains(shown[i])));
    return chips;
}

QVariantList CreateWallet2WidgetState::expenseChips() const {
    return chipsOf(shownOf(kExpense), FFAppState::instance().selectedCategoryExpense());
}

QVariantList CreateWallet2WidgetState::incomeChips() const {
    return chipsOf(shownOf(kIncome), FFAppState::instance().selectedCategoryIncome());
}

void CreateWallet2WidgetState::start() { startTask(load(), kTag); }

QCoro::Task<void> CreateWallet2WidgetState::load() {
    // However the page was left before, the selection holds only the Uncategorised
    // entries now.
    FFAppState& app = FFAppState::instance();
    app.setSelectedCategoryExpense({uncategorisedEntry(kExpense)});
    app.setSelectedCategoryIncome({uncategorisedEntry(kIncome)});
    emit chipsChanged();
    // The page can be destroyed while the profile is being fetched, so the name is stored only if
    // the page still exists.
    QPointer<CreateWallet2WidgetState> self(this);
    try {
        const std::optional<ProfileRow> profile =
            co_await RepositoryRegistry::instance().profile().queryCurrent(signedInUserId());
        if (self && profile) userName_ = profile->name();
    } catch (const std::exception& e) {
        // A failed profile load doesn't stop the page: userName_ stays unset and the invite sheet
        // is later given an empty name.
        logLine(kTag, QStringLiteral("profile not loaded: ") + QString::fromUtf8(e.what()));
    }
}

void CreateWallet2WidgetState::toggle(const QString& type, int index) {
    const QList<CategoryDataStruct> shown = shownOf(type);
    // An index can be out of date if the suggestions shrank after the chip was drawn; such a tap
    // is ignored.
    if (index < 0 || index >= shown.size()) return;
    FFAppState& app = FFAppState::instance();
    QList<CategoryDataStruct> selected = type == kExpense ? app.selectedCategoryExpense() : app.selectedCategoryIncome();
    // removeOne returns true when it found the entry, so one call both tests and deselects.
    // Otherwise the entry goes to the end, behind the Uncategorised entry that load put first.
    if (!selected.removeOne(shown[index])) selected.append(shown[index]);
    if (type == kExpense)
        app.setSelectedCategoryExpense(selected);
    else
        app.setSelectedCategoryIncome(selected);
    emit chipsChanged();
}

void CreateWallet2WidgetState::remove(const QString& type, int index) {
    const QList<CategoryDataStruct> shown = shownOf(type);
    if (index < 0 || index >= shown.size()) return;
    FFAppState& app = FFAppState::instance();
    QList<CategoryDataStruct> selected = type == kExpense ? app.selectedCategoryExpense() : app.selectedCategoryIncome();
    // The entry leaves the selection as well as the suggestions; otherwise a category with no chip
    // left to deselect it would still be created with the wallet. Nothing happens here if it
    // wasn't selected.
    selected.removeOne(shown[index]);
    if (type == kExpense) {
        app.setSelectedCategoryExpense(selected);
        // The index comes from the localized list but is applied to the stored one, so localizing
        // must keep the order and number of entries.
        app.removeAtIndexFromDefaultCategoryExpense(index);
    } else {
        app.setSelectedCategoryIncome(selected);
        app.removeAtIndexFromDefaultCategoryIncome(index);
    }
    emit chipsChanged();
}

void CreateWallet2WidgetState::attachCreateSheet(QObject* createSheetState) {
    // The callback ignores the new category and just announces the chips, which are then read
    // again from the app state.
    addCreatedCategoriesToSuggestions(createSheetState, this, [this](const CategoryDataStruct&) { emit chipsChanged(); });
}

void CreateWallet2WidgetState::back() {
    FFAppState& app = FFAppState::instance();
    // Index 0 is meant to be the Uncategorised entry: load puts it first and toggle appends after
    // it. Code that inserts at the front would make this drop another category.
    app.removeAtIndexFromSelectedCategoryExpense(0);
    app.removeAtIndexFromSelectedCategoryIncome(0);
    if (AppRouter* router = appNavigatorKey().currentRouter()) router->safePop();
}

QJsonObject CreateWallet2WidgetState::walletValues() const {
    const CurrencyDataStruct currency = pickedWalletCurrency();
    QJsonObject values;
    // The fallbacks for name and type are repeated in newWallet and must stay the same in both, or
    // the stored wallet and the current-wallet record would differ.
    values.insert(QStringLiteral("name"), textParam(parameters_, "accountName").value_or(QStringLiteral("Main Account")));
    values.insert(QStringLiteral("initial_balance"), orNull(numberParam(parameters_, "initialBalance")));
    values.insert(QStringLiteral("currency_code"), currency.code());
    values.insert(QStringLiteral("currency_symbol"), currency.symbol());
    values.insert(QStringLiteral("type"), textParam(parameters_, "walletType").value_or(QStringLiteral("cash")));
    values.insert(QStringLiteral("credit_limit"), orNull(numberParam(parameters_, "creditLimit")));
    const std::optional<double> due = numberParam(parameters_, "dueDate");
    // Numbers are read as double, so the day is cast back to an integer: 15.0 is sent as 15.
    // Without a due day the field is null.
    values.insert(QStringLiteral("due_date"), due ? QJsonValue(qint64(*due)) : QJsonValue());
    return values;
}

// Both flags are set before the one signal that serves them, so a listener never sees a new busy
// with an old settingUp.
void CreateWallet2WidgetState::setBusy(bool busy, bool settingUp) {
    busy_ = busy;
    settingUp_ = settingUp;
    emit busyChanged();
}

QCoro::QmlTask CreateWallet2WidgetState::createTask() { return createWallet(); }

QCoro::Task<void> CreateWallet2WidgetState::createWallet() {
    // No await lies between this test and setBusy, so a second tap can't slip in and start another
    // creation.
    if (busy_) co_return;
    setBusy(true, false);
    if (!ensureOnline()) {
        setBusy(false, false);
        co_return;
    }
    const QString uncategorised = AppStrings::uncategorised();
    FFAppState& app = FFAppState::instance();
    const QList<CategoryDataStruct> expenses = app.selectedCategoryExpense();
    const QList<CategoryDataStruct> incomes = app.selectedCategoryIncome();
    // An Uncategorised entry doesn't count: a selection of just that entry is refused, while
    // Uncategorised plus "Food" passes. Income categories aren't checked.
    const bool anyExpense = std::any_of(expenses.cbegin(), expenses.cend(), [](const CategoryDataStruct& c) {
        return !CategoryRepository::isUncategorisedTitle(c.title());
    });
    if (!anyExpense) {
        showExpenseError_ = true;
        emit errorChanged();
        setBusy(false, false);
        co_return;
    }
    // The second flag is raised only now, after the checks, so a refused tap never shows the
    // setting-up state.
    setBusy(true, true);
    QPointer<CreateWallet2WidgetState> self(this);
    try {
        const WalletRow row = co_await creation_.create(newWallet(expenses, incomes, uncategorised));
        if (!self) co_return;
        // Inviting ends the method here, without linking a bank account or going home. The page
        // stays under the sheet, and inviteSheetClosed does the navigation.
        if (parameters_.value(QStringLiteral("inviteOthers")).toBool()) {
            clearWalletCreationChoices();
            setBusy(false, false);
            emit inviteSheetRequested(userName_.value_or(QString()));
            co_return;
        }
        if (parameters_.value(QStringLiteral("isLinkingBank")).toBool()) {
            // Linking needs the id of the new row, so it has to follow the creation. If it throws,
            // it lands in the same handler as a failed creation.
            co_await RepositoryRegistry::instance().wallet().linkBankAccount(
                textParam(parameters_, "loginIdentityId"), row.id(), textParam(parameters_, "selectedAccountId"),
                textParam(parameters_, "selectedAccoutName"));
            if (!self) co_return;
        }
        clearWalletCreationChoices();
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("creating the wallet failed: ") + QString::fromUtf8(e.what()));
        if (!self) co_return;
        // The choices aren't cleared on failure, so the user can tap again with the same
        // selection.
        setBusy(false, false);
        showAppSnackBar(WalletCreationStrings::creationFailed());
        co_return;
    }
    setBusy(false, false);
    goHome();
}

NewWallet CreateWallet2WidgetState::newWallet(const QList<CategoryDataStruct>& expenses,
                                              const QList<CategoryDataStruct>& incomes,
                                              const QString& uncategorised) const {
    NewWallet wallet;
    wallet.walletValues = walletValues();
    wallet.expenseCategories = expenses;
    wallet.incomeCategories = incomes;
    wallet.uncategorisedTitle = uncategorised;
    wallet.userId = signedInUserId();
    CurrentWalletStruct& current = wallet.current;
    current.name = textParam(parameters_, "accountName").value_or(QStringLiteral("Main Account"));
    current.currency = pickedWalletCurrency();
    current.type = textParam(parameters_, "walletType").value_or(QStringLiteral("cash"));
    // Unlike walletValues, which writes null, a missing limit or due day leaves the field of the
    // record untouched.
    if (const auto limit = numberParam(parameters_, "creditLimit")) current.creditLimit = *limit;
    if (const auto due = numberParam(parameters_, "dueDate")) current.dueDate = qint64(*due);
    return wallet;
}

void CreateWallet2WidgetState::inviteSheetClosed() { goHome(); }

void CreateWallet2WidgetState::goHome() {
    // The invite sheet's own button goes home too; its close then must not go again.
    if (wentHome_) return;
    // Set before navigating, so that a sheet closed by the navigation itself finds the flag
    // already raised.
    wentHome_ = true;
    if (AppRouter* router = appNavigatorKey().currentRouter()) router->goNamed(QStringLiteral("HomePage"));
}
