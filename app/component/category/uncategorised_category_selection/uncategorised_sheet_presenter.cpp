/*
 * Shows one sheet at a time and turns its closing into a return value. Each open waits until the
 * current sheet is closed, publishes its own through currentChanged, then sleeps until finished.
 * The wait is a loop because another waiting opener may have put up its sheet first.
 */
#include "component/category/uncategorised_category_selection/uncategorised_sheet_presenter.h"

#include <QQmlEngine>

#include "kivo/presenter/presenter_slot.h"
#include <qcoro/qcorosignal.h>

UncategorisedSheetPresenter::UncategorisedSheetPresenter(QObject* parent) : QObject(parent) {}

UncategorisedSheetPresenter& UncategorisedSheetPresenter::instance() {
    static UncategorisedSheetPresenter* presenter = new UncategorisedSheetPresenter(nullptr);
    return *presenter;
}

UncategorisedSheetPresenter* UncategorisedSheetPresenter::create(QQmlEngine*, QJSEngine*) {
    // Without this the QML engine would take ownership of the singleton and could delete the
    // instance C++ still uses.
    QQmlEngine::setObjectOwnership(&instance(), QQmlEngine::CppOwnership);
    return &instance();
}

QCoro::Task<std::optional<CategoryDataStruct>> UncategorisedSheetPresenter::open(std::optional<InputRow> row, QString type) {
    // One sheet after another: an entry's sheet waits for the one before to close.
    while (current_ && !current_->isClosed()) co_await qCoro(current_.data(), &UncategorisedCategorySelectionWidgetState::finished);
    auto* sheet = new UncategorisedCategorySelectionWidgetState(std::move(row), std::move(type), this);
    QPointer<UncategorisedCategorySelectionWidgetState> guard(sheet);
    current_ = sheet;
    emit currentChanged();
    co_await qCoro(sheet, &UncategorisedCategorySelectionWidgetState::finished);
    std::optional<CategoryDataStruct> result = guard ? guard->result() : std::nullopt;
    // An opener woken by the same signal may already have published its sheet, which must not be
    // cleared.
    if (current_ == sheet) {
        current_ = nullptr;
        emit currentChanged();
    }
    if (guard) guard->deleteLater();
    co_return result;
}

void UncategorisedSheetPresenter::resetForTesting() {
    dropSlotForTesting(current_, [this] { emit currentChanged(); });
}
