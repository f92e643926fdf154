/*
 * Shows one rules sheet through the `current` slot and completes when presentInSlot returns. C++
 * callers and QML share a single presenter, so a sheet opened from either side appears in the same
 * host. Each opening gets a new sheet state, which starts reading its list as it is made.
 */
#include "component/category/categorisation_rules/categorisation_rule_sheet_presenter.h"

#include <QQmlEngine>

#include "kivo/presenter/presenter_slot.h"
#include "kivo/util/async.h"

CategorisationRuleSheetPresenter::CategorisationRuleSheetPresenter(QObject* parent) : QObject(parent) {}

CategorisationRuleSheetPresenter& CategorisationRuleSheetPresenter::instance() {
    static CategorisationRuleSheetPresenter* presenter = new CategorisationRuleSheetPresenter(nullptr);
    return *presenter;
}

CategorisationRuleSheetPresenter* CategorisationRuleSheetPresenter::create(QQmlEngine*, QJSEngine*) {
    // Without this, the QML engine could take ownership of the shared instance and delete it while
    // C++ still uses it.
    QQmlEngine::setObjectOwnership(&instance(), QQmlEngine::CppOwnership);
    return &instance();
}

QCoro::Task<void> CategorisationRuleSheetPresenter::open() {
    std::function<CategorisationRuleSheetState*()> make = [this] {
        auto* sheet = new CategorisationRuleSheetState(this);
        startTask(sheet->load(), QStringLiteral("[DovraMemory]"));
        return sheet;
    };
    std::function<void()> changed = [this] { emit currentChanged(); };
    const QPointer<CategorisationRuleSheetState> sheet = co_await presentInSlot(current_, std::move(make), std::move(changed));
    // The sheet may already be gone, hence the guarded pointer; deletion waits for the event loop,
    // so handlers still running on the sheet can finish.
    if (sheet) sheet->deleteLater();
}

QCoro::Task<void> showCategorisationRuleSheet() { co_await CategorisationRuleSheetPresenter::instance().open(); }

void CategorisationRuleSheetPresenter::resetForTesting() {
    dropSlotForTesting(current_, [this] { emit currentChanged(); });
}
