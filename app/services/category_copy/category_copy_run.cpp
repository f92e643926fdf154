/*
 * Carries out a copy plan one insert at a time, in plan order. A line's category comes first,
 * because its subcategories need its id, whether that is the target's own or a newly inserted one.
 * The first failure stops the run and is wrapped in a CategoryCopyException with the counts
 * reached so far; nothing here removes rows already inserted.
 */
#include "services/category_copy/category_copy_run.h"

#include <QJsonObject>
#include <stdexcept>

#include "kivo/util/time_limit.h"
#include "repositories/category_repository.h"
#include "repositories/repository_registry.h"
#include "repositories/subcategory_repository.h"

namespace {

// Rethrows the stored exception to get at its text; a null pointer gives an empty text.
std::string textOf(const std::exception_ptr& cause) {
    try {
        if (cause) std::rethrow_exception(cause);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
    return {};
}

QJsonObject categoryValues(const CategoryRow& source, qint64 walletId) {
    QJsonObject row;
    row.insert(QStringLiteral("title"), source.title().value_or(QString()).trimmed());
    // Copied as raw JSON, so a null type stays null; inserting an undefined value leaves the key
    // out.
    row.insert(QStringLiteral("type"), source.data().value(QStringLiteral("type")));
    // The source's icon as it stands, also when it is empty or none.
    row.insert(QStringLiteral("icon_image_url"), source.data().value(QStringLiteral("icon_image_url")));
    if (const std::optional<qint64> icon = source.iconId()) row.insert(QStringLiteral("icon_id"), *icon);
    row.insert(QStringLiteral("wallet_id"), walletId);
    return row;
}

QJsonObject subcategoryValues(const QString& title, qint64 categoryId, qint64 walletId) {
    QJsonObject row;
    row.insert(QStringLiteral("category_id"), categoryId);
    row.insert(QStringLiteral("title"), title);
    row.insert(QStringLiteral("wallet_id"), walletId);
    return row;
}

// The inserted row's id; a late or id-less reply is an error.
template <typename Row>
QCoro::Task<qint64> insertedId(QCoro::Task<Row> insert, int limitMs) {
    const std::optional<Row> row = co_await withTimeLimit(std::move(insert), limitMs);
    if (!row) throw std::runtime_error("the insert did not complete within " + std::to_string(limitMs) + " ms");
    co_return row->id();
}

}  // namespace

// textOf reads the member cause_, since the parameter has been moved from by then; cause_ must
// therefore be initialised before text_.
CategoryCopyException::CategoryCopyException(CategoryCopyResult result, std::exception_ptr cause)
    : result_(result), cause_(std::move(cause)), text_("CategoryCopyException(" + textOf(cause_) + ")") {}

// The list is taken by value so that it outlives the suspensions. The time limit applies to each
// insert, not to the whole copy.
QCoro::Task<CategoryCopyResult> executeCategoryCopy(QList<CategoryCopyItem> items, qint64 targetWalletId,
                                                    int insertTimeLimitMs) {
    CategoryRepository& categories = RepositoryRegistry::instance().category();
    SubcategoryRepository& subcategories = RepositoryRegistry::instance().subcategory();
    CategoryCopyResult result;
    try {
        for (const CategoryCopyItem& item : items) {
            if (!item.hasWork()) continue;
            qint64 categoryId = 0;
            if (item.target) {
                categoryId = item.target->id();
            } else {
                QJsonObject values = categoryValues(item.source, targetWalletId);
                categoryId = co_await insertedId(categories.insert(std::move(values)), insertTimeLimitMs);
                // Counted only after the insert has returned an id. If a new category's third
                // subcategory fails, the exception reports one category and two subcategories.
                ++result.count;
            }
            for (const QString& title : item.missingSubcategoryTitles) {
                QJsonObject values = subcategoryValues(title, categoryId, targetWalletId);
                co_await insertedId(subcategories.insert(std::move(values)), insertTimeLimitMs);
                ++result.subcategoryCount;
            }
        }
    } catch (...) {
        throw CategoryCopyException(result, std::current_exception());
    }
    co_return result;
}
