/*
 * Keeps one sheet for the whole process and turns its life into a coroutine: an opener is
 * suspended until the sheet emits finished, then the sheet is taken off `current` and deleted.
 */
#include "component/transfer/add_transfer/transfer_sheet_presenter.h"

#include <QQmlEngine>

#include "kivo/presenter/presenter_slot.h"
#include <qcoro/qcorosignal.h>

TransferSheetPresenter::TransferSheetPresenter(QObject* parent) : QObject(parent) {}

TransferSheetPresenter& TransferSheetPresenter::instance() {
    static TransferSheetPresenter* presenter = new TransferSheetPresenter(nullptr);
    return *presenter;
}

TransferSheetPresenter* TransferSheetPresenter::create(QQmlEngine*, QJSEngine*) {
    // Without this the QML engine would own the object and could delete it while C++ callers still
    // use it.
    QQmlEngine::setObjectOwnership(&instance(), QQmlEngine::CppOwnership);
    return &instance();
}

// The wait is a loop because several openers can wake on one close, and the first may already have
// put up its sheet.
QCoro::Task<void> TransferSheetPresenter::open(AddTransferParams params) {
    // One sheet at a time: a second opening waits for the first to close.
    while (current_ && !current_->isClosed()) co_await qCoro(current_.data(), &AddTransferModel::finished);
    auto* sheet = new AddTransferModel(std::move(params), this);
    QPointer<AddTransferModel> guard(sheet);
    current_ = sheet;
    emit currentChanged();
    co_await qCoro(sheet, &AddTransferModel::finished);
    // Only its own sheet is cleared, in case the slot has changed during the wait.
    if (current_ == sheet) {
        current_ = nullptr;
        emit currentChanged();
    }
    if (guard) guard->deleteLater();
}

QCoro::Task<void> showAddTransferSheet(AddTransferParams params) {
    co_await TransferSheetPresenter::instance().open(std::move(params));
}

void TransferSheetPresenter::resetForTesting() {
    dropSlotForTesting(current_, [this] { emit currentChanged(); });
}
