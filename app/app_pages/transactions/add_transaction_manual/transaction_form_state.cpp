/*
 * Holds the state of a transaction entry form and carries it from typing to a stored row. The view
 * sends in edits and sheet answers, each setter updates the state and emits a change signal, and
 * the view reads the texts again. The amount stays in the currency it was typed in; it is
 * converted to the wallet's currency when it is shown or saved. runSave checks the entry in order
 * and then calls the subclass's writeRow and afterWrite. A subclass also supplies the wallet, its
 * currency and the date used when none is picked.
 */
#include "app_pages/transactions/add_transaction_manual/transaction_form_state.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPointer>
#include <cmath>
#include <qcoro/qcoroqml.h>

#include "app_state.h"
#include "backend/supabase/database/supa_serialize.h"
#include "backend/supabase/storage/supabase_storage.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "kivo/custom_functions/amount_text.h"
#include "kivo/custom_functions/date_time_format.h"
#include "kivo/custom_functions/local_day_start.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/nav/nav_operations.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/async.h"
#include "kivo/util/clock.h"
#include "kivo/util/log.h"
#include "l10n/app_strings.h"
#include "l10n/media_strings.h"
#include "l10n/currency_strings.h"
#include "l10n/transactions_strings.h"
#include "platform/media_picker/file_format_check.h"
#include "platform/media_picker/media_picker.h"
#include "repositories/category_repository.h"
#include "repositories/repository_registry.h"
#include "services/currency/exchange_rate_service.h"

namespace {

const QString kTag = QStringLiteral("[TxnForm]");
// These words are compared with the form's and the category's type and passed to the category
// query, so their spelling is part of the data and is not display text.
const QString kExpense = QStringLiteral("Expense");
const QString kIncome = QStringLiteral("Income");

// "0.##": no grouping, at most two decimals, trailing zeros dropped.
QString plainAmountText(double value) {
    QString text = QString::number(value, 'f', 2);
    // The test for a point protects whole numbers: "100.00" shrinks to "100." and then "100",
    // where the loop stops before the zeros that count. "12.50" becomes "12.5".
    while (text.contains(QLatin1Char('.')) && (text.endsWith(QLatin1Char('0')) || text.endsWith(QLatin1Char('.'))))
        text.chop(1);
    return text;
}

QString errorText(const std::exception& error) { return QString::fromUtf8(error.what()); }

}  // namespace

// The forms' buttons wait for their actions through the tasks these return.
static void registerQmlTasks() { QCoro::Qml::registerTypes(); }
// Runs the registration when the application object is created, so the task type is known before a
// form hands one to QML.
Q_COREAPP_STARTUP_FUNCTION(registerQmlTasks)

TransactionFormState::TransactionFormState(QObject* parent) : QObject(parent) {
    // The current wallet (its currency) and the category lists live in the app state.
    connect(&FFAppState::instance(), &FFAppState::changed, this, [this] {
        emit amountChanged();
        emit categoryChanged();
    });
}

// For use after fields were set directly, without their setters, as when a form opens.
void TransactionFormState::announceAll() {
    emit typeChanged();
    emit itemChanged();
    emit noteChanged();
    emit amountChanged();
    emit dateChanged();
    emit categoryChanged();
    emit pictureChanged();
    emit busyChanged();
}

// Typing can clear the amount error but does not raise one; that is left to runSave. The error
// goes once the text reads as more than zero.
void TransactionFormState::amountEdited(const QString& plainText) {
    typedAmount_ = plainText;
    if (!amountError_.isEmpty() && enteredAmount() > 0) amountError_.clear();
    emit amountChanged();
}

// For amounts set by the code and not typed: the text also goes to the app state. It does not emit
// amountChanged itself.
void TransactionFormState::setTypedAmount(const QString& text) {
    typedAmount_ = text;
    FFAppState::instance().setAmountText(text);
}

void TransactionFormState::setItemText(const QString& text) {
    // The first call goes through even with an unchanged text, so an empty field that is set to
    // empty still becomes touched and gets its error.
    if (text == itemText_ && itemTouched_) return;
    itemText_ = text;
    itemTouched_ = true;
    itemError_ = validateItem(text).value_or(QString());
    emit itemChanged();
}

void TransactionFormState::setNoteText(const QString& text) {
    if (text == noteText_) return;
    noteText_ = text;
    emit noteChanged();
}

std::optional<QString> TransactionFormState::validateItem(const QString& text) const {
    // Only an empty text is refused; spaces count as text.
    if (!text.isEmpty()) return std::nullopt;
    return FFLocalizations::of().getText(QStringLiteral("t37ctt9t")); // Item must not be empty!
}

// The entry code is upper-cased here but the wallet's is not, so walletCurrency() has to return
// upper case.
bool TransactionFormState::isForeignEntry() const {
    return entryCurrency_ && entryCurrency_->toUpper() != walletCurrency();
}

double TransactionFormState::enteredAmount() const {
    return parseFormattedAmount(typedAmount_);
}

// The rate is the worth of one unit of the entry currency in the wallet's currency. There is none
// without an entry currency or when the service has no rate for the pair.
std::optional<double> TransactionFormState::marketRate() const {
    if (!entryCurrency_) return std::nullopt;
    return ExchangeRateService::instance().rate(*entryCurrency_, walletCurrency());
}

// A rate chosen by the user goes before the market rate until it is reset.
std::optional<double> TransactionFormState::activeRate() const { return customRate_ ? customRate_ : marketRate(); }

// Sends both rates, so the sheet can tell the market's from the one in force. An unknown rate goes
// as an empty QVariant and not as 0, which would look like a real rate.
QVariantMap TransactionFormState::rateSheetInput() const {
    const std::optional<double> market = marketRate();
    const std::optional<double> inForce = activeRate();
    return {{QStringLiteral("amount"), enteredAmount()},
            {QStringLiteral("from"), chipCurrency()},
            {QStringLiteral("to"), walletCurrency()},
            {QStringLiteral("marketRate"), market ? QVariant(*market) : QVariant()},
            {QStringLiteral("rateInForce"), inForce ? QVariant(*inForce) : QVariant()}};
}

// Falls back to the wallet's own code when no entry currency is set.
ConversionLineInput TransactionFormState::conversionLineInput() const {
    return {.amount = enteredAmount(),
            .entryCode = entryCurrency_.value_or(walletCurrency()),
            .walletCode = walletCurrency(),
            .walletSymbol = walletSymbol(),
            .rate = activeRate(),
            .source = rateSource()};
}

QString TransactionFormState::convertedText() const {
    if (!isForeignEntry()) return {};
    return ConversionLine(conversionLineInput()).convertedText();
}

QString TransactionFormState::rateText() const {
    if (!isForeignEntry()) return {};
    return ConversionLine(conversionLineInput()).description();
}

QString TransactionFormState::dateText() const {
    // The subclass may return an invalid date for a form without one, and then a placeholder word
    // is shown.
    const QDateTime shown = selectedDate_.value_or(dateWhenNeverPicked());
    if (!shown.isValid()) return QStringLiteral("date");
    return dateTimeFormat(QStringLiteral("yMMMd"), shown, FFLocalizations::of().languageCode());
}

// The picker needs a real day to open on, so an invalid date becomes today. The time of day is
// dropped.
QDateTime TransactionFormState::pickerDate() const {
    const QDateTime shown = selectedDate_.value_or(dateWhenNeverPicked());
    return localDayStart(shown.isValid() ? shown.date() : Clock::instance().today());
}

// An unset category and one with an empty title show the same placeholder.
QString TransactionFormState::categoryTitle() const {
    const QString title = selectedCategory_ ? selectedCategory_->title() : QString();
    return title.isEmpty() ? QStringLiteral("title") : title;
}

QString TransactionFormState::categoryIconUrl() const {
    // Without a category the icon is whatever a newly made struct carries.
    return selectedCategory_ ? selectedCategory_->iconImageUrl() : CategoryDataStruct().iconImageUrl();
}

// Offers the categories of the chosen type, or none while the type is neither of the two known
// ones. The keys are the ones categoryChosen reads back, so a change here has to be made there
// too.
QVariantList TransactionFormState::categoryChoices() const {
    const FFAppState& app = FFAppState::instance();
    const QList<CategoryDataStruct>* list = transactionType_ == kExpense ? &app.categoryListExpense()
                                            : transactionType_ == kIncome ? &app.categoryListIncome()
                                                                          : nullptr;
    QVariantList choices;
    if (!list) return choices;
    for (const CategoryDataStruct& category : *list) {
        choices.append(QVariantMap{{QStringLiteral("title"), category.title()},
                                   {QStringLiteral("id"), category.id()},
                                   {QStringLiteral("type"), category.type()},
                                   {QStringLiteral("iconImageUrl"), category.iconImageUrl()}});
    }
    return choices;
}

QString TransactionFormState::subcategoryTitle() const {
    return selectedSubcategory_ ? selectedSubcategory_->title() : QStringLiteral("-");
}

QVariantMap TransactionFormState::sheetTexts() {
    return {{QStringLiteral("changeRate"), CurrencyStrings::changeRate()}};
}

// The selected category is kept when the type changes. It may then belong to the other type, which
// runSave checks for.
void TransactionFormState::setTransactionType(const QString& type) {
    if (type == transactionType_) return;
    transactionType_ = type;
    emit typeChanged();
    emit categoryChanged();  // the sheet offers the type's categories
}

void TransactionFormState::pickEntryCurrency() { emit currencySheetRequested(chipCurrency()); }

// Gives the typed amount in another currency, or nothing if the amount should stay as typed. It
// goes through the wallet's currency: with a USD wallet, 20 EUR at 1.1 is 22 USD, and at 1.25 USD
// to the pound that is 17.6 GBP before rounding.
std::optional<QString> TransactionFormState::convertEnteredTo(const QString& code) const {
    const double amount = enteredAmount();
    // Written as a negation so that a value that is not a number is refused too.
    if (!(amount > 0)) return std::nullopt;
    if (code == entryCurrency_.value_or(walletCurrency())) return std::nullopt;
    double walletAmount = amount;
    // Without an entry currency the amount is already in the wallet's currency. The rate in force
    // is used, so a custom rate counts in the conversion.
    if (entryCurrency_) {
        const std::optional<double> rate = activeRate();
        if (!rate) return std::nullopt;
        walletAmount = amount * *rate;
    }
    const std::optional<double> targetRate =
        code == walletCurrency() ? std::optional<double>(1.0) : ExchangeRateService::instance().rate(code, walletCurrency());
    // The rate is a divisor below, so zero must not get through.
    if (!targetRate || !(*targetRate > 0)) return std::nullopt;
    return plainAmountText(ExchangeRateService::roundFor(code, walletAmount / *targetRate));
}

void TransactionFormState::entryCurrencyPicked(const QString& picked) {
    const QString code = picked.toUpper();
    // Has to come first: the conversion reads the old entry currency and the old custom rate,
    // which the next lines replace.
    const std::optional<QString> converted = convertEnteredTo(code);
    // The wallet's own currency is stored as no entry currency, which makes the entry an ordinary
    // one without a rate.
    entryCurrency_ = code == walletCurrency() ? std::nullopt : std::optional<QString>(code);
    // A custom rate belongs to the pair of currencies it was given for and would be wrong for the
    // new one.
    customRate_.reset();
    onEntryCurrencyChanged();
    // Without a conversion the typed number stays as it is and simply counts in the new currency.
    if (converted) {
        amountFieldValue_ = *converted;
        setTypedAmount(*converted);
    }
    emit amountChanged();
}

void TransactionFormState::changeRate() { emit rateSheetRequested(); }

// Takes the answer of the rate sheet. The market choice wins over a number sent with it. A custom
// rate must be a finite number above zero; after any other answer the rate in force stays.
void TransactionFormState::rateChosen(const QVariant& rate, bool useMarket) {
    bool ok = false;
    const double value = rate.toDouble(&ok);
    if (useMarket)
        customRate_.reset();
    else if (ok && value > 0 && std::isfinite(value))
        customRate_ = value;
    else
        return;  // no usable rate: the sheet's answer changes nothing
    onEntryCurrencyChanged();
    emit amountChanged();
}

// Handles a picked day and a closed picker alike. A picked day is stored as its first moment.
// Closing without a pick keeps the date if a day was picked before; if none was, the date is taken
// anew from dateWhenNeverPicked(), which in the manual form is the current time.
void TransactionFormState::datePickerClosed(const QDate& pickedDay) {
    if (pickedDay.isValid())
        pickedDay_ = localDayStart(pickedDay);
    else if (pickedDay_)
        pickedDay_ = selectedDate_.value_or(dateWhenNeverPicked());
    selectedDate_ = pickedDay_ ? *pickedDay_ : dateWhenNeverPicked();
    emit dateChanged();
}

// Rebuilds the category from the map the sheet was given. A missing id becomes 0, which runSave
// treats as no category.
void TransactionFormState::categoryChosen(const QVariantMap& category) {
    CategoryDataStruct chosen;
    chosen.title = category.value(QStringLiteral("title")).toString();
    chosen.id = category.value(QStringLiteral("id")).toLongLong();
    chosen.type = category.value(QStringLiteral("type")).toString();
    const QString icon = category.value(QStringLiteral("iconImageUrl")).toString();
    if (!icon.isEmpty()) chosen.iconImageUrl = icon;
    selectedCategory_ = chosen;
    // A subcategory belongs to the category it was chosen under, so a new category drops it.
    selectedSubcategory_.reset();
    // The subclass's step runs before the signal, so what it changes is in place when the view
    // reads again.
    onCategoryPicked();
    emit categoryChanged();
}

void TransactionFormState::subcategoryChosen(const QVariantMap& subcategory) {
    SubcategoryDataStruct chosen;
    chosen.title = subcategory.value(QStringLiteral("title")).toString();
    chosen.id = subcategory.value(QStringLiteral("id")).toLongLong();
    selectedSubcategory_ = chosen;
    emit categoryChanged();
}

void TransactionFormState::clearSubcategory() {
    selectedSubcategory_.reset();
    emit categoryChanged();
}

// Loads the wallet's expense and income categories into the app state. A failed load is logged and
// leaves that type's list empty without touching the other.
QCoro::Task<void> TransactionFormState::loadWalletCategories(qint64 walletId, bool withTitleAndId) {
    FFAppState& app = FFAppState::instance();
    // Emptied before the first wait, so another wallet's categories are not on offer while the new
    // ones load.
    app.setCategoryListExpense({});
    app.setCategoryListIncome({});
    app.setExpenseLoopIndex(0);
    app.setIncomeLoopIndex(0);
    QPointer<TransactionFormState> self = this;
    // The type is taken by value because the coroutine uses it after its first wait. loadType
    // itself has to live until both tasks have ended, since the coroutines read its captures;
    // awaiting both below ensures that.
    auto loadType = [walletId, withTitleAndId](QString type) -> QCoro::Task<QList<CategoryDataStruct>> {
        QList<CategoryDataStruct> categories;
        try {
            const QList<CategoryRow> rows = co_await RepositoryRegistry::instance().category().queryForWallet(walletId, type);
            for (const CategoryRow& row : rows) {
                CategoryDataStruct category;
                category.title = row.title().value_or(QString());
                category.id = row.id();
                // A row without an icon keeps the struct's default one.
                if (row.iconImageUrl()) category.iconImageUrl = *row.iconImageUrl();
                category.type = type;
                // Joins both into one text when asked to: Food with the id 12 becomes
                // "Food(id:12)".
                if (withTitleAndId)
                    category.titleAndId = category.title() + QStringLiteral("(id:") + QString::number(row.id()) + QLatin1Char(')');
                categories.append(category);
            }
        } catch (const std::exception& e) {
            // A missing list leaves the category sheet without that type's entries.
            logLine(kTag, QStringLiteral("category load failed: ") + errorText(e));
        }
        co_return categories;
    };
    // QCoro tasks start when they are called, so both queries are under way before the first is
    // awaited.
    auto expenseTask = loadType(kExpense);
    auto incomeTask = loadType(kIncome);
    const QList<CategoryDataStruct> expense = co_await std::move(expenseTask);
    const QList<CategoryDataStruct> income = co_await std::move(incomeTask);
    // If the form has closed meanwhile, its results are not written over the app state.
    if (!self) co_return;
    app.setCategoryListExpense(expense);
    app.setCategoryListIncome(income);
    app.update();
}

void TransactionFormState::attachImage() {
    if (uploading_) return;
    startTask(runAttachImage(), kTag);
}

// Lets the user choose files, checks them, uploads them and shows the first as the entry's
// picture. Each way out before the new address is set leaves the earlier picture in place.
QCoro::Task<void> TransactionFormState::runAttachImage() {
    QPointer<TransactionFormState> self = this;
    MediaSourceSheetTexts sheetTexts;
    sheetTexts.title = MediaStrings::chooseSource();
    sheetTexts.photoGallery = MediaStrings::photoGallery();
    sheetTexts.camera = MediaStrings::camera();
    const std::optional<QList<SelectedFile>> files =
        co_await MediaPicker::instance().selectMediaWithSourceBottomSheet(50, signedInUserId(), std::move(sheetTexts));
    if (!self || !files || files->isEmpty()) co_return;
    // One file of the wrong format ends the whole choice before anything is uploaded.
    for (const SelectedFile& file : *files)
        if (!validateFileFormat(file.storagePath, file.bytes, AppStrings::invalidFileFormat())) co_return;
    // Set after the choice and the check, so the form is busy for the upload alone. Both outcomes
    // below clear it again.
    uploading_ = true;
    emit busyChanged();
    QList<QString> urls;
    try {
        urls = co_await uploadSupabaseStorageFiles(*files);
    } catch (const std::exception& e) {
        if (!self) co_return;
        uploading_ = false;
        emit busyChanged();
        // Failed to save:
        showAppSnackBar(FFLocalizations::of().getText(QStringLiteral("common.save_failed")) + QLatin1Char(' ') + errorText(e));
        co_return;
    }
    if (!self) co_return;
    uploading_ = false;
    // The first address is taken only if as many came back as files were sent. Otherwise the
    // earlier address stays.
    if (urls.size() == files->size()) uploadedFileUrl_ = urls.first();
    if (!uploadedFileUrl_.isEmpty()) imageUrl_ = uploadedFileUrl_;
    emit busyChanged();
    emit pictureChanged();
}

// Clears both addresses. If uploadedFileUrl_ were kept, a later upload with a short answer would
// bring the removed picture back.
void TransactionFormState::removeImage() {
    imageUrl_ = QString();
    uploadedFileUrl_.clear();
    emit pictureChanged();
}

double TransactionFormState::storedAmount(double entered, bool foreign, std::optional<double> rate) const {
    if (!foreign) return entered;
    return ExchangeRateService::roundFor(walletCurrency(), entered * *rate);
}

QString TransactionFormState::serializedDate() const {
    return supaSerialize<QDateTime>(selectedDate_.value_or(dateWhenNeverPicked())).toString();
}

QCoro::QmlTask TransactionFormState::saveTask() { return runSave(); }

// The texts are taken by value so that they live in the coroutine while the dialog is open.
QCoro::Task<void> TransactionFormState::refuse(QString title, QString message) {
    co_await showAppNoticeDialog(title, message, TransactionStrings::dismiss());
}

// Checks the entry, stores it and closes the form. The result is true once the row is written,
// even if the form has gone since. A refused entry gives false and leaves the form open with its
// contents.
QCoro::Task<bool> TransactionFormState::runSave() {
    if (saving_) co_return false;
    QPointer<TransactionFormState> self = this;
    // Marks the field as touched, so a user who never typed in it sees its error as well.
    itemTouched_ = true;
    itemError_ = validateItem(itemText_).value_or(QString());
    if (!itemError_.isEmpty()) {
        emit itemChanged();
        co_return false;
    }
    const double entered = enteredAmount();
    // A zero amount would be stored but left out of every list, so it is refused.
    if (!(entered > 0)) {
        amountError_ = TransactionStrings::amountAboveZero();
        emit amountChanged();
        co_return false;
    }
    if (transactionType_ != kExpense && transactionType_ != kIncome) {
        co_await refuse(TransactionStrings::chooseType());
        co_return false;
    }
    // Read once here and handed on, so the stored amount and the stored rate come from the same
    // values.
    const bool foreign = isForeignEntry();
    const std::optional<double> rate = activeRate();
    // Without a rate the wallet amount cannot be worked out, so the rate sheet is opened instead
    // of showing a notice.
    if (foreign && !rate) {
        changeRate();
        co_return false;
    }
    // A form opened without a category still holds an empty struct, so the id has to be checked as
    // well as the presence.
    if (!selectedCategory_ || selectedCategory_->id() == 0) {
        co_await refuse(TransactionStrings::chooseCategory());
        co_return false;
    }
    if (selectedCategory_->type() != transactionType_) {
        co_await refuse(TransactionStrings::categoryMismatchTitle(), TransactionStrings::categoryMismatchMessage());
        co_return false;
    }
    if (targetWalletId() == 0) {
        co_await refuse(TransactionStrings::chooseWallet());
        co_return false;
    }
    if (!self) co_return false;

    // An entry that passes the checks gets here without a wait, so no second call can come between
    // the test of saving_ at the top and this line.
    saving_ = true;
    emit busyChanged();
    try {
        co_await writeRow(storedAmount(entered, foreign, rate), entered, foreign, rate);
        if (!self) co_return true;
        // Emptied only after the row is written; a failed save keeps the typed amount for another
        // try.
        setTypedAmount(QStringLiteral("0"));
        // Still inside the try block: an exception from here would be shown as a failed save
        // although the row is stored. An override should therefore handle its own failures.
        co_await afterWrite();
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("save failed: ") + errorText(e));
        if (!self) co_return false;
        saving_ = false;
        emit busyChanged();
        // Failed to save:
        showAppSnackBar(FFLocalizations::of().getText(QStringLiteral("common.save_failed")) + QLatin1Char(' ') + errorText(e));
        co_return false;
    }
    // The form went away during the follow-up, but the entry is stored, so the answer is still
    // true.
    if (!self) co_return true;
    saving_ = false;
    emit busyChanged();
    leave();
    co_return true;
}

void TransactionFormState::close() { leave(); }

// Pops the page if there is a router. closed() is emitted in either case, so a listener hears of
// it without a router too.
void TransactionFormState::leave() {
    if (AppRouter* router = appNavigatorKey().currentRouter()) safePop(*router);
    emit closed();
}

