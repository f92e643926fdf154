/*
 * Holds the fields of a recurring definition, checks them and assembles the columns that the
 * adding and editing pages write. Setters store a value and emit the signal QML listens to; a
 * shown error is withdrawn once its field is valid again, but is raised only by validate.
 * Categories are loaded per type, and the selected one must match the transaction type when
 * saving. runSave goes from validation through the category and the exchange rate to the page's
 * own write, and closes the page only on success. Code that resumes after an await first checks
 * that the object still exists.
 */
#include "app_pages/recurring/recurring_form/recurring_form_model.h"

#include <QPointer>
#include <qcoro/qcoroqml.h>

#include "app_state.h"
#include "component/common/comma_text_field/comma_text_field_state.h"
#include "component/recurring/recurring_amount_field/recurring_amount_fields.h"
#include "kivo/custom_functions/amount_text.h"
#include "kivo/custom_functions/date_time_format.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/nav/nav_operations.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/custom_functions/period_functions.h"
#include "kivo/util/clock.h"
#include "kivo/util/log.h"
#include "l10n/app_strings.h"
#include "l10n/recurring_strings.h"
#include "l10n/transactions_strings.h"
#include "repositories/category_repository.h"
#include "repositories/repository_registry.h"

namespace {

const QString kTag = QStringLiteral("[RecurringForm]");
const QString kExpense = QStringLiteral("Expense");
const QString kIncome = QStringLiteral("Income");

// The type is passed in because the caller knows which list the row came from. An empty icon
// address is skipped, which keeps the struct's own default.
CategoryDataStruct categoryFrom(const CategoryRow& row, const QString& type) {
    CategoryDataStruct category;
    category.title = row.title().value_or(QString());
    category.id = row.id();
    category.type = type;
    if (const std::optional<QString> icon = row.iconImageUrl(); icon && !icon->isEmpty()) category.iconImageUrl = *icon;
    return category;
}

}  // namespace

RecurringFormModel::RecurringFormModel(QObject* parent) : QObject(parent) {
    // The note under the amount and the wallet's currency follow the app state.
    connect(&FFAppState::instance(), &FFAppState::changed, this, &RecurringFormModel::amountChanged);
}

void RecurringFormModel::setItemText(const QString& text) {
    if (text == itemText_) return;
    itemText_ = text;
    if (!itemError_.isEmpty() && !text.isEmpty()) {
        itemError_.clear();
        emit errorsChanged();
    }
    emit fieldsChanged();
}

void RecurringFormModel::setIntervalText(const QString& text) {
    if (text == intervalText_) return;
    intervalText_ = text;
    // The error goes only when the new text is a usable number: changing an empty field to "0"
    // keeps it, changing it to "2" clears it.
    if (!intervalError_.isEmpty() && intervalValue()) {
        intervalError_.clear();
        emit errorsChanged();
    }
    emit fieldsChanged();
}

void RecurringFormModel::setNoteText(const QString& text) {
    if (text == noteText_) return;
    noteText_ = text;
    emit fieldsChanged();
}

void RecurringFormModel::setIntervalUnit(const QString& unit) {
    if (unit == intervalUnit_) return;
    intervalUnit_ = unit;
    emit fieldsChanged();
}

void RecurringFormModel::setEntryCurrency(const QString& code) {
    if (code == entryCurrency_) return;
    entryCurrency_ = code;
    emit amountChanged();
}

// Sets the starting text and the current text together, so a form saved without touching the
// amount still has one to validate and parse.
void RecurringFormModel::setInitialAmountText(const QString& text) {
    initialAmountText_ = text;
    amountFieldText_ = text;
    emit amountChanged();
}

// Assigns the fields directly and signals once for all three; errors already shown are not checked
// again. The extra seeded signal tells listeners that the texts came from code and not from
// typing.
void RecurringFormModel::setFieldTexts(const QString& item, const QString& interval, const QString& note) {
    itemText_ = item;
    intervalText_ = interval;
    noteText_ = note;
    emit fieldsChanged();
    emit seeded();
}

// Keeps the copy that validate and runSave read. There is no amountChanged here, since the text
// comes from the field itself.
void RecurringFormModel::amountEdited(const QString& plainText) {
    amountFieldText_ = plainText;
    if (!amountError_.isEmpty() && !amountRequiredError(plainText)) {
        amountError_.clear();
        emit errorsChanged();
    }
}

QString RecurringFormModel::categoryTitle() const {
    const QString title = selectedCategory_ ? selectedCategory_->title() : QString();
    return title.isEmpty() ? QStringLiteral("title") : title;
}

QString RecurringFormModel::categoryIconUrl() const {
    return selectedCategory_ ? selectedCategory_->iconImageUrl() : CategoryDataStruct().iconImageUrl();
}

QString RecurringFormModel::subcategoryTitle() const {
    return selectedSubcategory_ ? selectedSubcategory_->title() : QStringLiteral("-");
}

void RecurringFormModel::setTransactionType(const QString& type) {
    transactionType_ = type;
    emit categoryChanged();
}

void RecurringFormModel::setSelectedCategory(std::optional<CategoryDataStruct> category) {
    selectedCategory_ = std::move(category);
    emit categoryChanged();
}

void RecurringFormModel::setSelectedSubcategory(std::optional<SubcategoryDataStruct> subcategory) {
    selectedSubcategory_ = std::move(subcategory);
    emit categoryChanged();
}

// With no rows the selection still carries the type but no loaded category, and runSave asks the
// user for a real one.
void RecurringFormModel::selectFirstCategoryOf(const QString& type) {
    const QList<CategoryRow>& rows = type == kIncome ? incomeCategories_ : expenseCategories_;
    CategoryDataStruct first;
    if (!rows.isEmpty()) first = categoryFrom(rows.first(), type);
    first.type = type;
    setSelectedCategory(first);
}

// Anything other than "Income" counts as an expense. The type is set first because the category is
// chosen from its list, and the subcategory is dropped because it belonged to the old category.
// userPickedCategory_ is not set, so a first load that ends later may still select a category of
// this type.
void RecurringFormModel::chooseType(const QString& type) {
    setTransactionType(type == kIncome ? kIncome : kExpense);
    setSelectedSubcategory(std::nullopt);
    selectFirstCategoryOf(transactionType_);
}

void RecurringFormModel::categoryChosen(const QVariantMap& category) {
    CategoryDataStruct chosen;
    chosen.title = category.value(QStringLiteral("title")).toString();
    chosen.id = category.value(QStringLiteral("id")).toLongLong();
    chosen.type = category.value(QStringLiteral("type")).toString();
    const QString icon = category.value(QStringLiteral("iconImageUrl")).toString();
    if (!icon.isEmpty()) chosen.iconImageUrl = icon;
    // Picking the same category again keeps its subcategory; a different id drops it. The reset
    // needs no signal of its own, as setSelectedCategory below emits one for both.
    if (!selectedCategory_ || selectedCategory_->id() != chosen.id()) selectedSubcategory_.reset();
    // Tells a load still running not to replace this choice with the first category.
    userPickedCategory_ = true;
    setSelectedCategory(chosen);
}

void RecurringFormModel::subcategoryChosen(const QVariantMap& subcategory) {
    SubcategoryDataStruct chosen;
    chosen.title = subcategory.value(QStringLiteral("title")).toString();
    chosen.id = subcategory.value(QStringLiteral("id")).toLongLong();
    setSelectedSubcategory(chosen);
}

void RecurringFormModel::clearSubcategory() { setSelectedSubcategory(std::nullopt); }

// Replaces the two lists only when both queries succeed; after a failure the earlier lists stay.
// The error is logged and not passed on, so callers carry on after the await either way.
QCoro::Task<void> RecurringFormModel::loadCategories() {
    QPointer<RecurringFormModel> self = this;
    CategoryRepository& categories = RepositoryRegistry::instance().category();
    const qint64 walletId = FFAppState::instance().currentWalletId();
    QList<CategoryRow> expense;
    QList<CategoryRow> income;
    try {
        // Both queries are started before the first is awaited, so they run side by side.
        auto expenseLoad = categories.queryForWallet(walletId, kExpense);
        auto incomeLoad = categories.queryForWallet(walletId, kIncome);
        expense = co_await std::move(expenseLoad);
        income = co_await std::move(incomeLoad);
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("categories not loaded: ") + QString::fromUtf8(e.what()));
        co_return;
    }
    if (!self) co_return;
    expenseCategories_ = std::move(expense);
    incomeCategories_ = std::move(income);
}

void RecurringFormModel::setNextDate(std::optional<QDateTime> date) {
    nextDate_ = std::move(date);
    emit dateChanged();
}

// Tomorrow at this time of day: 24 hours on would be the day after on a 23-hour day.
QDateTime RecurringFormModel::firstPickDate() const { return selectedDateNextDay(Clock::instance().now()); }

QDateTime RecurringFormModel::lastPickDate() const { return QDateTime(QDate(2050, 1, 1), QTime(0, 0)); }

// Without a date this is worked out again on each call, so the shown date and the saved one both
// fall back to tomorrow.
QDateTime RecurringFormModel::pickerDate() const { return nextDate_.value_or(firstPickDate()); }

QString RecurringFormModel::dateText() const {
    const QString text = dateTimeFormat(QStringLiteral("yMMMd"), pickerDate(), LocalizationsScope::instance().languageCode());
    return text.isEmpty() ? QStringLiteral("date") : text;
}

void RecurringFormModel::datePickerClosedOn(int year, int month, int day) {
    const QDate picked(year, month, day);
    if (!picked.isValid()) return;  // dismissed: the next date stays
    // A picked day starts at midnight, unlike the default date, which keeps the current time of
    // day.
    datePicked_ = QDateTime(picked, QTime(0, 0));
    setNextDate(datePicked_);
}

// Whole numbers from 1 up: " 12 " gives 12, while "0", "1.5" and an empty text give nothing. The
// sign needs its own test because toLongLong would read "+3" as 3.
std::optional<qint64> RecurringFormModel::intervalValue() const {
    const QString text = intervalText_.trimmed();
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    if (!ok || value < 1 || text.startsWith(QLatin1Char('+'))) return std::nullopt;
    return value;
}

// Checks all three fields before returning, so their errors appear together, and overwrites old
// errors with empty texts where a field is now valid. An empty interval and an unusable one get
// different messages.
bool RecurringFormModel::validate() {
    itemError_ = itemText_.isEmpty() ? FFLocalizations::of().getText(itemErrorKey()) : QString();
    if (intervalText_.trimmed().isEmpty())
        intervalError_ = FFLocalizations::of().getText(QStringLiteral("qt9pvtf1"));  // Interval is required
    else
        intervalError_ = intervalValue() ? QString() : RecurringStrings::intervalWholeNumber();
    amountError_ = amountRequiredError(amountFieldText_).value_or(QString());
    emit errorsChanged();
    return itemError_.isEmpty() && intervalError_.isEmpty() && amountError_.isEmpty();
}

// The buttons wait for their actions through the tasks these return.
static void registerRecurringQmlTasks() { QCoro::Qml::registerTypes(); }
Q_COREAPP_STARTUP_FUNCTION(registerRecurringQmlTasks)

QCoro::QmlTask RecurringFormModel::saveTask() { return runSave(); }

QCoro::Task<bool> RecurringFormModel::runSave() {
    // Turns away a second tap during a save, and a save before the page is ready, such as while
    // the editing page still waits for its stored row.
    if (saving_ || !ready()) co_return false;
    if (!validate()) co_return false;
    // A real category of the chosen type; a category id of 0 names none.
    if (!selectedCategory_ || selectedCategory_->type() != transactionType_ || selectedCategory_->id() <= 0) {
        co_await showAppNoticeDialog(RecurringStrings::categoryMismatchTitle(), RecurringStrings::categoryMismatchMessage(),
                                     TransactionStrings::dismiss());
        co_return false;
    }
    const double amount = parseFormattedAmount(amountFieldText_);
    // An empty code means no separate entry currency was chosen.
    const std::optional<QString> entry = entryCurrency_.isEmpty() ? std::nullopt : std::optional<QString>(entryCurrency_);
    std::optional<QJsonObject> amountColumns = recurringAmountFields(entry, amount, clearOriginal());
    // Without a rate the page may still know columns that need none. An empty object counts as an
    // answer and lets the save go on; only nullopt stops it.
    if (!amountColumns) amountColumns = amountColumnsWithoutRate(amount);
    if (!amountColumns) {
        showAppSnackBar(AppStrings::noExchangeRateFor(entryCurrency_));
        co_return false;
    }
    QJsonObject columns = *amountColumns;
    columns.insert(QStringLiteral("category_id"), selectedCategory_->id());
    // An explicit null is sent when there is no subcategory, so that an update clears the stored
    // one instead of leaving it.
    columns.insert(QStringLiteral("subcategory_id"),
                   selectedSubcategory_ ? QJsonValue(selectedSubcategory_->id()) : QJsonValue(QJsonValue::Null));
    columns.insert(QStringLiteral("item"), itemText_);
    columns.insert(QStringLiteral("type"), transactionType_);
    // Formatted once, so both date columns hold the same moment even when the date is a fallback
    // from the clock. The text carries no zone offset, for example "2031-03-14T09:05:00.000".
    const QString next = pickerDate().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    columns.insert(QStringLiteral("next_occurrence"), next);
    columns.insert(QStringLiteral("next_date"), next);
    // Can be dereferenced because validate accepted the interval above and nothing on this path
    // has suspended since.
    columns.insert(QStringLiteral("interval_value"), *intervalValue());
    columns.insert(QStringLiteral("interval_unit"), intervalUnit_.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(intervalUnit_));
    columns.insert(QStringLiteral("note"), noteText_.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(noteText_));

    QPointer<RecurringFormModel> self = this;
    // Set before write is awaited, so a tap that arrives meanwhile is stopped at the top of this
    // method.
    saving_ = true;
    emit savingChanged();
    try {
        co_await write(columns);
    } catch (const std::exception& e) {
        // The page stays open with what was typed.
        logLine(kTag, QStringLiteral("save failed: ") + QString::fromUtf8(e.what()));
        if (self) {
            saving_ = false;
            emit savingChanged();
        }
        co_return false;
    }
    // The write succeeded, so the result is true even if the page has gone; the amount and the
    // navigation are then left alone.
    if (!self) co_return true;
    saving_ = false;
    emit savingChanged();
    // Resets the shared amount text, so the next amount field does not start with this one's
    // value.
    FFAppState::instance().setAmountText(QStringLiteral("0"));
    close();
    co_return true;
}

void RecurringFormModel::close() {
    // Does nothing when no router is current.
    if (AppRouter* router = appNavigatorKey().currentRouter()) safePop(*router);
}
