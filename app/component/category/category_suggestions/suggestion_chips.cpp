/*
 * Builds the map a chip is drawn from, and links the create sheet to the stored suggestion lists
 * through a callback that can outlive the page that asked for it.
 */
#include "component/category/category_suggestions/suggestion_chips.h"

#include <QPointer>

#include "app_state.h"
#include "component/category/create_category_during_selection/create_category_during_selection_widget_state.h"

QVariantMap suggestionChip(qsizetype index, const CategoryDataStruct& shown, bool selected) {
    return {{QStringLiteral("index"), int(index)},
            {QStringLiteral("title"), shown.title()},
            {QStringLiteral("iconUrl"), shown.iconImageUrl()},
            {QStringLiteral("selected"), selected}};
}

void addCreatedCategoriesToSuggestions(QObject* createSheetState, QObject* receiver,
                                       std::function<void(const CategoryDataStruct&)> added) {
    auto* sheet = qobject_cast<CreateCategoryDuringSelectionWidgetState*>(createSheetState);
    // A null object or one of another type ends here, with no callback set.
    if (!sheet) return;
    QPointer<QObject> alive(receiver);
    sheet->setOnCategoryCreated([alive, added = std::move(added)](CategoryDataStruct category) -> QCoro::Task<void> {
        FFAppState& app = FFAppState::instance();
        // Any type other than exactly "Expense" lands in the income list.
        if (category.type() == QLatin1String("Expense"))
            app.addToDefaultCategoryExpense(category);
        else
            app.addToDefaultCategoryIncome(category);
        // The list is updated first, so the category is stored even when the receiver is gone and
        // `added` is skipped.
        if (alive) added(category);
        co_return;
    });
}
