/*
 * Lists the transactions of one or more category rows as a single category and computes a
 * breakdown by subcategory with sums and shares. setCategory parses the route's maps into rows_,
 * queryRows asks for the transactions of all their ids in the given period, and rowsArrived turns
 * the resulting entries into breakdown_ and breakdownLines_. Those two lists run in parallel, so
 * the index of a tapped line finds the struct that is passed to the next page.
 */
#include "app_pages/category/category_transaction/category_transaction_widget_state.h"

#include <QJsonObject>

#include "app_pages/category/category_transaction/subcategory_list.h"
#include "app_state.h"
#include "backend/schema/util/fallback_icon_url.h"
#include "kivo/custom_functions/amount_text.h"
#include "kivo/custom_functions/format_number.h"
#include "kivo/nav/app_router.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/nav/serialization_util.h"
#include "kivo/nav/transition_info.h"
#include "l10n/app_strings.h"
#include "repositories/category_repository.h"
#include "repositories/input_repository.h"
#include "repositories/repository_registry.h"

void CategoryTransactionWidgetState::setCategory(const QVariantList& rows) {
    // Setting equal rows again does nothing, so parameterChanged runs only for a real change.
    if (rows == categoryMaps_) return;
    categoryMaps_ = rows;
    rows_.clear();
    for (const QVariant& row : rows) {
        const QVariantMap map = row.toMap();
        // Entries that are empty or not maps are skipped. If none is left, rows_ is empty and
        // missing() is true.
        if (!map.isEmpty()) rows_.append(CategoryViewRow(QJsonObject::fromVariantMap(map)));
    }
    parameterChanged();
}

// Rows without an id are left out, so the result can be shorter than rows_.
QList<qint64> CategoryTransactionWidgetState::categoryIds() const {
    QList<qint64> ids;
    for (const CategoryViewRow& row : rows_)
        if (const auto id = row.id()) ids << *id;
    return ids;
}

QString CategoryTransactionWidgetState::headerTitle() const {
    const QString title = rows_.isEmpty() ? QString() : rows_.first().title().value_or(QString());
    return title.isEmpty() ? QStringLiteral("title") : title;
}

QString CategoryTransactionWidgetState::headerIconUrl() const {
    const QString icon = rows_.isEmpty() ? QString() : rows_.first().iconImageUrl().value_or(QString());
    return icon.isEmpty() ? fallbackIconUrl() : icon;
}

bool CategoryTransactionWidgetState::showEditButton() const {
    // The emptiness test must stay first, since first() needs at least one row. With several
    // wallets combined, the rows can be one category per wallet, and the button is hidden.
    return !rows_.isEmpty() && !FFAppState::instance().multipleWalletMode() &&
           !CategoryRepository::isUncategorisedTitle(rows_.first().title());
}

QCoro::Task<QList<InputViewRow>> CategoryTransactionWidgetState::queryRows(QDateTime start, QDateTime end) {
    co_return co_await RepositoryRegistry::instance().input().queryInputViewByCategories(categoryIds(), start, end);
}

void CategoryTransactionWidgetState::rowsArrived() {
    breakdown_ = subcategoryList(entries());
    double pageTotal = 0;
    // Entries without an amount for totals add nothing to the sum the shares are divided by.
    for (const TransactionListEntry& e : entries()) pageTotal += e.amountForTotals.value_or(0);
    const FFAppState& state = FFAppState::instance();
    const AmountFormatStruct& f = state.amountFormat();
    // The breakdown's sums carry the totals bar's symbol.
    const QString fallback = state.currency().symbol().isEmpty() ? QStringLiteral("$") : state.currency().symbol();
    const QString symbol = totalsSymbolFor(fallback);
    // Rebuilt from scratch on each arrival, in the order of breakdown_; skipping or reordering a
    // line here would make tapBreakdownLine open the wrong subcategory.
    breakdownLines_.clear();
    for (const SubcategoryDataStruct& s : breakdown_) {
        QString sumText = formatAmount(s.sum(), f.shortForm(), symbol, f.dotSeparator(), f.currencyAfter());
        if (sumText.isEmpty()) sumText = QStringLiteral("$0");
        // A page whose amounts add up to zero has no shares: each reads 0%.
        QString share = formatNumber(pageTotal != 0 ? s.sum() / pageTotal : 0.0, FormatType::percent);
        if (share.isEmpty()) share = QStringLiteral("100%");
        breakdownLines_ << QVariantMap{{QStringLiteral("title"), s.title().isEmpty() ? QStringLiteral("title") : s.title()},
                                       {QStringLiteral("sumText"), sumText},
                                       {QStringLiteral("shareText"), share}};
    }
}

void CategoryTransactionWidgetState::edit() {
    // Checked again here because the view can invoke this method whether or not it shows the
    // button.
    if (rows_.isEmpty() || !showEditButton()) return;
    AppRouter* router = appNavigatorKey().currentRouter();
    const std::optional<QString> param = serializeParam(std::optional(rows_.first()), ParamType::SupabaseRow);
    if (router && param) router->goNamed(QStringLiteral("CategoryDetail"), {{QStringLiteral("category"), *param}});
}

void CategoryTransactionWidgetState::tapBreakdownLine(int index) {
    // The index comes from the view, so it is checked against the current list before at() is
    // used.
    if (index < 0 || index >= breakdown_.size()) return;
    AppRouter* router = appNavigatorKey().currentRouter();
    const std::optional<QString> param = serializeParam(std::optional(breakdown_.at(index)), ParamType::DataStruct);
    if (!router || !param) return;
    router->pushNamed(QStringLiteral("SubcategoryTransaction"), {{QStringLiteral("subcategory"), *param}},
                      {{kTransitionInfoKey,
                        QVariant::fromValue(TransitionInfo::custom(TransitionInfo::Type::RightToLeft, 300))}});
}

QString CategoryTransactionWidgetState::breakdownHeading(const QString& languageCode) const {
    // Builds the localizations from the code passed in instead of the app-wide ones, so the result
    // depends only on the argument.
    return AppStrings::subcategories(FFLocalizations(FFLocalizations::createLocale(languageCode)));
}
