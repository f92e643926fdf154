/*
 * Holds the user's main currency and expresses amounts in it when wallets are viewed together. The
 * value lives in main_, with a copy in the preferences store and its code in the user's profile.
 * setMain changes it locally first and sends it to the profile in the background; loadFromProfile
 * goes the other way and yields to newer local changes, which it detects through localChanges_ and
 * profileWritesInFlight_. The totals methods all rest on totalsCurrency, where no value means that
 * amounts stay as they are.
 */
#include "services/currency/main_currency_service.h"

#include "app_state.h"
#include "backend/supabase/database/database.h"
#include "backend/supabase/supa_flow.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/async.h"
#include "l10n/currency_strings.h"
#include "platform/preferences/preferences_store.h"
#include "repositories/profile_repository.h"
#include "repositories/repository_registry.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "services/currency/exchange_rate_service.h"
#include "services/currency/extra_currencies.h"

#include <QJsonDocument>

namespace {

std::unique_ptr<MainCurrencyService>& installed() {
    static std::unique_ptr<MainCurrencyService> service;
    return service;
}

}  // namespace

const QString MainCurrencyService::kStorageKey = QStringLiteral("main_currency_v1");

MainCurrencyService& MainCurrencyService::instance() {
    if (!installed()) installed() = std::make_unique<MainCurrencyService>();
    return *installed();
}

void MainCurrencyService::install(std::unique_ptr<MainCurrencyService> service) {
    installed() = std::move(service);
}

QCoro::Task<void> MainCurrencyService::init() {
    try {
        const std::optional<QString> text = PreferencesStore::instance().getString(kStorageKey);
        if (!text) co_return;
        const QJsonDocument document = QJsonDocument::fromJson(text->toUtf8());
        if (!document.isObject()) co_return;
        main_ = CurrencyDataStruct::fromSerializableMap(document.object());
    } catch (const std::exception&) {
        // An unreadable copy leaves the main currency unset; totals stay unconverted.
    }
}

std::optional<QString> MainCurrencyService::totalsCurrency(bool walletsCombined) const {
    if (!main_) return std::nullopt;
    const QString code = main_->code();
    // A main currency with an empty code counts as unset. A single wallet's view keeps that
    // wallet's own currency.
    if (code.isEmpty() || !walletsCombined) return std::nullopt;
    return code.toUpper();
}

QString MainCurrencyService::totalsSymbol(const std::optional<QString>& fallback, bool walletsCombined) const {
    // main_ can be read here because totalsCurrency gives a code only when it is set.
    if (totalsCurrency(walletsCombined)) return main_->symbol();
    return fallback.value_or(QString());
}

std::optional<double> MainCurrencyService::toTotals(std::optional<double> amount,
                                                    const std::optional<QString>& walletCode,
                                                    bool walletsCombined) const {
    return totalsAmount(amount, walletCode, walletsCombined).amount;
}

TotalsAmount MainCurrencyService::totalsAmount(std::optional<double> amount,
                                               const std::optional<QString>& walletCode,
                                               bool walletsCombined) const {
    if (!amount) return {};
    const std::optional<QString> target = totalsCurrency(walletsCombined);
    if (!target) return {amount};
    // The wallet's currency is unknown, so the amount is kept and the second value marks it as not
    // converted.
    if (!walletCode) return {amount, true};
    // Same currency, in either case: the amount passes without a rate and without rounding.
    if (walletCode->compare(*target, Qt::CaseInsensitive) == 0) return {amount};
    const std::optional<double> converted = ExchangeRateService::instance().convert(*walletCode, *target, *amount);
    // Without a rate the amount stays in the wallet's currency and is marked, rather than dropped
    // from the totals.
    return converted ? TotalsAmount{converted} : TotalsAmount{amount, true};
}

QCoro::Task<void> MainCurrencyService::setMain(CurrencyDataStruct currency) {
    // Raised before anything is awaited, so a loadFromProfile waiting for its reply sees the
    // change and discards what it read.
    ++localChanges_;
    co_await cache(currency);
    // Not awaited: the new currency shows at once, whatever the backend does. The local copy is
    // already in place by then.
    startTask(saveToProfile(currency.code()), QStringLiteral("[currency]"));
    FFAppState::instance().update();
}

QCoro::Task<void> MainCurrencyService::cache(CurrencyDataStruct currency) {
    main_ = currency;
    PreferencesStore::instance().setString(kStorageKey, currency.serialize());
    co_return;
}

QCoro::Task<void> MainCurrencyService::saveToProfile(QString code) {
    const QString userId = signedInUserId();
    // Signed out, the choice stays local; loadFromProfile can send it later if the profile has
    // none.
    if (userId.isEmpty()) co_return;
    // Counted from here until the update ends. The catch below lets a failed update reach the
    // decrement too; a count left above zero would make loadFromProfile ignore the profile from
    // then on.
    ++profileWritesInFlight_;
    try {
        QJsonObject values;
        values.insert(QStringLiteral("base_currency"), code.toUpper());
        co_await RepositoryRegistry::instance().profile().update(userId, values);
    } catch (const std::exception&) {
        // The next home-page start reconciles again.
    }
    --profileWritesInFlight_;
}

QCoro::Task<void> MainCurrencyService::loadFromProfile() {
    try {
        const QString userId = signedInUserId();
        if (userId.isEmpty()) co_return;
        // Taken before the await, to be compared once the reply is in.
        const int changesBefore = localChanges_;
        const std::optional<ProfileRow> profile = co_await RepositoryRegistry::instance().profile().queryCurrent(userId);
        // A main currency set here meanwhile, or still on its way to the profile, is
        // newer than what the profile showed.
        if (profileWritesInFlight_ > 0 || localChanges_ != changesBefore) co_return;

        const std::optional<QString> stored = profile ? profile->baseCurrency() : std::nullopt;
        const QString profileCode = stored.value_or(QString()).toUpper();
        if (profileCode.isEmpty()) {
            // An empty profile takes the local currency; with neither set, both stay unset.
            if (main_) co_await saveToProfile(main_->code());
            co_return;
        }
        // Same code on both sides: the local entry stays, with the symbol it already has.
        if (main_ && main_->code().toUpper() == profileCode) co_return;

        CurrencyDataStruct fromProfile;
        fromProfile.code = profileCode;
        fromProfile.symbol = symbolFor(profileCode);
        // Uses cache and not setMain, since a value that came from the profile need not be written
        // back or counted as a local change.
        co_await cache(fromProfile);
        FFAppState::instance().update();
    } catch (const std::exception&) {
        // Reconciling is retried on the next home-page start.
    }
}

QCoro::Task<bool> MainCurrencyService::allowMixedWallet(CurrencyDataStruct shownCurrency, QPointer<QObject> context) {
    // The first time wallets of different currencies meet, the currency on screen becomes the main
    // one. A main currency already chosen is left alone.
    if (!main_ || main_->code().isEmpty()) {
        CurrencyDataStruct adopted;
        adopted.code = shownCurrency.code().toUpper();
        adopted.symbol = shownCurrency.symbol();
        co_await setMain(adopted);
    }
    // The pointer is null once its object is gone, which may happen during the await; the message
    // is then left out, but the answer is the same. main_ is set on both paths to this line.
    if (context) showAppSnackBar(CurrencyStrings::mixedWalletMessage(main_->code().toUpper()));
    co_return true;
}

// Expects the code in upper case, as only the entry's side is converted.
QString MainCurrencyService::symbolFor(const QString& code) {
    for (const CurrencyEntry& entry : allCurrencies()) {
        if (entry.code.toUpper() == code) return entry.symbol;
    }
    // A code the list does not hold serves as its own symbol, so totals still show a currency.
    return code;
}
