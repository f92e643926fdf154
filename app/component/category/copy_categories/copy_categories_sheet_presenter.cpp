/*
 * Runs one sheet from opening to result: open puts a new state object in the slot QML watches,
 * waits until it is done, reads its count and disposes of it.
 */
#include "component/category/copy_categories/copy_categories_sheet_presenter.h"

#include <QQmlEngine>

#include "kivo/presenter/presenter_slot.h"
#include "kivo/util/async.h"

CopyCategoriesSheetPresenter::CopyCategoriesSheetPresenter(QObject* parent) : QObject(parent) {}

CopyCategoriesSheetPresenter& CopyCategoriesSheetPresenter::instance() {
    // Allocated once and not deleted, so it outlives any QML engine that uses it.
    static CopyCategoriesSheetPresenter* presenter = new CopyCategoriesSheetPresenter(nullptr);
    return *presenter;
}

CopyCategoriesSheetPresenter* CopyCategoriesSheetPresenter::create(QQmlEngine*, QJSEngine*) {
    // Without this the engine could delete the shared object, leaving later callers a dangling
    // instance.
    QQmlEngine::setObjectOwnership(&instance(), QQmlEngine::CppOwnership);
    return &instance();
}

QCoro::Task<int> CopyCategoriesSheetPresenter::open(qint64 targetWalletId, QString targetWalletName) {
    std::function<CopyCategoriesSheetState*()> make = [this, targetWalletId, targetWalletName] {
        auto* sheet = new CopyCategoriesSheetState(targetWalletId, targetWalletName, this);
        // Started, not awaited, so the sheet can show its loading state meanwhile.
        startTask(sheet->load(), QStringLiteral("[CopyCategories]"));
        return sheet;
    };
    std::function<void()> changed = [this] { emit currentChanged(); };
    const QPointer<CopyCategoriesSheetState> sheet = co_await presentInSlot(current_, std::move(make), std::move(changed));
    // The sheet may be destroyed during the wait; the guarded pointer is then null and the result
    // 0.
    const int created = sheet ? sheet->result() : 0;
    if (sheet) sheet->deleteLater();
    co_return created;
}

QCoro::Task<int> showCopyCategoriesSheet(qint64 targetWalletId, QString targetWalletName) {
    co_return co_await CopyCategoriesSheetPresenter::instance().open(targetWalletId, std::move(targetWalletName));
}

void CopyCategoriesSheetPresenter::resetForTesting() {
    dropSlotForTesting(current_, [this] { emit currentChanged(); });
}
