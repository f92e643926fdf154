#pragma once

#include "backend/schema/structs/currency_data_struct.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

// An amount as a total adds it, and whether it stayed in its own currency although
// totals are combined (no rate, or no currency known): such a total is incomplete.
struct TotalsAmount {
    std::optional<double> amount;
    bool unconverted = false;
};

// The user's main currency, in which combined totals over several wallets are shown.
// Kept on the device and mirrored into the user's profile so it follows the user.
// Totals are converted only while several wallets are viewed together.
class MainCurrencyService {
public:
    static MainCurrencyService& instance();
    // Tests put a fresh service in place (nullptr: a new one on next use).
    static void install(std::unique_ptr<MainCurrencyService> service);

    // Reads the device copy; an unreadable one leaves the main currency unset.
    QCoro::Task<void> init();
    // Reconciles the device copy with the profile: the profile's code wins, and a
    // device value fills an empty profile. Never fails.
    QCoro::Task<void> loadFromProfile();
    // Makes the currency the main one at once; the profile follows in the background.
    QCoro::Task<void> setMain(CurrencyDataStruct currency);
    // Before wallets of different currencies are combined: adopts the currency shown
    // so far when there is no main one, and tells the user how totals are shown
    // (unless the context is gone). Always true.
    QCoro::Task<bool> allowMixedWallet(CurrencyDataStruct shownCurrency, QPointer<QObject> context);

    const std::optional<CurrencyDataStruct>& main() const { return main_; }
    // Totals are combined while several wallets are viewed together (the caller's
    // `walletsCombined`, see FFAppState::walletsViewedTogether) and a main currency is set.
    // The upper-case code of combined totals; none when totals are not combined.
    std::optional<QString> totalsCurrency(bool walletsCombined) const;
    // The main currency's symbol while totals are combined, else the fallback.
    QString totalsSymbol(const std::optional<QString>& fallback, bool walletsCombined) const;
    // The amount to add into a total: converted into the totals currency when totals
    // are combined and a rate is known, otherwise unchanged.
    std::optional<double> toTotals(std::optional<double> amount, const std::optional<QString>& walletCode,
                                   bool walletsCombined) const;
    // The same amount, and whether it was left unconverted.
    TotalsAmount totalsAmount(std::optional<double> amount, const std::optional<QString>& walletCode,
                              bool walletsCombined) const;

    static const QString kStorageKey;

private:
    QCoro::Task<void> cache(CurrencyDataStruct currency);
    QCoro::Task<void> saveToProfile(QString code);
    static QString symbolFor(const QString& code);

    std::optional<CurrencyDataStruct> main_;
    // Profile writes started by setMain that have not landed yet; a profile read
    // meanwhile would still show the old code.
    int profileWritesInFlight_ = 0;
    int localChanges_ = 0;
};
