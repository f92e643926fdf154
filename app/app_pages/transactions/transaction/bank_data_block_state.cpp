/*
 * Loads the current wallet's bank-data links and runs an import of its transactions, announcing
 * each step through the one changed signal. load() stamps loadedWallet_ before it asks the
 * repository, and visible() compares that stamp with the current wallet, so rows of a wallet the
 * user has left are not shown. importTransactions() starts the import only when the block is
 * visible and idle. The import coroutine builds a request from the app state and the build
 * settings, runs it with the parser inputs loading beside it, and turns the outcome into one snack
 * bar message.
 */
#include "app_pages/transactions/transaction/bank_data_block_state.h"

#include <QLocale>
#include <QPointer>

#include "app_state.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "component/bank/importing_bank/importing_bank_model.h"
#include "kivo/custom_functions/date_time_format.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/async.h"
#include "kivo/util/clock.h"
#include "kivo/util/log.h"
#include "l10n/bank_data_import_strings.h"
#include "platform/build_settings/build_settings.h"
#include "repositories/categorisation_rule_repository.h"
#include "repositories/category_repository.h"
#include "repositories/finverse_repository.h"
#include "repositories/repository_registry.h"
#include "services/bank_data_import/bank_data_import.h"

namespace {

const QString kTag = QStringLiteral("[TxnPage]");

qint64 currentWalletId() { return FFAppState::instance().currentWallet().id(); }

// The wallet's categories of one type as the parser's lines, into the app state's list.
QCoro::Task<QStringList> parserCategories(qint64 walletId, QString type) {
    const QList<CategoryRow> rows = co_await RepositoryRegistry::instance().category().queryForWallet(walletId, type);
    QList<CategoryDataStruct> list;
    QStringList lines;
    for (const CategoryRow& row : rows) {
        CategoryDataStruct c;
        c.title = row.title().value_or(QString());
        c.id = row.id();
        c.type = type;
        // A category titled Food with id 12 becomes "Food(id:12)"; a missing title leaves just
        // "(id:12)".
        c.titleAndId = c.title() + QStringLiteral("(id:") + QString::number(row.id()) + u')';
        lines << c.titleAndId();
        list.append(c);
    }
    FFAppState& app = FFAppState::instance();
    // The expense and income loads overlap, which works because each writes its own list; a type
    // other than "Expense" lands in the income list.
    if (type == QLatin1String("Expense")) app.setCategoryListExpense(list);
    else app.setCategoryListIncome(list);
    co_return lines;
}

QCoro::Task<QStringList> ruleTexts(QString userId) {
    QStringList texts;
    for (const CategorisationRuleRow& rule : co_await RepositoryRegistry::instance().categorisationRules().queryOf(userId))
        if (rule.rules()) texts << *rule.rules();
    co_return texts;
}

// The three loads run at once, beside the bank calls.
QCoro::Task<BankImportParserInputs> parserInputs(qint64 walletId, QString userId) {
    // All three tasks are created before the first co_await. Creating and awaiting them one by one
    // would make each load wait for the one before.
    QCoro::Task<QStringList> expense = parserCategories(walletId, QStringLiteral("Expense"));
    QCoro::Task<QStringList> income = parserCategories(walletId, QStringLiteral("Income"));
    QCoro::Task<QStringList> rules = ruleTexts(userId);
    BankImportParserInputs inputs;
    inputs.expenseCategories = co_await std::move(expense);
    inputs.incomeCategories = co_await std::move(income);
    inputs.rules = co_await std::move(rules);
    co_return inputs;
}

QString messageOf(const BankImportOutcome& outcome) {
    switch (outcome.kind) {
    case BankImportOutcome::Kind::Imported: return BankDataImportStrings::importedLast(outcome.count);
    case BankImportOutcome::Kind::NothingNew: return BankDataImportStrings::noNewTransactions();
    case BankImportOutcome::Kind::BankFailed: return BankDataImportStrings::bankUnavailable();
    case BankImportOutcome::Kind::ParserFailed:
        return BankDataImportStrings::serverError(BuildSettings::instance().supportEmail);
    // A wallet without a link gets the same message as an import that stopped.
    case BankImportOutcome::Kind::NotLinked:
    case BankImportOutcome::Kind::Stopped: return BankDataImportStrings::importStopped();
    }
    return {};
}

}  // namespace

BankDataBlockState::BankDataBlockState(QObject* parent) : QObject(parent) {
    // The block follows the shown wallets (one wallet, which one) as they change.
    connect(&FFAppState::instance(), &FFAppState::changed, this, [this] {
        // An empty loadedWallet_ means the first load has not begun, so early app state changes
        // start nothing here. load() stamps the new wallet before it first suspends, so further
        // signals for the same wallet do not start a second load. A running import holds the
        // reload back.
        if (loadedWallet_ && *loadedWallet_ != currentWalletId() && !importing_) startTask(load(), kTag);
        emit changed();
    });
}

bool BankDataBlockState::visible() const {
    // An optional without a value never equals an id, so the block stays hidden until a load has
    // been started.
    return _finverseRows && !_finverseRows->isEmpty() && loadedWallet_ == currentWalletId() &&
           !FFAppState::instance().multipleWalletMode();
}

QString BankDataBlockState::accountName() const {
    if (!_finverseRows || _finverseRows->isEmpty()) return {};
    // The name comes from the last row, the same one load() takes the sync time from.
    return _finverseRows->last().accountName().value_or(BankDataImportStrings::accountNameFallback());
}

QString BankDataBlockState::lastSyncText() const {
    if (!_finverseLastSync) return QStringLiteral("00:00");
    return dateTimeFormat(QStringLiteral("d/M h:mm a"), _finverseLastSync->toLocalTime(),
                          FFLocalizations::of().languageCode());
}

QCoro::Task<void> BankDataBlockState::load() {
    QPointer<BankDataBlockState> self(this);
    const qint64 walletId = currentWalletId();
    // Stamped before the wait, so that a later load for another wallet can be told apart from this
    // one.
    loadedWallet_ = walletId;
    try {
        QList<FinverseRow> rows = co_await RepositoryRegistry::instance().finverse().queryForWallet(walletId);
        // The answer is dropped when the block is gone or a load for another wallet has taken over
        // meanwhile.
        if (!self || loadedWallet_ != walletId) co_return;
        // Must come before the next line, which moves the rows away.
        _finverseLastSync = rows.isEmpty() ? std::nullopt : rows.last().lastSync();
        _finverseRows = std::move(rows);
        emit changed();
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("finverse load failed: ") + QString::fromUtf8(e.what()));
    }
}

void BankDataBlockState::importTransactions() {
    if (importing_ || !visible()) return;
    startTask(_importBankTransactions(), kTag);
}

QCoro::Task<void> BankDataBlockState::_importBankTransactions() {
    QPointer<BankDataBlockState> self(this);
    // Raised before the first suspension, so a second press already finds it set.
    importing_ = true;
    emit changed();
    BankImportOutcome outcome;
    {
        // The dialog object lives only in this inner scope: it is destroyed before the snack bar
        // is shown, after a failure too.
        const ImportingBankDialog dialog;
        FFAppState& app = FFAppState::instance();
        // Both lists start empty and are filled again by parserCategories() as its loads finish.
        app.setCategoryListExpense({});
        app.setCategoryListIncome({});
        BankImportRequest request;
        request.userId = signedInUserId();
        request.walletId = currentWalletId();
        request.currency = app.currency().code().isEmpty() ? QStringLiteral("USD") : app.currency().code();
        // The English locale keeps the weekday abbreviation, such as Tue, independent of the
        // user's language.
        request.dateText = QLocale(QLocale::English).toString(Clock::instance().now(), QStringLiteral("yyyy-MM-dd, ddd"));
        request.settings = BuildSettings::instance().bankData;
        request.backendUrl = BuildSettings::instance().backendUrl;
        try {
            // The parser inputs begin loading while this argument is evaluated. The request is a
            // local of this coroutine, so it outlives the awaited run.
            outcome = co_await BankDataImport::run(request, parserInputs(request.walletId, request.userId));
        } catch (const std::exception& e) {
            logLine(kTag, QStringLiteral("bank import stopped: ") + QString::fromUtf8(e.what()));
            // The exception becomes an ordinary outcome, so the message and the reset of
            // importing_ below still happen.
            outcome.kind = BankImportOutcome::Kind::Stopped;
        }
    }
    showAppSnackBar(messageOf(outcome));
    // The message needs no member and is shown even when the block is gone; the lines below do
    // need it.
    if (!self) co_return;
    // An outcome without a sync time keeps the one already shown.
    if (outcome.lastSync) _finverseLastSync = outcome.lastSync;
    importing_ = false;
    emit changed();
}
