/*
 * Loads the signed-in user's wallets into the model, keeps one of them chosen, and merges that
 * wallet's categories into the two suggestion lists of FFAppState. load() has to fill the model
 * before copy() has a wallet id to work with; selectWallet() then only changes that id. Both
 * coroutines hold a QPointer to the object and test it after their queries, before they touch
 * members again, since the sheet can be destroyed meanwhile. The merge is a static function that
 * uses no members and runs once per type.
 */
#include "component/category/copy_category/copy_category_widget_state.h"

#include <QPointer>
#include <QSet>

#include "app_state.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "component/category/category_suggestions/default_category_localization.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/async.h"
#include "kivo/util/log.h"
#include "l10n/app_strings.h"
#include "l10n/category_copy_strings.h"
#include "l10n/wallet_creation_strings.h"
#include "repositories/category_repository.h"
#include "repositories/repository_registry.h"
#include "repositories/wallet_repository.h"
#include "services/category_copy/category_copy_key.h"

namespace {

const QString kTag = QStringLiteral("[CopyCategory]");
const QString kExpense = QStringLiteral("Expense");
const QString kIncome = QStringLiteral("Income");

// Only an exact "Expense" picks the expense titles; any other type is treated as income.
QList<CategoryDataStruct> localized(const QList<CategoryDataStruct>& list, const QString& type, const QString& language) {
    return type == kExpense ? defaultCategoryExpenseLocalization(list, language)
                            : defaultCategoryIncomeLocalization(list, language);
}

}  // namespace

CopyCategoryWidgetState::CopyCategoryWidgetState(QObject* parent) : QObject(parent) {}

QVariantList CopyCategoryWidgetState::walletRows() const {
    QVariantList rows;
    // Until the wallets arrive the model holds no list, so the loop runs over an empty one.
    // value_or returns a temporary, which the range-for keeps alive for the whole loop.
    for (const WalletViewWithMembersRow& w : _model->walletRows.value_or(QList<WalletViewWithMembersRow>())) {
        const QString name = w.name().value_or(QString());
        // Symbol "$" and code "USD" give the currency line "$ USD"; a wallet without a name shows
        // the general wallet label.
        rows.append(QVariantMap{
            {QStringLiteral("id"), w.id().value_or(0)},
            {QStringLiteral("name"), name.isEmpty() ? AppStrings::wallet() : name},
            {QStringLiteral("credit"), w.type().value_or(QString()) == QLatin1String("credit")},
            {QStringLiteral("currencyLine"),
             w.currencySymbol().value_or(QString()) + QLatin1Char(' ') + w.currencyCode().value_or(QString())}});
    }
    return rows;
}

QString CopyCategoryWidgetState::noWalletsText() const { return CategoryCopyStrings::noWalletToCopyFrom(); }

QString CopyCategoryWidgetState::closeText() const { return AppStrings::ok(); }

void CopyCategoryWidgetState::start() { startTask(load(), kTag); }

QCoro::Task<void> CopyCategoryWidgetState::load() {
    QPointer<CopyCategoryWidgetState> self(this);
    QList<WalletViewWithMembersRow> rows;
    try {
        rows = co_await RepositoryRegistry::instance().wallet().queryWalletView(signedInUserId());
    } catch (const std::exception& e) {
        // The list stays empty; "Copy" then says that no wallet is chosen.
        logLine(kTag, QStringLiteral("wallets not loaded: ") + QString::fromUtf8(e.what()));
        co_return;
    }
    if (!self) co_return;
    _model->walletRows = rows;
    // The old choice is dropped first, so an empty result, or a first row without an id, leaves
    // nothing chosen instead of an id from the previous list.
    _model->selectedWalletId.reset();
    if (!rows.isEmpty() && rows.first().id()) _model->selectedWalletId = *rows.first().id();
    emit walletsChanged();
    emit selectionChanged();
}

void CopyCategoryWidgetState::selectWallet(qint64 walletId) {
    // An empty optional never equals a value, so the first choice always gets past this test.
    if (_model->selectedWalletId == walletId) return;
    _model->selectedWalletId = walletId;
    emit selectionChanged();
}

QCoro::QmlTask CopyCategoryWidgetState::copyTask() { return copy(); }

QCoro::Task<void> CopyCategoryWidgetState::copy() {
    QPointer<CopyCategoryWidgetState> self(this);
    if (!_model->selectedWalletId) {
        // With no wallet at all the sheet has said so already; its button only closes it.
        if (!noWallets()) showAppSnackBar(CategoryCopyStrings::noWalletSelected());
        emit closeRequested();
        co_return;
    }
    // Copied before the first await: a tap on another wallet while the queries run can't mix the
    // expenses of one wallet with the incomes of another.
    const qint64 walletId = *_model->selectedWalletId;
    CategoryRepository& categories = RepositoryRegistry::instance().category();
    QList<CategoryRow> expenses, incomes;
    try {
        // Both reads share one try, so if the second fails the first result is dropped too and
        // neither suggestion list changes.
        expenses = co_await categories.queryForWallet(walletId, kExpense);
        incomes = co_await categories.queryForWallet(walletId, kIncome);
    } catch (const std::exception& e) {
        // Nothing is appended; the sheet stays open for another try.
        logLine(kTag, QStringLiteral("categories not loaded: ") + QString::fromUtf8(e.what()));
        showAppSnackBar(WalletCreationStrings::categoriesLoadFailed());
        co_return;
    }
    if (!self) co_return;
    _model->categoryRows = expenses + incomes;
    const QString language = LocalizationsScope::instance().languageCode();
    FFAppState& app = FFAppState::instance();
    app.setDefaultCategoryExpense(withCopiedCategories(app.defaultCategoryExpense(), expenses, kExpense, language));
    app.setDefaultCategoryIncome(withCopiedCategories(app.defaultCategoryIncome(), incomes, kIncome, language));
    emit closeRequested();
}

QList<CategoryDataStruct> CopyCategoryWidgetState::withCopiedCategories(QList<CategoryDataStruct> existing,
                                                                       const QList<CategoryRow>& rows,
                                                                       const QString& type, const QString& languageCode) {
    // A suggestion counts as present under its stored title and the title it shows.
    QSet<QString> present;
    for (const CategoryDataStruct& c : existing) present.insert(categoryCopyKey(c.title(), type));
    // If a suggestion stored as "Food" is shown as "Essen", both keys are now in the set and a row
    // with either title is skipped.
    for (const CategoryDataStruct& c : localized(existing, type, languageCode)) present.insert(categoryCopyKey(c.title(), type));
    for (const CategoryRow& row : rows) {
        if (CategoryRepository::isUncategorisedTitle(row.title())) continue;
        const QString key = categoryCopyKey(row.title(), type);
        if (key.isEmpty() || present.contains(key)) continue;
        // The key of a taken row joins the set as well, so of two rows with the same key only the
        // first is appended.
        present.insert(key);
        CategoryDataStruct taken;
        taken.title = row.title().value_or(QString());
        taken.type = type;
        if (const auto icon = row.iconImageUrl()) taken.iconImageUrl = *icon;
        existing.append(taken);
    }
    return existing;
}
