/*
 * Holds the working side of the add and edit forms for a recurring definition: text, category,
 * date and currency changes go in, notify signals come out. What is entered lives in the model
 * that formModel() returns, while the three error texts, the amount text and the saving flag stay
 * in this object. A save runs validate(), then checks the category, turns the amount into columns,
 * adds the remaining columns and hands them to the page's write(). Setters change the state before
 * they emit, so a binding that reads back during the signal gets the new value. The category lists
 * have to be loaded before a type's first category can be selected.
 */
#include "app_pages/recurring/recurring_form/recurring_form_state.h"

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

CategoryDataStruct categoryFrom(const CategoryRow& row, const QString& type) {
    CategoryDataStruct category;
    category.title = row.title().value_or(QString());
    category.id = row.id();
    category.type = type;
    // Without an icon in the row the struct keeps its own default, the same one categoryIconUrl()
    // returns when nothing is selected.
    if (const std::optional<QString> icon = row.iconImageUrl(); icon && !icon->isEmpty()) category.iconImageUrl = *icon;
    return category;
}

}  // namespace

RecurringFormState::RecurringFormState(QObject* parent) : QObject(parent) {
    // The note under the amount and the wallet's currency follow the app state.
    connect(&FFAppState::instance(), &FFAppState::changed, this, &RecurringFormState::amountChanged);
}

void RecurringFormState::setItemText(const QString& text) {
    // Equal text ends here without a signal, so a field bound in both directions does not echo its
    // own change.
    if (text == formModel().itemFieldText) return;
    formModel().itemFieldText = text;
    // Typing only takes an error away; a new one appears when validate() runs.
    if (!itemError_.isEmpty() && !text.isEmpty()) {
        itemError_.clear();
        emit errorsChanged();
    }
    emit fieldsChanged();
}

void RecurringFormState::setIntervalText(const QString& text) {
    if (text == formModel().intervalText) return;
    formModel().intervalText = text;
    // intervalValue() reads the model, so the new text has to be stored first. With an error
    // showing, "0" leaves it in place and "3" clears it.
    if (!intervalError_.isEmpty() && intervalValue()) {
        intervalError_.clear();
        emit errorsChanged();
    }
    emit fieldsChanged();
}

void RecurringFormState::setNoteText(const QString& text) {
    if (text == formModel().noteFieldText) return;
    formModel().noteFieldText = text;
    emit fieldsChanged();
}

void RecurringFormState::setIntervalUnit(const QString& unit) {
    if (unit == formModel().dropDownValue) return;
    formModel().dropDownValue = unit;
    emit fieldsChanged();
}

void RecurringFormState::setEntryCurrency(const QString& code) {
    if (code == entryCurrency_) return;
    entryCurrency_ = code;
    emit amountChanged();
}

void RecurringFormState::setInitialAmountText(const QString& text) {
    initialAmountText_ = text;
    // The checked text is seeded along with the shown one, so a save without any edit of the
    // amount still validates and parses the stored value.
    amountFieldText_ = text;
    emit amountChanged();
}

void RecurringFormState::setFieldTexts(const QString& item, const QString& interval, const QString& note) {
    formModel().itemFieldText = item;
    formModel().intervalText = interval;
    formModel().noteFieldText = note;
    // The bindings are told first, so the properties already give the new texts when seeded() asks
    // the view to show them again.
    emit fieldsChanged();
    emit seeded();
}

void RecurringFormState::amountEdited(const QString& plainText) {
    amountFieldText_ = plainText;
    // Uses the same check as validate(), so the message goes as soon as the text would pass a
    // save.
    if (!amountError_.isEmpty() && !amountRequiredError(plainText)) {
        amountError_.clear();
        emit errorsChanged();
    }
}

QString RecurringFormState::categoryTitle() const {
    const QString title = formModel().selectedCategory ? formModel().selectedCategory->title() : QString();
    return title.isEmpty() ? QStringLiteral("title") : title;
}

QString RecurringFormState::categoryIconUrl() const {
    return formModel().selectedCategory ? formModel().selectedCategory->iconImageUrl() : CategoryDataStruct().iconImageUrl();
}

QString RecurringFormState::subcategoryTitle() const {
    return formModel().selectedSubcategory ? formModel().selectedSubcategory->title() : QStringLiteral("-");
}

void RecurringFormState::setTransactionType(const QString& type) {
    // The selected category is left as it is. A caller has to select one of the new type
    // afterwards, or runSave() refuses the mismatch.
    formModel().transactionType = type;
    emit categoryChanged();
}

void RecurringFormState::setSelectedCategory(std::optional<CategoryDataStruct> category) {
    formModel().selectedCategory = std::move(category);
    emit categoryChanged();
}

void RecurringFormState::setSelectedSubcategory(std::optional<SubcategoryDataStruct> subcategory) {
    formModel().selectedSubcategory = std::move(subcategory);
    emit categoryChanged();
}

void RecurringFormState::selectFirstCategoryOf(const QString& type) {
    const QList<CategoryRow>& rows = type == kIncome ? formModel().incomeCategories : formModel().expenseCategories;
    // An empty list still yields a selected category that carries just the type: hasCategory() is
    // then true, and it is the id check in runSave() that stops the save.
    CategoryDataStruct first;
    if (!rows.isEmpty()) first = categoryFrom(rows.first(), type);
    first.type = type;
    setSelectedCategory(first);
}

void RecurringFormState::chooseType(const QString& type) {
    // Anything but "Income" counts as "Expense". The type is stored first because the last step
    // picks the category from the stored, normalised value.
    setTransactionType(type == kIncome ? kIncome : kExpense);
    setSelectedSubcategory(std::nullopt);
    selectFirstCategoryOf(formModel().transactionType);
}

void RecurringFormState::categoryChosen(const QVariantMap& category) {
    CategoryDataStruct chosen;
    chosen.title = category.value(QStringLiteral("title")).toString();
    chosen.id = category.value(QStringLiteral("id")).toLongLong();
    chosen.type = category.value(QStringLiteral("type")).toString();
    const QString icon = category.value(QStringLiteral("iconImageUrl")).toString();
    if (!icon.isEmpty()) chosen.iconImageUrl = icon;
    // A subcategory belongs to its category, so it goes when the id differs and stays when the
    // same category is picked again. The comparison has to come before the selection is
    // overwritten; the signal from setSelectedCategory() then covers both changes.
    if (!formModel().selectedCategory || formModel().selectedCategory->id() != chosen.id()) formModel().selectedSubcategory.reset();
    // Set for a pick from the list but not by chooseType(), so a page can tell the two apart.
    userPickedCategory_ = true;
    setSelectedCategory(chosen);
}

void RecurringFormState::subcategoryChosen(const QVariantMap& subcategory) {
    SubcategoryDataStruct chosen;
    chosen.title = subcategory.value(QStringLiteral("title")).toString();
    chosen.id = subcategory.value(QStringLiteral("id")).toLongLong();
    setSelectedSubcategory(chosen);
}

void RecurringFormState::clearSubcategory() { setSelectedSubcategory(std::nullopt); }

QCoro::Task<void> RecurringFormState::loadCategories() {
    // The form can be destroyed while the requests run, and a QPointer turns null when that
    // happens.
    QPointer<RecurringFormState> self = this;
    CategoryRepository& categories = RepositoryRegistry::instance().category();
    const qint64 walletId = FFAppState::instance().currentWalletId();
    QList<CategoryRow> expense;
    QList<CategoryRow> income;
    try {
        // Both requests are created before the first await, so they can overlap instead of running
        // one after the other.
        auto expenseLoad = categories.queryForWallet(walletId, kExpense);
        auto incomeLoad = categories.queryForWallet(walletId, kIncome);
        expense = co_await std::move(expenseLoad);
        income = co_await std::move(incomeLoad);
    } catch (const std::exception& e) {
        // If either request fails, both lists stay as they were and the caller sees no exception.
        // Nothing here touches a member, since the form may be gone by now.
        logLine(kTag, QStringLiteral("categories not loaded: ") + QString::fromUtf8(e.what()));
        co_return;
    }
    if (!self) co_return;
    // Both lists are replaced together and no signal is sent; selecting a category from them is
    // left to the caller.
    formModel().expenseCategories = std::move(expense);
    formModel().incomeCategories = std::move(income);
}

void RecurringFormState::setNextDate(std::optional<QDateTime> date) {
    formModel().nextDate = std::move(date);
    emit dateChanged();
}

// Tomorrow at this time of day: 24 hours on would be the day after on a 23-hour day.
QDateTime RecurringFormState::firstPickDate() const { return selectedDateNextDay(Clock::instance().now()); }

QDateTime RecurringFormState::lastPickDate() const { return QDateTime(QDate(2050, 1, 1), QTime(0, 0)); }

// Without a chosen date this follows the clock, so the form shows, and saves, tomorrow at the
// current time of day.
QDateTime RecurringFormState::pickerDate() const { return formModel().nextDate.value_or(firstPickDate()); }

QString RecurringFormState::dateText() const {
    const QString text = dateTimeFormat(QStringLiteral("yMMMd"), pickerDate(), LocalizationsScope::instance().languageCode());
    return text.isEmpty() ? QStringLiteral("date") : text;
}

void RecurringFormState::datePickerClosedOn(int year, int month, int day) {
    const QDate picked(year, month, day);
    if (!picked.isValid()) return;  // dismissed: the next date stays
    // A picked day starts at midnight, unlike the default, which carries a time of day.
    formModel().datePicked = QDateTime(picked, QTime(0, 0));
    setNextDate(formModel().datePicked);
}

std::optional<qint64> RecurringFormState::intervalValue() const {
    const QString text = formModel().intervalText.trimmed();
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    // toLongLong() accepts a leading plus sign, so that is refused separately. " 7 " gives 7,
    // while "0", "-2", "+3", "1.5" and a number too large for 64 bits give none.
    if (!ok || value < 1 || text.startsWith(QLatin1Char('+'))) return std::nullopt;
    return value;
}

bool RecurringFormState::validate() {
    // All three fields are checked before returning, so every message shows at once. An empty
    // string means no error and also removes the message of an earlier try.
    itemError_ = formModel().itemFieldText.isEmpty() ? FFLocalizations::of().getText(itemErrorKey()) : QString();
    if (formModel().intervalText.trimmed().isEmpty())
        intervalError_ = FFLocalizations::of().getText(QStringLiteral("qt9pvtf1"));  // Interval is required
    else
        intervalError_ = intervalValue() ? QString() : RecurringStrings::intervalWholeNumber();
    amountError_ = amountRequiredError(amountFieldText_).value_or(QString());
    emit errorsChanged();
    return itemError_.isEmpty() && intervalError_.isEmpty() && amountError_.isEmpty();
}

// The buttons wait for their actions through the tasks these return.
static void registerRecurringQmlTasks() { QCoro::Qml::registerTypes(); }
// Runs when the application object is constructed, so the task type is registered before a page
// can call saveTask().
Q_COREAPP_STARTUP_FUNCTION(registerRecurringQmlTasks)

QCoro::QmlTask RecurringFormState::saveTask() { return runSave(); }

QCoro::Task<bool> RecurringFormState::runSave() {
    // A page may override ready() with conditions of its own, so the running save is tested
    // separately.
    if (saving_ || !ready()) co_return false;
    if (!validate()) co_return false;
    // A real category of the chosen type; a category id of 0 names none.
    if (!formModel().selectedCategory || formModel().selectedCategory->type() != formModel().transactionType || formModel().selectedCategory->id() <= 0) {
        // Nothing of the form is read after this wait, so it needs no check that the form still
        // exists.
        co_await showAppNoticeDialog(RecurringStrings::categoryMismatchTitle(), RecurringStrings::categoryMismatchMessage(),
                                     TransactionStrings::dismiss());
        co_return false;
    }
    const double amount = parseFormattedAmount(amountFieldText_);
    // An empty code means that no entry currency was chosen, which is passed on as none rather
    // than as a currency named "".
    const std::optional<QString> entry = entryCurrency_.isEmpty() ? std::nullopt : std::optional<QString>(entryCurrency_);
    std::optional<QJsonObject> amountColumns = recurringAmountFields(entry, amount, clearOriginal());
    // The page gets a chance to supply its own columns when no rate is known; the base version has
    // none, and the save then ends with the message below.
    if (!amountColumns) amountColumns = amountColumnsWithoutRate(amount);
    if (!amountColumns) {
        showAppSnackBar(AppStrings::noExchangeRateFor(entryCurrency_));
        co_return false;
    }
    QJsonObject columns = *amountColumns;
    columns.insert(QStringLiteral("category_id"), formModel().selectedCategory->id());
    // An explicit null rather than a missing key, so that an update can also clear a stored
    // subcategory. The unit and the note follow the same rule.
    columns.insert(QStringLiteral("subcategory_id"),
                   formModel().selectedSubcategory ? QJsonValue(formModel().selectedSubcategory->id()) : QJsonValue(QJsonValue::Null));
    columns.insert(QStringLiteral("item"), formModel().itemFieldText);
    columns.insert(QStringLiteral("type"), formModel().transactionType);
    // Read once, because the default date moves with the clock and both columns must get the same
    // value. The text has no zone offset: 9 March 2026 picked in the calendar becomes
    // "2026-03-09T00:00:00.000".
    const QString next = pickerDate().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    columns.insert(QStringLiteral("next_occurrence"), next);
    columns.insert(QStringLiteral("next_date"), next);
    // validate() has already made sure of a value, and nothing is awaited between it and this line
    // on the way here.
    columns.insert(QStringLiteral("interval_value"), *intervalValue());
    columns.insert(QStringLiteral("interval_unit"), formModel().dropDownValue.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(formModel().dropDownValue));
    columns.insert(QStringLiteral("note"), formModel().noteFieldText.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(formModel().noteFieldText));

    QPointer<RecurringFormState> self = this;
    // Set before the request starts, so a second tap during the write returns false at the top.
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
    // The columns were written, so the result is true even though the page is gone. Going on would
    // pop whichever page is now on top.
    if (!self) co_return true;
    saving_ = false;
    emit savingChanged();
    // The app state outlives the form, so its amount text is reset here, and only after a
    // successful write.
    FFAppState::instance().setAmountText(QStringLiteral("0"));
    close();
    co_return true;
}

void RecurringFormState::close() {
    if (AppRouter* router = appNavigatorKey().currentRouter()) safePop(*router);
}
