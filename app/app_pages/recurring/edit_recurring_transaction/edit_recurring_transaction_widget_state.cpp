/*
 * Fills the recurring form from the list's row, refines it from the stored row and writes the
 * changes back under the same id. The row must be set before start, which takes the date,
 * category, type and amount from it. The stored row is then read alongside the categories, and
 * saving stays blocked until both have finished. Flags remember what that read brought, so that
 * write can tell a note the user cleared from one that was never loaded.
 */
#include "app_pages/recurring/edit_recurring_transaction/edit_recurring_transaction_widget_state.h"

#include <QPointer>

#include "app_state.h"
#include "kivo/custom_functions/number_helpers.h"
#include "kivo/util/async.h"
#include "kivo/util/log.h"
#include "repositories/recurring_repository.h"
#include "repositories/repository_registry.h"

namespace {
const QString kTag = QStringLiteral("[RecurringEdit]");
}

EditRecurringTransactionWidgetState::EditRecurringTransactionWidgetState(QObject* parent) : RecurringFormState(parent) {}

void EditRecurringTransactionWidgetState::setRecurringTransaction(const QVariantMap& row) {
    row_ = RecurringTransactionsViewRow(QJsonObject::fromVariantMap(row));
    formModel().dropDownValue = row_.intervalUnit().value_or(QString());
    // The note is left empty for now; loadStored fills it in from the stored row.
    setFieldTexts(row_.item().value_or(QString()),
                  row_.intervalValue() ? QString::number(*row_.intervalValue()) : QString(), QString());
    emit rowChanged();
}

void EditRecurringTransactionWidgetState::start() {
    setNextDate(row_.nextDate());
    CategoryDataStruct category;
    category.title = row_.categoryTitle().value_or(QString());
    category.id = row_.categoryId().value_or(0);
    category.type = row_.categoryType().value_or(QString());
    if (const auto icon = row_.categoryIconImageUrl(); icon && !icon->isEmpty()) category.iconImageUrl = *icon;
    setSelectedCategory(category);
    if (const std::optional<qint64> sub = row_.subcategoryId()) {
        SubcategoryDataStruct subcategory;
        subcategory.id = *sub;
        subcategory.title = row_.subcategoryTitle().value_or(QString());
        setSelectedSubcategory(subcategory);
    }
    // The form saves only if this type equals the category's, so both come from the same row; a
    // row without a type counts as an expense.
    setTransactionType(row_.type().value_or(QStringLiteral("Expense")));
    const QString amount = cleanSupabaseNumber(row_.amount());
    FFAppState::instance().setAmountText(amount);
    // Gives the form model the same amount as the app state, since validation and saving read the
    // model's copy.
    setInitialAmountText(amount);
    startTask(loadStored(), kTag);
}

QCoro::Task<void> EditRecurringTransactionWidgetState::loadStored() {
    QPointer<EditRecurringTransactionWidgetState> self = this;
    // QCoro tasks start when called, so the categories load while the stored row is being read;
    // the task is awaited further down.
    auto categories = loadCategories();
    std::optional<RecurringTransactionsRow> stored;
    bool read = false;
    try {
        const std::optional<qint64> id = row_.id();
        if (id) stored = co_await RepositoryRegistry::instance().recurring().queryById(*id);
        // Also set when the row has no id or none was found; only a failed read leaves it false.
        read = true;
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("stored definition not read: ") + QString::fromUtf8(e.what()));
    }
    co_await std::move(categories);
    if (!self) co_return;
    if (read && stored) {
        noteRead_ = true;
        // Item and interval are passed back as they stand now, so edits made during the read
        // survive; only the note is replaced.
        setFieldTexts(formModel().itemFieldText, formModel().intervalText, stored->getField<QString>(QStringLiteral("note")).value_or(QString()));
        // An amount entered in another currency replaces the one seeded from the view. Both parts
        // are needed, as an amount without its currency could not be shown or compared.
        if (stored->originalAmount() && stored->originalCurrency()) {
            clearOriginal_ = true;
            storedOriginalAmount_ = stored->originalAmount();
            storedOriginalCurrency_ = stored->originalCurrency()->toUpper();
            setEntryCurrency(storedOriginalCurrency_);
            const QString original = cleanSupabaseNumber(stored->originalAmount());
            FFAppState::instance().setAmountText(original);
            setInitialAmountText(original);
        }
    }
    // Saving may start now; without the stored row the note is left as stored.
    storedRowRead_ = true;
    emit savingChanged();
}

// Called when no rate could be had. With 12.5 EUR stored, 12.5 in "eur" gives an empty object: no
// amount column is written and the rest is saved. With 13 it gives nullopt and the save is
// refused.
std::optional<QJsonObject> EditRecurringTransactionWidgetState::amountColumnsWithoutRate(double amount) const {
    // Unchanged amount and currency keep the stored amount, which needs no rate.
    if (storedOriginalAmount_ && entryCurrency_.toUpper() == storedOriginalCurrency_ && amount == *storedOriginalAmount_)
        return QJsonObject();
    return std::nullopt;
}

QCoro::Task<void> EditRecurringTransactionWidgetState::write(QJsonObject columns) {
    // An empty note here may only mean that it was not loaded. Without the column the update
    // leaves the stored note alone; a note typed by the user is still written.
    if (!noteRead_ && formModel().noteFieldText.isEmpty()) columns.remove(QStringLiteral("note"));
    const std::optional<qint64> id = row_.id();
    // Caught by runSave, which logs it and keeps the page open.
    if (!id) throw std::runtime_error("the definition has no id");
    co_await RepositoryRegistry::instance().recurring().update(*id, columns);
}

void EditRecurringTransactionWidgetState::deleteDialogClosed(bool deleted) {
    if (deleted) close();
}
