/*
 * Turns the transactions of a reply into input rows and stores them as a group. save joins the two
 * halves: fromReply checks dates and categories and builds the column values without writing, then
 * write inserts row by row and, if something throws, tries to delete what it has inserted. An
 * empty optional stands for failure, whether from an unreadable date or a failed write. Sender
 * carries the wallet, the user and the details of the input into the rows.
 */
#include "component/onboarding/onboarding_entry_rows/onboarding_entry_rows.h"

#include <QDate>
#include <algorithm>
#include <cmath>

#include "backend/supabase/database/row_date_text.h"
#include "app_state.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "component/category/uncategorised_category_selection/uncategorised_sheet_presenter.h"
#include "component/onboarding/onboarding_demo_entries/onboarding_demo_entries.h"
#include "kivo/util/log.h"
#include "l10n/app_strings.h"
#include "platform/analytics/dovra_analytics.h"
#include "repositories/category_repository.h"
#include "repositories/input_repository.h"
#include "repositories/repository_registry.h"

namespace {

// Any type other than "Income" is matched against the expense list.
const QList<CategoryDataStruct>& ofType(const OnboardingEntryRows::WalletCategories& categories, const QString& type) {
    return type == QLatin1String("Income") ? categories.income : categories.expense;
}

std::optional<qint64> uncategorisedOf(const QList<CategoryDataStruct>& categories) {
    for (const CategoryDataStruct& c : categories)
        if (CategoryRepository::isUncategorisedTitle(c.title())) return c.id();
    return std::nullopt;
}

bool isWalletCategory(const QList<CategoryDataStruct>& categories, qint64 id) {
    return std::any_of(categories.begin(), categories.end(), [id](const CategoryDataStruct& c) { return c.id() == id; });
}

}  // namespace

namespace OnboardingEntryRows {

// Fills in only the wallet and the user; the other fields keep their defaults until the caller
// sets them.
Sender Sender::current() {
    Sender sender;
    sender.walletId = FFAppState::instance().currentWalletId();
    sender.userId = signedInUserId();
    return sender;
}

// One unreadable date rejects the whole reply: if the second of three transactions has a bad date,
// no rows come back at all. A reply without transactions gives an empty list, which is not a
// failure.
std::optional<QList<Row>> fromReply(const TransactionDataMultipleApiResponseStruct& reply, const Sender& sender,
                                    const WalletCategories& categories, const FFLocalizations& l) {
    QList<Row> rows;
    const QString uncategorisedWord = AppStrings::uncategorised(l);
    for (const TransactionDataApiResponseStruct& t : reply.transactions()) {
        const QDate day = QDate::fromString(t.date(), QStringLiteral("yyyy-MM-dd"));
        if (!day.isValid()) return std::nullopt;
        Row row;
        row.type = t.type();
        const QList<CategoryDataStruct>& offered = ofType(categories, row.type);
        // A category id counts only if the wallet offers it for this row's type. An expense
        // category on an "Income" row is dropped in favour of the income list's Uncategorised
        // category.
        const bool known = t.categoryId.isSet() && isWalletCategory(offered, t.categoryId());
        const std::optional<qint64> category = known ? std::optional<qint64>(t.categoryId()) : uncategorisedOf(offered);
        // A known category can itself be the Uncategorised one, so the title is compared with the
        // English word and with the one in the language of l.
        row.uncategorised = !known || t.categoryTitle() == QLatin1String("Uncategorised") ||
                            t.categoryTitle() == uncategorisedWord;

        QJsonObject& v = row.values;
        if (sender.demonstration) {
            v = OnboardingDemoEntries::mark(sender.walletId, sender.userId);
        } else {
            v.insert(QStringLiteral("wallet_id"), sender.walletId);
            v.insert(QStringLiteral("user_id"), sender.userId);
        }
        v.insert(QStringLiteral("item"), t.item());
        // The sign is dropped because the type column tells income from expense: -12.5 is stored
        // as 12.5.
        v.insert(QStringLiteral("amount"), std::abs(t.amount()));
        v.insert(QStringLiteral("date"), rowDayText(day));
        v.insert(QStringLiteral("type"), row.type);
        v.insert(QStringLiteral("message_out"), reply.message());
        // The typed text goes into the first row only, recognised by the list still being empty;
        // later rows get null.
        v.insert(QStringLiteral("message_in"),
                 rows.isEmpty() && sender.typedText ? QJsonValue(*sender.typedText) : QJsonValue());
        if (!sender.imageUrl.isEmpty()) v.insert(QStringLiteral("image_url"), sender.imageUrl);
        v.insert(QStringLiteral("is_audio"), false);
        // Without an Uncategorised category of the type the row stays without one.
        v.insert(QStringLiteral("category_id"), category ? QJsonValue(*category) : QJsonValue());
        rows.append(row);
    }
    return rows;
}

QCoro::Task<std::optional<QList<qint64>>> write(QList<Row> rows, QString logTag) {
    InputRepository& input = RepositoryRegistry::instance().input();
    QList<qint64> written;
    bool refused = false;
    try {
        for (const Row& row : rows) {
            const InputRow saved = co_await input.insertConfirmed(row.values);
            DovraAnalytics::transactionRowAdded(QStringLiteral("onboarding"), row.values);
            // The id is noted before the sheet opens, so if the sheet throws, this row is still
            // among those to be removed.
            written.append(saved.id());
            if (row.uncategorised) co_await UncategorisedSheetPresenter::instance().open(saved, row.type);
        }
    } catch (const std::exception& e) {
        logLine(logTag, QStringLiteral("entry not saved: ") + QString::fromUtf8(e.what()));
        refused = true;
    }
    // The undo runs out here because C++ does not allow co_await inside a catch handler; the
    // refused flag carries the failure over.
    if (!refused) co_return written;
    try {
        if (!written.isEmpty()) co_await input.deleteConfirmedByServerIds(written);
    } catch (const std::exception& undo) {
        // A failed removal is only logged. The caller still gets the empty result, although some
        // rows may remain stored.
        logLine(logTag, QStringLiteral("saved part not removed: ") + QString::fromUtf8(undo.what()));
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<QList<qint64>>> save(TransactionDataMultipleApiResponseStruct reply, Sender sender,
                                               WalletCategories categories, QString logTag) {
    const std::optional<QList<Row>> rows = fromReply(reply, sender, categories);
    if (!rows) co_return std::nullopt;
    co_return co_await write(*rows, std::move(logTag));
}

}  // namespace OnboardingEntryRows
