/*
 * Holds the state of a budget form: the typed fields, the chosen wallets, the categories those
 * wallets offer and the ones picked, and the save at the end. Tapping a wallet changes the shared
 * wallet selection and reloads the category options, and picks whose option is gone are then
 * dropped. Chosen categories live in one list and their per-wallet options in a second, joined by
 * a key, so edits have to keep the two in step. Saving checks the inputs in a fixed order, awaits
 * the write, then resets the amount and closes the page.
 */
#include "app_pages/budget/budget_form/budget_form_state.h"

#include <QPointer>
#include <algorithm>

#include "app_state.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "backend/supabase/database/supa_serialize.h"
#include "component/budget/budget_category_options/budget_amount_validator.h"
#include "component/category/category_selection/category_selection_widget_state.h"
#include "kivo/custom_functions/amount_text.h"
#include "kivo/custom_functions/date_time_format.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/nav/app_router.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/async.h"
#include "kivo/util/clock.h"
#include "kivo/util/log.h"
#include "l10n/auth_strings.h"
#include "l10n/budget_form_strings.h"
#include "repositories/repository_registry.h"

namespace {

const QString kTag = QStringLiteral("[BudgetForm]");

// Built from type and title, not id, so equally named categories of different wallets share one
// key. It has to agree with BudgetCategoryOption::key(), since the lookups below compare the two.
QString keyOf(const CategoryDataStruct& category) {
    return BudgetCategoryOption::keyFor(category.type(), category.title());
}

}  // namespace

BudgetFormState::BudgetFormState(QObject* parent)
    : QObject(parent), selectedWalletIds_(std::make_shared<QList<qint64>>()) {
    // Error texts are stored as finished strings, so a language change has to produce them again;
    // the date text is computed on reading and needs only the signal. A title not yet edited gets
    // no error here.
    connect(&LocalizationsScope::instance(), &LocalizationsScope::languageCodeChanged, this, [this] {
        emit fieldsChanged();
        refreshAmountError();
        if (titleEdited_) titleError_ = _titleFieldTextControllerValidator(titleText_).value_or(QString());
        emit errorsChanged();
    });
}

BudgetFormState::~BudgetFormState() = default;

QVariantList BudgetFormState::walletList() const {
    QVariantList rows;
    for (const auto& w : wallets_) rows.append(w.data().toVariantMap());
    return rows;
}

void BudgetFormState::setWalletList(const QVariantList& rows) {
    wallets_.clear();
    for (const QVariant& r : rows) wallets_.append(WalletWithMembersRow(QJsonObject::fromVariantMap(r.toMap())));
    emit walletsChanged();
}

// Leaves the chosen categories alone; tapType is the variant that clears them.
void BudgetFormState::setBudgetType(const QString& type) {
    budgetType_ = type;
    emit typeChanged();
}

void BudgetFormState::tapType(const QString& type) {
    setBudgetType(type);
    // Categories of the other type would not fit: the choice starts over.
    selectedCategories_.clear();
    selectedOptionsByKey_.clear();
    emit categoriesChanged();
}

void BudgetFormState::setTitleText(const QString& text) {
    // The first call passes even when the text equals the stored one, so that an empty title
    // handed in once already counts as edited and shows its error.
    if (text == titleText_ && titleEdited_) return;
    titleText_ = text;
    titleEdited_ = true;
    titleError_ = _titleFieldTextControllerValidator(text).value_or(QString());
    emit fieldsChanged();
    emit errorsChanged();
}

// Returns nothing for a valid title; callers turn that into an empty string, which stands for "no
// error". The text is not trimmed, so a title of spaces passes.
std::optional<QString> BudgetFormState::_titleFieldTextControllerValidator(const std::optional<QString>& text) const {
    if (!text || text->isEmpty()) return FFLocalizations::of().getText(labelKeys().value("titleError").toString());
    return std::nullopt;
}

void BudgetFormState::setAmountFieldValue(const QString& value) {
    amountFieldValue_ = value;
    emit fieldsChanged();
}

// Also writes the text to the app-wide state, which amountEdited does not do.
void BudgetFormState::setTypedAmount(const QString& text) {
    typedAmount_ = text;
    FFAppState::instance().setAmountText(text);
}

void BudgetFormState::amountEdited(const QString& plainText) {
    typedAmount_ = plainText;
    // A field reporting its own preset value is not an edit. With a preset of "50", a first report
    // of "50" shows no error; after "5" has been typed, a return to "50" is checked like any other
    // text.
    if (!amountEdited_ && plainText == amountFieldValue_) return;
    amountEdited_ = true;
    refreshAmountError();
}

void BudgetFormState::refreshAmountError() {
    if (!amountEdited_) return;
    amountError_ = budgetAmountError(typedAmount_).value_or(QString());
    emit errorsChanged();
}

QString BudgetFormState::startDateText() const {
    const QString text = dateTimeFormat(QStringLiteral("yMMMd"), startDate_.value_or(Clock::instance().now()),
                                        FFLocalizations::of().languageCode());
    // The literal is the fallback for a format call that yields no text.
    return text.isEmpty() ? QStringLiteral("date") : text;
}

QDateTime BudgetFormState::pickerDate() const { return startDate_.value_or(Clock::instance().now()); }

void BudgetFormState::datePickerClosedOn(int year, int month, int day) {
    // A dismissed picker keeps the earlier choice.
    if (year == 0) return;
    // QDate counts months from 1, so month 3 is March. The time is local midnight, whereas a date
    // never picked falls back to the current moment.
    startDate_ = QDateTime(QDate(year, month, day), QTime(0, 0));
    emit fieldsChanged();
}

void BudgetFormState::chooseRecurrence(const QString& recurrence) {
    if (recurrence == recurrence_) return;
    recurrence_ = recurrence;
    emit fieldsChanged();
}

QStringList BudgetFormState::recurrenceOptions() {
    return {QStringLiteral("daily"), QStringLiteral("weekly"), QStringLiteral("biweekly"), QStringLiteral("monthly")};
}

std::optional<WalletWithMembersRow> BudgetFormState::walletRow(qint64 walletId) const {
    for (const auto& w : wallets_)
        if (w.id() == walletId) return w;
    return std::nullopt;
}

// An unknown wallet and a wallet without a currency both give an empty string, so the two compare
// as equal.
QString BudgetFormState::currencyOf(qint64 walletId) const {
    const auto row = walletRow(walletId);
    return row ? row->currencyCode().value_or(QString()) : QString();
}

QVariantList BudgetFormState::walletChips() const {
    QList<WalletWithMembersRow> shown = wallets_;
    if (sortsWalletsBySequence()) {
        // Sorts a copy, leaving wallets_ in its own order. A missing sequence counts as 0, and the
        // stable sort keeps equal sequences in the order they arrived.
        std::stable_sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) {
            return a.sequence().value_or(0) < b.sequence().value_or(0);
        });
    }
    QVariantList chips;
    for (const auto& w : shown) {
        const auto id = w.id();
        if (!id) continue;
        const bool selected = selectedWalletIds_->contains(*id);
        const QString name = w.name().value_or(QString());
        chips.append(QVariantMap{
            {QStringLiteral("id"), *id},
            {QStringLiteral("label"), name.isEmpty() ? QStringLiteral("name") : name},
            {QStringLiteral("selected"), selected},
            {QStringLiteral("dimmed"), !selectedWalletIds_->isEmpty() && !selected &&
                                           w.currencyCode().value_or(QString()) != selectedCurrency_.value_or(QString())},
        });
    }
    return chips;
}

void BudgetFormState::tapWallet(qint64 walletId) { startTask(runTapWallet(walletId), kTag); }

// Keeps all selected wallets on one currency, set by the first one. With wallet 1 in EUR and
// wallet 2 in USD: tapping 1 fixes EUR, tapping 2 is then refused with a notice, tapping 1 again
// empties the selection and frees the currency, and tapping 2 now fixes USD.
QCoro::Task<void> BudgetFormState::runTapWallet(qint64 walletId) {
    const QString currency = currencyOf(walletId);
    if (!selectedWalletIds_->isEmpty() && currency != selectedCurrency_.value_or(QString())) {
        showAppSnackBar(BudgetFormStrings::onlySameCurrency(selectedCurrency_.value_or(QString())));
        co_return;
    }
    if (selectedWalletIds_->contains(walletId)) {
        selectedWalletIds_->removeAll(walletId);
        if (selectedWalletIds_->isEmpty()) selectedCurrency_.reset();
    } else {
        selectedWalletIds_->append(walletId);
        if (!selectedCurrency_) selectedCurrency_ = currency;
    }
    // Sent before the load so the chips follow the tap at once. Category chips are included
    // because their badges depend on the number of selected wallets.
    emit walletsChanged();
    emit categoriesChanged();
    co_await _loadCategoryOptions();
}

QCoro::Task<void> BudgetFormState::_loadCategoryOptions() {
    QPointer<BudgetFormState> self(this);
    // Numbers each load so that only the latest may store its result. If taps start loads 1 and 2
    // and the answer to 1 comes last, 1 no longer equals optionsLoad_ and is dropped. Counting
    // before the empty check also discards a running load once the last wallet is deselected.
    const int load = ++optionsLoad_;
    if (selectedWalletIds_->isEmpty()) {
        categoryOptions_.clear();
        emit categoriesChanged();
        co_return;
    }
    // A copy, because further taps can change the shared list while the query is awaited.
    const QList<qint64> walletIds = *selectedWalletIds_;
    try {
        const QList<CategoryRow> rows = co_await RepositoryRegistry::instance().budget().queryCategoriesOfWallets(walletIds);
        // The form may have been destroyed during the await, so self is tested before any member
        // is read.
        if (!self || load != self->optionsLoad_) co_return;
        categoryOptions_ = buildBudgetCategoryOptions(rows, selectedWalletIds_);
        _pruneSelectedCategories();
    } catch (const std::exception& e) {
        // The selection stands and the options stay as they were.
        logLine(kTag, QStringLiteral("categories failed: ") + QString::fromUtf8(e.what()));
        if (self && load == self->optionsLoad_) showAppSnackBar(AuthStrings::somethingWentWrong());
        co_return;
    }
    emit categoriesChanged();
}

// Brings recorded options up to date with categoryOptions_: a key still offered takes the new
// option, a key no longer offered loses both its record and its chosen category. Categories chosen
// without a recorded option are not touched.
void BudgetFormState::_pruneSelectedCategories() {
    // Points into categoryOptions_, so that list must not change while this map is in use.
    QHash<QString, const BudgetCategoryOption*> current;
    for (const BudgetCategoryOption& o : categoryOptions_) current.insert(o.key(), &o);
    for (auto it = selectedOptionsByKey_.begin(); it != selectedOptionsByKey_.end();) {
        if (const auto found = current.constFind(it->first); found != current.cend()) {
            it->second = **found;
            ++it;
            continue;
        }
        const QString key = it->first;
        selectedCategories_.removeIf([&](const CategoryDataStruct& c) { return keyOf(c) == key; });
        it = selectedOptionsByKey_.erase(it);
    }
}

// The pointer leads into selectedOptionsByKey_ and is good only until that list changes; null
// means the category was chosen without an option.
const BudgetCategoryOption* BudgetFormState::recordedOption(const QString& key) const {
    for (const auto& [k, option] : selectedOptionsByKey_)
        if (k == key) return &option;
    return nullptr;
}

void BudgetFormState::removeRecordedOption(const QString& key) {
    selectedOptionsByKey_.removeIf([&](const auto& entry) { return entry.first == key; });
}

void BudgetFormState::_recordSelectedOption(const BudgetCategoryOption& option) {
    const QString key = option.key();
    bool stored = false;
    for (auto& entry : selectedOptionsByKey_) {
        if (entry.first != key) continue;
        entry.second = option;
        stored = true;
    }
    if (!stored) selectedOptionsByKey_.append({key, option});
    // The offered list gets the same option, so a picker configured later starts from what was
    // picked and not from the loaded state.
    for (BudgetCategoryOption& o : categoryOptions_) {
        if (o.key() != key) continue;
        o = option;
        break;
    }
}

void BudgetFormState::optionPicked(const BudgetCategoryOption& option) {
    _recordSelectedOption(option);
    const QString key = option.key();
    // Compared by key, not by whole struct, so picking an option again with other wallet ids
    // updates its record without adding a second chip.
    const bool known = std::any_of(selectedCategories_.cbegin(), selectedCategories_.cend(),
                                   [&](const CategoryDataStruct& c) { return keyOf(c) == key; });
    if (!known) selectedCategories_.append(option.toStruct());
    emit categoriesChanged();
}

void BudgetFormState::optionsChanged(QList<BudgetCategoryOption> options) {
    categoryOptions_ = std::move(options);
    _pruneSelectedCategories();
    emit categoriesChanged();
}

void BudgetFormState::categoryPicked(const CategoryDataStruct& category) {
    // Here the whole struct decides, and no option is recorded, so linkedCategoryIds falls back to
    // the category's own id.
    if (!selectedCategories_.contains(category)) selectedCategories_.append(category);
    emit categoriesChanged();
}

void BudgetFormState::removeFromSelectedCategory(const CategoryDataStruct& category) {
    const qsizetype at = selectedCategories_.indexOf(category);
    if (at >= 0) selectedCategories_.removeAt(at);
}

void BudgetFormState::removeCategory(int index) {
    if (index < 0 || index >= selectedCategories_.size()) return;
    // Must be a copy: the key is still needed after the entry has left the list.
    const CategoryDataStruct category = selectedCategories_[index];
    removeFromSelectedCategory(category);
    removeRecordedOption(keyOf(category));
    emit categoriesChanged();
}

QVariantList BudgetFormState::categoryChips() const {
    QVariantList chips;
    const bool several = selectedWalletIds_->size() >= 2;
    // The badge data is present whenever an option is recorded, but showBadge is true only from
    // two selected wallets on.
    for (const CategoryDataStruct& c : selectedCategories_) {
        const BudgetCategoryOption* option = recordedOption(keyOf(c));
        QVariantMap chip{{QStringLiteral("title"), c.title().isEmpty() ? QStringLiteral("title") : c.title()},
                         {QStringLiteral("iconUrl"), c.iconImageUrl()},
                         {QStringLiteral("showBadge"), several && option}};
        if (option) {
            chip.insert(QStringLiteral("badge"),
                        QVariantMap{{QStringLiteral("walletsCovered"), option->walletsCovered()},
                                    {QStringLiteral("selectedCount"), int(selectedWalletIds_->size())},
                                    {QStringLiteral("coversEveryWallet"), option->coversEveryWallet()}});
        }
        chips.append(chip);
    }
    return chips;
}

QHash<qint64, QString> BudgetFormState::_walletNamesById() const {
    QHash<qint64, QString> names;
    for (const auto& w : wallets_)
        if (const auto id = w.id()) names.insert(*id, w.name().value_or(QString()));
    return names;
}

BudgetCategoryPickerConfig BudgetFormState::_categoryPickerConfig() const {
    return BudgetCategoryPickerConfig{categoryOptions_, _walletNamesById(), selectedWalletIds_};
}

// Type and options are handed over as they are at this call. The callbacks hold a guarded pointer,
// so a picker that outlives the form calls into nothing.
void BudgetFormState::configurePicker(CategorySelectionWidgetState* picker) {
    if (!picker) return;
    QPointer<BudgetFormState> self(this);
    picker->setCategoryType(budgetType_);
    picker->setBudgetConfig(_categoryPickerConfig());
    picker->setOnBudgetOptionSelected([self](BudgetCategoryOption option) -> QCoro::Task<void> {
        if (self) self->optionPicked(option);
        co_return;
    });
    picker->setOnBudgetOptionsChanged([self](QList<BudgetCategoryOption> options) {
        if (self) self->optionsChanged(std::move(options));
    });
    picker->setOnCategorySelected([self](CategoryDataStruct category) -> QCoro::Task<void> {
        if (self) self->categoryPicked(category);
        co_return;
    });
}

// Collects the ids in order of choice without repeats. An option covering wallet 1 with id 10 and
// wallet 2 with id 20, followed by a plain category with id 20, gives 10, 20. A category with
// neither an option nor a held id adds nothing.
QList<qint64> BudgetFormState::linkedCategoryIds() const {
    QList<qint64> ids;
    auto add = [&ids](qint64 id) {
        if (!ids.contains(id)) ids.append(id);
    };
    for (const CategoryDataStruct& c : selectedCategories_) {
        if (const BudgetCategoryOption* option = recordedOption(keyOf(c))) {
            for (const auto& entry : option->categoryIdByWallet()) add(entry.second);
        } else if (c.id.held()) {
            add(c.id());
        }
    }
    return ids;
}

// Needs at least one selected wallet, as first() must not be called on an empty list. The wallet
// selected earliest fills wallet_id, and an unset start date becomes the moment of this call.
QJsonObject BudgetFormState::budgetColumns() const {
    QJsonObject row;
    row.insert(QStringLiteral("amount"), parseFormattedAmount(typedAmount_));
    row.insert(QStringLiteral("title"), titleText_);
    row.insert(QStringLiteral("wallet_id"), selectedWalletIds_->first());
    row.insert(QStringLiteral("start_date"), supaSerialize<QDateTime>(startDate_.value_or(Clock::instance().now())));
    row.insert(QStringLiteral("recurrence"), recurrence_);
    return row;
}

bool BudgetFormState::validateFields() {
    // Set first, because refreshAmountError returns early for an unedited amount and untouched
    // fields would then show no error.
    titleEdited_ = amountEdited_ = true;
    titleError_ = _titleFieldTextControllerValidator(titleText_).value_or(QString());
    refreshAmountError();
    emit errorsChanged();
    return titleError_.isEmpty() && amountError_.isEmpty();
}

QCoro::QmlTask BudgetFormState::saveTask() { return runSave(); }

QCoro::Task<bool> BudgetFormState::runSave() {
    // A second call while a write is running ends here, so one form does not write twice at the
    // same time.
    if (saving_) co_return false;
    if (!validateFields()) co_return false;
    if (recurrence_.isEmpty()) {
        showAppSnackBar(BudgetFormStrings::selectRecurrence());
        co_return false;
    }
    if (selectedWalletIds_->isEmpty()) {
        showAppSnackBar(BudgetFormStrings::selectWallet());
        co_return false;
    }
    if (selectedCategories_.isEmpty()) {
        showAppSnackBar(BudgetFormStrings::selectCategory());
        co_return false;
    }
    // Looks at the first category only; the emptiness check above makes first() valid.
    if (selectedCategories_.first().type() != budgetType_) {
        QPointer<BudgetFormState> self(this);
        co_await showAppNoticeDialog(BudgetFormStrings::wrongTypeTitle(budgetType_ == u"Expense"),
                                     BudgetFormStrings::wrongTypeMessage());
        if (self) emit self->categoriesChanged();
        co_return false;
    }
    QPointer<BudgetFormState> self(this);
    saving_ = true;
    emit savingChanged();
    bool written = false;
    try {
        written = co_await write();
    } catch (const std::exception& e) {
        // Nothing was kept of the failed save; the inputs stay for another try.
        logLine(kTag, QStringLiteral("save failed: ") + QString::fromUtf8(e.what()));
        showAppSnackBar(AuthStrings::somethingWentWrong());
    }
    // With the form gone, no member may be touched, but the caller still learns whether the write
    // succeeded.
    if (!self) co_return written;
    // Reached after success and failure alike, so a failed save can be tried again.
    saving_ = false;
    emit savingChanged();
    if (!written) co_return false;
    setTypedAmount(QStringLiteral("0"));
    // Comes last, since closing may take the form down; nothing after it reads a member.
    close();
    co_return true;
}

void BudgetFormState::close() {
    emit closed();
    // Listeners hear closed before the page is popped, and without a current router the signal is
    // all that happens.
    if (AppRouter* router = appNavigatorKey().currentRouter()) router->safePop();
}
