/*
 * Turns what the home page shows into the keys the widgets read. syncWithData takes figures the
 * caller already has, while syncFromQuery reads the rows and computes them; both then go through
 * _writeFollowingApp to _write, which skips the store when nothing changed. Both also restart a
 * timer that later runs a slower pass building one summary per wallet. Every co_await lets a
 * sign-out happen in between, so runs take a ticket before reading and check it again before
 * writing. clearWidgetData raises the generation, which makes those tickets stale, and then stores
 * the signed-out values.
 */
#include "services/widget_data_sync/widget_data_sync.h"

#include "auth/supabase_auth/signed_in_user.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/util/async.h"
#include "kivo/util/clock.h"
#include "kivo/util/log.h"
#include "kivo/util/ordered_json_object.h"
#include "platform/widget_store/widget_keys.h"
#include "platform/widget_store/widget_store.h"
#include "repositories/input_repository.h"
#include "repositories/repository_registry.h"
#include "services/currency/input_view_totals.h"
#include "services/currency/main_currency_service.h"
#include "services/widget_wallets/widget_wallet_sets.h"

namespace {

const QString kTag = QStringLiteral("[WidgetSync]");

QString errorText(const std::exception& e) { return QString::fromUtf8(e.what()); }

// Empty when no locale is stored. The store gets that empty text, while the signature in _write
// spells it as null.
QString storedLanguage() {
    const std::optional<AppLocale> locale = FFLocalizations::getStoredLocale();
    return locale ? locale->toString() : QString();
}

bool isType(const InputViewRow& row, const char* type) { return row.categoryType() == QLatin1String(type); }

// Income and expense of rows; amounts as `amountOf` gives them, rows without one skipped.
template <typename AmountOf>
std::pair<double, double> incomeAndExpense(const QList<InputViewRow>& rows, AmountOf amountOf) {
    // A row that is neither Income nor Expense, such as a plain transfer, adds to neither sum.
    // Whether amounts are converted is up to the caller: syncFromQuery converts them, the wallet
    // summaries take them raw.
    double income = 0, expense = 0;
    for (const InputViewRow& row : rows) {
        const std::optional<double> amount = amountOf(row);
        if (!amount) continue;
        if (isType(row, "Income")) income += *amount;
        else if (isType(row, "Expense")) expense += *amount;
    }
    return {income, expense};
}

void reloadSummaryKinds(const WidgetStore& store) {
    store.reloadKind(WidgetKinds::summary);
    store.reloadKind(WidgetKinds::addTransaction);
}

}  // namespace

WidgetDataSync& WidgetDataSync::instance() {
    // Built on first use and kept for the life of the process, so the timer and the remembered
    // signatures are shared by all callers.
    static WidgetDataSync sync;
    return sync;
}

WidgetDataSync::WidgetDataSync() {
    walletSummaryTimer_.setSingleShot(true);
    walletSummaryTimer_.setInterval(kWalletSummaryDelayMs);
    // The timer is the sender and a member, so this connection ends with the object that the
    // lambda points to. The task is started and not awaited, because a timer slot cannot wait for
    // it.
    QObject::connect(&walletSummaryTimer_, &QTimer::timeout, [this] { startTask(runWalletSummaries(), kTag); });
}

void WidgetDataSync::reset() {
    lastSignature_.clear();
    lastWalletsJson_.clear();
    walletSummaryTimer_.stop();
    walletSummaryRunning_ = false;
    walletSummaryRerun_ = false;
    // Raised and not set back to zero: a run still suspended from before the reset holds the old
    // number and must not match again.
    ++generation_;
}

// Take it before the first co_await of a run. Taken after one, it could already describe the next
// user, and stillCurrent would let the earlier reads through.
WidgetDataSync::Ticket WidgetDataSync::ticketNow() const { return {generation_, signedInUserId()}; }

// A ticket taken while nobody was signed in is never current, even if the user id is still empty
// at the check.
bool WidgetDataSync::stillCurrent(const Ticket& ticket) const {
    return ticket.generation == generation_ && !ticket.userId.isEmpty() && signedInUserId() == ticket.userId;
}

// A transfer between two selected wallets cancels out. With income 100, expense 30 and 20 moved
// from wallet 1 to wallet 2, the result is 100 - 30 - 20 = 50 for wallet 1 alone, but 100 - 30 +
// 20 - 20 = 70 for both. An opening balance of 10 makes that 80 over all time and is ignored for
// any other period. A row without an amount, or without one in the totals currency when
// converting, is skipped.
double WidgetDataSync::periodNetChange(const QList<InputViewRow>& rows, const QList<qint64>& walletIds,
                                       double openingBalance, bool allTime, bool walletsCombined, bool convert) {
    double net = 0;
    for (const InputViewRow& row : rows) {
        const std::optional<double> amount = convert ? amountForTotals(row, walletsCombined) : row.amount();
        if (!amount) continue;
        if (isType(row, "Income")) net += *amount;
        else if (isType(row, "Expense")) net -= *amount;
        if (row.destinationWalletId() && walletIds.contains(*row.destinationWalletId())) net += *amount;
        if (row.sourceWalletId() && walletIds.contains(*row.sourceWalletId())) net -= *amount;
    }
    return allTime ? net + openingBalance : net;
}

void WidgetDataSync::syncWithData(double balance, double expense, double income, const WidgetHomeView& view) {
    if (signedInUserId().isEmpty()) return;  // the signed-out values stay until the next user
    try {
        // No ticket is needed on this path: nothing is awaited between the user check above and
        // the write.
        _writeFollowingApp(balance, expense, income, view);
        _scheduleWalletSummaries(view);
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("Error syncing widget data: ") + errorText(e));
    }
}

QCoro::Task<void> WidgetDataSync::syncFromQuery(WidgetHomeView view) {
    logLine(kTag, QStringLiteral("syncFromQuery() called"));
    if (view.walletIds.isEmpty()) {
        logLine(kTag, QStringLiteral("syncFromQuery skipped — no selected wallets"));
        co_return;
    }
    // Taken before the query, so a sign-out during either read below makes the result stale.
    const Ticket ticket = ticketNow();
    try {
        const auto [start, end] = view._periodRange();
        QStringList ids;
        for (qint64 id : view.walletIds) ids << QString::number(id);
        logLine(kTag, QStringLiteral("period=%1, walletIds=[%2], %3 → %4")
                          .arg(view.period)
                          .arg(ids.join(QStringLiteral(", ")), start.toString(Qt::ISODate), end.toString(Qt::ISODate)));
        const QList<InputViewRow> rows =
            co_await RepositoryRegistry::instance().input().queryInputView(start, end, view.walletIds);
        logLine(kTag, QStringLiteral("query returned %1 rows").arg(rows.size()));
        const bool combined = view.walletsCombined;
        const auto [income, expense] =
            incomeAndExpense(rows, [combined](const InputViewRow& r) { return amountForTotals(r, combined); });
        logLine(kTag, QStringLiteral("computed income=%1, expense=%2").arg(income).arg(expense));
        double opening = 0;
        // Only all time starts from the wallets' opening balances; for a shorter period the
        // balance is just the net change, and the extra read is spared.
        if (view.allTime()) {
            const auto wallets = co_await WidgetWallets::activeWallets(ticket.userId);
            for (const WalletViewWithMembersRow& w : wallets) {
                // The read returns the user's active wallets, not just the selected ones, so the
                // others are left out here. An opening balance that has no value in the totals
                // currency counts as 0.
                if (!view.walletIds.contains(w.id().value_or(0))) continue;
                opening += MainCurrencyService::instance()
                               .toTotals(w.initialBalance().value_or(0), w.currencyCode(), combined)
                               .value_or(0);
            }
        }
        if (!stillCurrent(ticket)) co_return;  // signed out (or another user) meanwhile
        // Conversion is on by default here, so the balance is in the same currency as the income
        // and expense above. Nothing is awaited from the check to the store, so the ticket cannot
        // go stale in between.
        const double balance = periodNetChange(rows, view.walletIds, opening, view.allTime(), combined);
        _writeFollowingApp(balance, expense, income, view);
        _scheduleWalletSummaries(view);
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("Error in syncFromQuery: ") + errorText(e));
    }
}

// Works out the wallet mode and the currency before handing over to _write. Two or more wallets
// give "multi" with no names. Otherwise the name is that of the one selected wallet, or the
// current wallet's name if the selection does not have exactly one id and one name; an empty name
// turns the mode into "all".
void WidgetDataSync::_writeFollowingApp(double balance, double expense, double income, const WidgetHomeView& view) {
    const int count = view.walletIds.size();
    QString mode, names;
    if (count >= 2) {
        mode = QStringLiteral("multi");
    } else {
        names = count == 1 && view.walletNames.size() == 1 ? view.walletNames.first() : view.currentWalletName;
        mode = names.isEmpty() ? QStringLiteral("all") : QStringLiteral("single");
    }
    const MainCurrencyService& currency = MainCurrencyService::instance();
    const QString shownSymbol = view.shownCurrency.symbol();
    // The shown currency is what the currency service falls back on, and "$" and "USD" stand in
    // when that is empty too, so neither key is written from an empty shown currency.
    const QString symbol = currency.totalsSymbol(shownSymbol.isEmpty() ? QStringLiteral("$") : shownSymbol,
                                                 view.walletsCombined);
    QString code = currency.totalsCurrency(view.walletsCombined).value_or(view.shownCurrency.code());
    if (code.isEmpty()) code = QStringLiteral("USD");
    _write(code, symbol, count, mode, names, balance, expense, income, view);
}

void WidgetDataSync::_write(const QString& code, const QString& symbol, int walletCount, const QString& mode,
                            const QString& names, double balance, double expense, double income,
                            const WidgetHomeView& view) {
    const QString period = view.periodText();
    const QString language = storedLanguage();
    // Seventeen significant digits tell any two different doubles apart, so even the smallest
    // change in a figure changes the signature.
    const auto exact = [](double v) { return QString::number(v, 'g', 17); };
    // Holds every value of the batch below except the update time. That one differs on each call
    // and would make every signature new, so the store would be written each time.
    const QString signature = QStringList{exact(income), exact(expense), exact(balance), symbol, code, period, mode,
                                          QString::number(walletCount), names,
                                          language.isEmpty() ? QStringLiteral("null") : language,
                                          QStringLiteral("logged_in")}
                                  .join(u'|');
    if (signature == lastSignature_) return;
    logLine(kTag, QStringLiteral("income=%1, expense=%2, balance=%3, period=%4, walletMode=%5, wallets=%6")
                      .arg(income).arg(expense).arg(balance).arg(period, mode, names));
    WidgetStore& store = WidgetStore::instance();
    store.save(WidgetStore::Batch()
                   .set(WidgetKeys::income, income)
                   .set(WidgetKeys::expense, expense)
                   .set(WidgetKeys::balance, balance)
                   .set(WidgetKeys::currencySymbol, symbol)
                   .set(WidgetKeys::currencyCode, code)
                   .set(WidgetKeys::lastUpdate, QString::number(Clock::instance().nowMsSinceEpoch()))
                   .set(WidgetKeys::periodType, period)
                   .set(WidgetKeys::walletMode, mode)
                   .set(WidgetKeys::walletCount, QString::number(walletCount))
                   .set(WidgetKeys::walletNames, names)
                   .set(WidgetKeys::authStatus, QStringLiteral("logged_in"))
                   .set(WidgetKeys::language, language));
    // Only once every key is in: a write that failed part-way is tried again.
    lastSignature_ = signature;
    reloadSummaryKinds(store);
    logLine(kTag, QStringLiteral("Widget update triggered"));
}

// Starting a running timer begins its wait again, so a burst of syncs ends in one run for the last
// view. Calls at 0, 200 and 500 ms lead to a single run at about 1100 ms. It is called even when
// _write found nothing new, since the per-wallet figures may have changed on their own.
void WidgetDataSync::_scheduleWalletSummaries(const WidgetHomeView& view) {
    pendingView_ = view;
    walletSummaryTimer_.start();
}

// At most one run per generation works at a time. A timer that fires during a run only sets the
// rerun flag, and the loop then goes round once more, however many times it fired. An error ends
// that round but not the loop, so a requested rerun still happens.
QCoro::Task<void> WidgetDataSync::runWalletSummaries() {
    if (walletSummaryRunning_) {
        walletSummaryRerun_ = true;
        co_return;
    }
    walletSummaryRunning_ = true;
    const quint64 generation = generation_;
    do {
        walletSummaryRerun_ = false;
        try {
            // Reads the pending view anew in each round, so a rerun uses the latest one. It is
            // passed by value because _scheduleWalletSummaries may replace the member while the
            // reads are suspended.
            co_await _syncWalletSummaries(pendingView_);
        } catch (const std::exception& e) {
            logLine(kTag, QStringLiteral("Error syncing wallet summaries: ") + errorText(e));
        }
    } while (walletSummaryRerun_ && generation == generation_);
    // After a reset or a sign-out the flag belongs to the new generation, which may already have
    // its own run. An older run that cleared it would let a second one start beside that.
    if (generation == generation_) walletSummaryRunning_ = false;
}

QCoro::Task<void> WidgetDataSync::_syncWalletSummaries(WidgetHomeView view) {
    const Ticket ticket = ticketNow();
    QList<WalletViewWithMembersRow> wallets = co_await WidgetWallets::activeWallets(ticket.userId);
    // Cut before the ids are collected, so the query, the "all" entry and the single entries all
    // work from the same first 25 wallets.
    if (wallets.size() > kWalletSummaryLimit) wallets.resize(kWalletSummaryLimit);
    if (wallets.isEmpty()) co_return;
    QList<qint64> allIds;
    for (const auto& w : wallets) allIds << *w.id();
    const auto [start, end] = view._periodRange();
    const QList<InputViewRow> rows = co_await RepositoryRegistry::instance().input().queryInputView(start, end, allIds);
    // Both reads are over; from here to the save nothing is awaited.
    if (!stillCurrent(ticket)) co_return;

    // Builds one entry from the rows already read, so there is no query per wallet. Amounts and
    // opening balances stay unconverted, and the code and symbol are those of the set's first
    // wallet. The set must therefore not be empty: the "all" set is checked before the call, and
    // the others hold exactly one wallet.
    const auto summaryOf = [&](const QString& id, const QList<WalletViewWithMembersRow>& set, const QString& label,
                               const QString& name) {
        QList<qint64> ids;
        double opening = 0;
        for (const auto& w : set) {
            ids << *w.id();
            opening += w.initialBalance().value_or(0);
        }
        QList<InputViewRow> own;
        for (const InputViewRow& r : rows) {
            if (r.walletId() && ids.contains(*r.walletId())) own << r;
        }
        const auto [income, expense] = incomeAndExpense(own, [](const InputViewRow& r) { return r.amount(); });
        OrderedJsonObject row;
        row.add(QStringLiteral("id"), id)
            .add(QStringLiteral("name"), name)
            .add(QStringLiteral("label"), label)
            .add(QStringLiteral("code"), set.first().currencyCode().value_or(QString()))
            .add(QStringLiteral("symbol"), set.first().currencySymbol().value_or(QString()))
            .add(QStringLiteral("income"), income)
            .add(QStringLiteral("expense"), expense)
            .add(QStringLiteral("balance"), periodNetChange(own, ids, opening, view.allTime(), false, false));
        return row;
    };

    QList<OrderedJsonObject> summaries;
    // Figures are summed without conversion, so a currency is settled first and the wallets of the
    // "all" entry are then picked with it. The label tells the widget whether the wallets have
    // mixed currencies.
    const QString allCurrency = WidgetWallets::allWalletsCurrency(wallets, view.shownCurrency.code(),
                                                                  view.currentWalletId, view.currentWalletCode);
    const auto allSet = WidgetWallets::allWalletsSet(wallets, allCurrency);
    if (!allSet.isEmpty()) {
        const QString label = WidgetWallets::hasMixedCurrencies(wallets) ? QStringLiteral("all_currency")
                                                                          : QStringLiteral("all");
        summaries << summaryOf(QStringLiteral("all"), allSet, label, QString());
    }
    for (const auto& w : wallets) {
        // A locked wallet's figures are for whoever unlocks it, not for the home screen.
        if (w.isLocked().value_or(false)) continue;
        summaries << summaryOf(QString::number(*w.id()), {w}, QStringLiteral("single"), w.name().value_or(QString()));
    }
    const QString json = OrderedJsonObject::arrayOf(summaries);
    // Compared as text and remembered only after the save, so a save that throws is tried again by
    // the next run.
    if (json == lastWalletsJson_) co_return;
    WidgetStore& store = WidgetStore::instance();
    store.save(WidgetKeys::summaryWallets, json);
    lastWalletsJson_ = json;
    store.reloadKind(WidgetKinds::summary);
}

void WidgetDataSync::clearWidgetData() {
    // Runs still reading for the user who leaves write nothing after this.
    ++generation_;
    // Forgotten so that the next user's first sync is written even if its figures equal the last
    // ones; otherwise the signed-out values would stay in the store.
    lastSignature_.clear();
    lastWalletsJson_.clear();
    // A run that was scheduled but has not begun would otherwise start after the sign-out.
    walletSummaryTimer_.stop();
    walletSummaryRunning_ = false;
    walletSummaryRerun_ = false;
    try {
        WidgetStore& store = WidgetStore::instance();
        // Besides resetting the keys that _write fills, this empties the quick-add context and the
        // wallet summaries, which hold the user's own data.
        store.save(WidgetStore::Batch()
                       .set(WidgetKeys::income, 0.0)
                       .set(WidgetKeys::expense, 0.0)
                       .set(WidgetKeys::balance, 0.0)
                       .set(WidgetKeys::currencySymbol, QStringLiteral("$"))
                       .set(WidgetKeys::currencyCode, QStringLiteral("USD"))
                       .set(WidgetKeys::lastUpdate, QStringLiteral("0"))
                       .set(WidgetKeys::periodType, QStringLiteral("month"))
                       .set(WidgetKeys::walletMode, QStringLiteral("all"))
                       .set(WidgetKeys::walletCount, QStringLiteral("0"))
                       .set(WidgetKeys::walletNames, QString())
                       .set(WidgetKeys::authStatus, QStringLiteral("logged_out"))
                       .set(WidgetKeys::language, storedLanguage())
                       .set(WidgetKeys::quickAddContext, QString())
                       .set(WidgetKeys::summaryWallets, QString()));
        reloadSummaryKinds(store);
        // The island shows the day's log state, which was that user's too.
        store.reloadKind(WidgetKinds::island);
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("Error clearing widget data: ") + errorText(e));
    }
}
