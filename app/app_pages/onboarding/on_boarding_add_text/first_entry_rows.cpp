/*
 * Turns a parsed reply into plain value objects, without saving anything itself. For each
 * transaction, fromReply() checks the date, picks the category list matching the type, settles the
 * category id with the two lookups above it, and fills one row. One bad date drops the whole
 * result, so a caller gets a row for every transaction or none.
 */
#include "app_pages/onboarding/on_boarding_add_text/first_entry_rows.h"

#include <QDate>
#include <algorithm>
#include <cmath>

#include "component/onboarding/onboarding_demo_entries/onboarding_demo_entries.h"
#include "l10n/app_strings.h"
#include "repositories/category_repository.h"

namespace {

// A type other than "Income", an empty one included, gets the expense list.
const QList<CategoryDataStruct>& ofType(const FirstEntryRows::WalletCategories& categories, const QString& type) {
    return type == QLatin1String("Income") ? categories.income : categories.expense;
}

// The first matching title wins; nullopt when the list has no such category.
std::optional<qint64> uncategorisedOf(const QList<CategoryDataStruct>& categories) {
    for (const CategoryDataStruct& c : categories)
        if (CategoryRepository::isUncategorisedTitle(c.title())) return c.id();
    return std::nullopt;
}

bool isWalletCategory(const QList<CategoryDataStruct>& categories, qint64 id) {
    return std::any_of(categories.begin(), categories.end(), [id](const CategoryDataStruct& c) { return c.id() == id; });
}

}  // namespace

namespace FirstEntryRows {

std::optional<QList<Row>> fromReply(const TransactionDataMultipleApiResponseStruct& reply, const Sender& sender,
                                    const WalletCategories& categories, const FFLocalizations& l) {
    // A reply without transactions gives an empty list, which is not the same as nullopt.
    QList<Row> rows;
    const QString uncategorisedWord = AppStrings::uncategorised(l);
    for (const TransactionDataApiResponseStruct& t : reply.transactions()) {
        const QDate day = QDate::fromString(t.date(), QStringLiteral("yyyy-MM-dd"));
        if (!day.isValid()) return std::nullopt;
        Row row;
        row.type = t.type();
        const QList<CategoryDataStruct>& offered = ofType(categories, row.type);
        // The id must be in the list of the row's own type: an expense category's id on an
        // "Income" row counts as unknown and falls to the income list's Uncategorised.
        const bool known = t.categoryId.isSet() && isWalletCategory(offered, t.categoryId());
        const std::optional<qint64> category = known ? std::optional<qint64>(t.categoryId()) : uncategorisedOf(offered);
        // The title is compared in English and in the language of l, as the reply may use either
        // word. An unknown id sets the flag even when no fallback category was found.
        row.uncategorised = !known || t.categoryTitle() == QLatin1String("Uncategorised") ||
                            t.categoryTitle() == uncategorisedWord;

        QJsonObject& v = row.values;
        // This assignment replaces the whole object, so it has to come before the inserts.
        v = OnboardingDemoEntries::mark(sender.walletId, sender.userId);
        v.insert(QStringLiteral("item"), t.item());
        // An amount of -20 is stored as 20; the type alone tells income from expense.
        v.insert(QStringLiteral("amount"), std::abs(t.amount()));
        v.insert(QStringLiteral("date"), QDateTime(day, QTime(0, 0)).toString(Qt::ISODate));
        v.insert(QStringLiteral("type"), row.type);
        v.insert(QStringLiteral("message_out"), reply.message());
        // rows is still empty only while the first row is built, as the append comes last; later
        // rows get a JSON null.
        v.insert(QStringLiteral("message_in"), rows.isEmpty() ? QJsonValue(sender.typedText) : QJsonValue());
        v.insert(QStringLiteral("is_audio"), false);
        // Without an Uncategorised category of the type the row stays without one.
        v.insert(QStringLiteral("category_id"), category ? QJsonValue(*category) : QJsonValue());
        rows.append(row);
    }
    return rows;
}

}  // namespace FirstEntryRows
