/*
 * Runs an import from the chosen wallet to the summary. _confirmImport reads the wallet's
 * categories, lets the user pick a file and parses it; answerOutcome turns the status in
 * FFAppState into an alert, a question or a go-ahead; _runImport writes the accepted rows. The
 * outcome fields are shared app state, so they must be read before resetOutcomeFields clears them.
 * busy_ keeps a second attempt out until finishAttempt.
 */
#include "component/import/import_model.h"

#include <QPointer>

#include "app_state.h"
#include "component/common/alert_information/alert_information_dialog.h"
#include "component/import/alert_confirm_import/alert_confirm_import_model.h"
#include "component/import/importing_csv/importing_csv_model.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/log.h"
#include "l10n/csv_transfer_strings.h"
#include "platform/build_settings/build_settings.h"
#include "platform/file_download/file_download.h"
#include "platform/media_picker/media_picker.h"
#include "repositories/category_repository.h"
#include "repositories/input_repository.h"
#include "repositories/repository_registry.h"
#include "repositories/subcategory_repository.h"
#include "services/connectivity/connectivity_service.h"
#include "services/csv_transfer/csv_import.h"
#include "services/csv_transfer/csv_import_rows.h"

namespace {

const QString kTag = QStringLiteral("[CsvImport]");

QString text(const char* key) { return FFLocalizations::of().getText(QString::fromLatin1(key)); }

struct WalletCategories {
    QList<CategoryDataStruct> categories;
    QList<SubcategoryDataStruct> subcategories;
};

// The wallet's categories and subcategories from the backend, oldest first.
QCoro::Task<WalletCategories> readWalletCategories(qint64 walletId) {
    RepositoryRegistry& repos = RepositoryRegistry::instance();
    WalletCategories wallet;
    QList<qint64> walletIds;
    walletIds << walletId;
    const QList<CategoryRow> categories = co_await repos.category().queryForWallets(walletIds);
    for (const CategoryRow& row : categories) {
        CategoryDataStruct category;
        // A missing title or type becomes an empty string, so the parser gets a plain value.
        category.title = row.title().value_or(QString());
        category.id = row.id();
        category.type = row.type().value_or(QString());
        wallet.categories << category;
    }
    const QList<SubcategoryRow> subcategories = co_await repos.subcategory().queryForWallet(walletId);
    for (const SubcategoryRow& row : subcategories) {
        SubcategoryDataStruct subcategory;
        subcategory.title = row.title().value_or(QString());
        subcategory.id = row.id();
        wallet.subcategories << subcategory;
    }
    co_return wallet;
}

// Between attempts the outcome fields read as no import at all (plain writes).
void resetOutcomeFields() {
    FFAppState& state = FFAppState::instance();
    state.setImportMissingCategories(QString());
    state.setImportSkippedRows(0);
    // The resting status is importError, so answerOutcome would show the error alert if it ran
    // without a new outcome.
    state.setImportStatus(CsvImportStatus::importError);
}

}  // namespace

QVariant ImportModel::walletId() const { return walletId_ ? QVariant(*walletId_) : QVariant(); }

void ImportModel::setWalletId(const QVariant& id) {
    // An invalid or null value clears the wallet, and _confirmImport then does nothing.
    const std::optional<qint64> next = id.isValid() && !id.isNull() ? std::optional(id.toLongLong()) : std::nullopt;
    if (next == walletId_) return;
    walletId_ = next;
    emit changed();
}

QString ImportModel::templateUrl() {
    // The path starts with a slash and is already percent-encoded. Don't build it with
    // QString::arg, which would take %20 for a place marker.
    return BuildSettings::instance().backendUrl +
           QStringLiteral("/storage/v1/object/public/import-csv/Import%20CSV%20Template%20-%20260128.csv");
}

QCoro::QmlTask ImportModel::downloadTemplate() {
    // The address is a parameter, not a capture: the coroutine frame keeps its own copy of a
    // parameter, while captures would die with the temporary lambda. No member is used, so the
    // download doesn't depend on the model's life.
    return [](QString url) -> QCoro::Task<void> {
        try {
            co_await FileDownload::instance().downloadFile(QStringLiteral("Dovra_import_csv_template"), {}, {}, url);
        } catch (const std::exception& e) {
            logLine(kTag, QStringLiteral("template download failed: ") + QString::fromUtf8(e.what()));
        }
    }(templateUrl());
}

QCoro::QmlTask ImportModel::confirmImport() { return _confirmImport(); }

// Lets the user start another attempt. After a wait, callers check that the model still exists
// before they call this.
void ImportModel::finishAttempt() {
    busy_ = false;
    emit changed();
}

QCoro::Task<void> ImportModel::_confirmImport() {
    if (busy_ || !walletId_) co_return;
    if (!ensureOnline()) co_return;
    // Set before the first wait, so a second press returns at the guard above.
    busy_ = true;
    emit changed();
    QPointer<ImportModel> self(this);
    const qint64 walletId = *walletId_;
    WalletCategories wallet;
    try {
        wallet = co_await readWalletCategories(walletId);
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("categories not read: ") + QString::fromUtf8(e.what()));
        if (self) finishAttempt();
        co_return;
    }
    if (!self) co_return;
    const std::optional<QList<SelectedFile>> files = co_await MediaPicker::instance().selectFiles();
    if (!self) co_return;
    // No list and an empty list both count as nothing picked; the sheet becomes usable again
    // without a message.
    if (!files || files->isEmpty()) {
        finishAttempt();
        co_return;
    }
    // The first file alone is read, even if several were picked.
    QList<TransactionDataStruct> parsed = importCSV(files->first().bytes, wallet.categories, wallet.subcategories);
    if (!sheetShown_) co_return;
    std::optional<QList<TransactionDataStruct>> toWrite;
    try {
        toWrite = co_await answerOutcome(std::move(parsed));
    } catch (...) {
        // Clears the shared fields before the exception goes on. This touches app state and not
        // the model, so it works even if the model is gone.
        resetOutcomeFields();
        throw;
    }
    // The sheet may have closed while an alert or question was open; the rows are then dropped,
    // even after a yes.
    if (!self || !sheetShown_) {
        resetOutcomeFields();
        co_return;
    }
    if (toWrite) {
        // _runImport resets the outcome fields itself, because it needs the skipped count first.
        co_await _runImport(std::move(*toWrite));
    } else {
        resetOutcomeFields();
    }
    if (self) finishAttempt();
}

// Returns the parsed rows unchanged on success or after a yes, and no value otherwise. It uses no
// member fields, so it needs no QPointer across its dialogs.
QCoro::Task<std::optional<QList<TransactionDataStruct>>> ImportModel::answerOutcome(QList<TransactionDataStruct> parsed) {
    const QString status = FFAppState::instance().importStatus();
    if (status == CsvImportStatus::success) co_return parsed;
    if (status == CsvImportStatus::emptyFile) {
        co_await showAlertInformation(text("22f2ys7e"), text("b00qrz7d"));  // Empty file
        co_return std::nullopt;
    }
    // These two outcomes still leave rows that can be imported, so the user decides. For missing
    // categories the message is the text stored in the app state; for the row limit it is a fixed
    // text.
    if (status == CsvImportStatus::categoryNotFound || status == CsvImportStatus::rowLimitExceeded) {
        const bool missing = status == CsvImportStatus::categoryNotFound;
        const QString bubble = text(missing ? "ll19dv83" : "zg3317o2");
        const QString message = missing ? FFAppState::instance().importMissingCategories() : text("xktdzgtf");
        const QString title = text(missing ? "ohyzqtbz" : "4voz6z97");
        if (co_await showImportConfirm(bubble, message, title)) co_return parsed;
        co_return std::nullopt;
    }
    // Any status not handled above ends here, importError included.
    co_await showAlertInformation(text("b3j4qfqb"), text("t6av7nbf"));  // Import error
    co_return std::nullopt;
}

QCoro::Task<void> ImportModel::_runImport(QList<TransactionDataStruct> transactions) {
    QPointer<ImportModel> self(this);
    // Texts of the language the import started in, and the skipped count before the reset.
    const FFLocalizations language = FFLocalizations::of();
    const QString messageIn = CsvTransferStrings::importedMessageIn(language);
    const QString messageOut = CsvTransferStrings::importedMessageOut(language);
    // Must come before the reset below, which sets the count to 0 and would lose it for the
    // summary.
    const int skipped = FFAppState::instance().importSkippedRows();
    resetOutcomeFields();
    const qint64 walletId = *walletId_;
    int written = 0;
    int failed = 0;
    {
        // The inner block ends the dialog's life before the summary is shown.
        ImportingCSVDialog dialog(int(transactions.size()));
        InputRepository& input = RepositoryRegistry::instance().input();
        for (const TransactionDataStruct& transaction : transactions) {
            const QJsonObject row = importedInputRow(transaction, walletId, messageIn, messageOut);
            // The try is inside the loop, so a failed row is logged and counted while the rest go
            // on. Rows already written stay: of 10 rows with 2 failures, 8 are kept.
            try {
                co_await input.insertConfirmed(row);
                ++written;
            } catch (const std::exception& e) {
                logLine(kTag, QStringLiteral("Error importing transaction: ") + QString::fromUtf8(e.what()));
                ++failed;
            }
        }
    }
    if (!self || !sheetShown_) co_return;
    // Built before `imported` is emitted, since the sheet closes on that signal; only this local
    // text is needed afterwards.
    const QString summary = _importDoneMessage(written, skipped, failed, language);
    emit imported();
    showAppSnackBar(summary);
}

QString ImportModel::_importDoneMessage(int written, int skipped, int failed, const FFLocalizations& l) {
    QString message = CsvTransferStrings::importDone(written, skipped, l);
    // With 8 written, 1 skipped and 2 failed, importDone covers the 8 and the 1, and a space and
    // the text for the 2 follow. With no failures nothing is added.
    if (failed > 0) message += u' ' + CsvTransferStrings::importNotSaved(failed, l);
    return message;
}
