/*
 * Holds the choices of the export sheet and runs the export as a coroutine. The setters store a
 * wallet, a type or a day and emit `changed`; _confirmExport checks those choices, reads the rows,
 * turns them into CSV bytes and passes them to save. Both coroutines can outlive the sheet, so
 * after a wait they look at a QPointer and at sheetShown_ before they show anything. Nothing sets
 * sheetShown_ back to true, so a model serves one showing of the sheet.
 */
#include "component/export/export_model.h"

#include <QPointer>

#include "kivo/presenter/app_presenter.h"
#include "kivo/util/log.h"
#include "l10n/csv_transfer_strings.h"
#include "platform/file_download/file_download.h"
#include "repositories/input_repository.h"
#include "repositories/repository_registry.h"
#include "services/connectivity/connectivity_service.h"
#include "services/csv_transfer/csv_export.h"

namespace {
const QString kTag = QStringLiteral("[CsvExport]");
const QDate kFirstPickable(1900, 1, 1);
QDateTime localMidnight(const QDate& day) { return QDateTime(day, QTime(0, 0)); }
}  // namespace

QVariant ExportModel::selectedWalletId() const { return walletId_ ? QVariant(*walletId_) : QVariant(); }

// An invalid or null value clears the wallet. Setting the same wallet again emits nothing.
void ExportModel::setSelectedWalletId(const QVariant& id) {
    const std::optional<qint64> next = id.isValid() && !id.isNull() ? std::optional(id.toLongLong()) : std::nullopt;
    if (next == walletId_) return;
    walletId_ = next;
    emit changed();
}

void ExportModel::chooseType(int type) {
    // Any value but kDateRange falls back to all time, so 7 is stored as 1. The picked days stay
    // for a later switch back.
    exportType_ = type == kDateRange ? kDateRange : kAllTime;
    showRangeError_ = false;
    emit changed();
}

void ExportModel::pickStartDate(int year, int month, int day) {
    if (year > 0) startDate_ = QDate(year, month, day);
    // A year of 0 or less keeps the old day. With an end of 20 March, a start of 25 March clears
    // it, while a start of 20 March keeps it as a range of one day.
    if (startDate_ && endDate_ && *endDate_ < *startDate_) endDate_.reset();
    showRangeError_ = false;
    emit changed();
}

void ExportModel::pickEndDate(int year, int month, int day) {
    if (year > 0) endDate_ = QDate(year, month, day);
    showRangeError_ = false;
    emit changed();
}

QDateTime ExportModel::startPickerInitial(const QDate& today) const {
    return localMidnight(startDate_.value_or(QDate(today.year(), today.month(), 1)));
}

QDateTime ExportModel::endPickerInitial(const QDate& today) const {
    const QDate initial = endDate_.value_or(QDate(today.year(), today.month(), today.daysInMonth()));
    // With a start of 10 June, no end and today 14 May, the month's last day, 31 May, lies before
    // the start, so the picker opens on 10 June.
    return localMidnight(startDate_ && initial < *startDate_ ? *startDate_ : initial);
}

QDateTime ExportModel::endPickerFirst() const { return localMidnight(startDate_.value_or(kFirstPickable)); }

QCoro::QmlTask ExportModel::confirmExport() { return _confirmExport(); }

QCoro::Task<void> ExportModel::_confirmExport() {
    if (busy_ || !walletId_) co_return;
    if (!ensureOnline()) co_return;
    if (exportType_ == kDateRange && (!startDate_ || !endDate_)) {
        showRangeError_ = true;
        emit changed();
        co_return;
    }
    showRangeError_ = false;
    // Set before the first wait, so a second call returns at the top while this one runs.
    busy_ = true;
    emit changed();
    QPointer<ExportModel> self(this);
    // All time passes no days even when some were picked earlier.
    const std::optional<QDate> first = exportType_ == kDateRange ? startDate_ : std::nullopt;
    const std::optional<QDate> last = exportType_ == kDateRange ? endDate_ : std::nullopt;
    QList<InputViewRow> rows;
    try {
        auto& repository = RepositoryRegistry::instance().input();
        rows = co_await repository.queryWalletAllPages(*walletId_, first, last);
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("CSV export read failed: ") + QString::fromUtf8(e.what()));
    }
    if (!self || !sheetShown_) co_return;
    if (rows.isEmpty()) {
        const QString title = CsvTransferStrings::noDataTitle();
        const QString message = CsvTransferStrings::noDataMessage();
        co_await showAppNoticeDialog(title, message);
    } else {
        const QByteArray bytes = supabaseToCSV(rows).value_or(QByteArray());
        co_await save(bytes);
    }
    if (self) { busy_ = false; emit changed(); }
}

// `bytes` is a reference, so the caller must keep the array alive until the task ends;
// _confirmExport does so by awaiting it with a local.
QCoro::Task<void> ExportModel::save(const QByteArray& bytes) {
    QPointer<ExportModel> self(this);
    bool failed = false;
    std::optional<QString> savedTo;
    try {
        const QString name = csvExportFileName(QDateTime::currentDateTime());
        savedTo = co_await FileDownload::instance().downloadFile(name, bytes);
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("CSV export save failed: ") + QString::fromUtf8(e.what()));
        // A catch block cannot contain co_await, so the failure is remembered and its notice is
        // shown below.
        failed = true;
    }
    if (!self || !sheetShown_) co_return;
    if (failed) {
        const QString title = CsvTransferStrings::saveFailedTitle();
        const QString message = CsvTransferStrings::saveFailedMessage();
        co_await showAppNoticeDialog(title, message);
        co_return;
    }
    if (!savedTo) co_return;
    showAppSnackBar(CsvTransferStrings::exportCompleted());
    // Emitted last because the sheet closes on it; no member is used afterwards.
    emit exported();
}
