#include "repositories/subcategory_repository.h"

#include "repositories/row_owner.h"

namespace {

const QString kTable = QStringLiteral("subcategory");

}  // namespace

SubcategoryRepository::SubcategoryRepository(RepositoryRegistry& registry)
    : SubcategoryRepository(registry.contextFor(kTable), std::make_unique<SubcategoryRemoteSource>()) {}

SubcategoryRepository::SubcategoryRepository(RepositoryContext context, std::unique_ptr<SubcategoryRemoteSource> remote)
    : sources_(std::move(context), std::move(remote)) {}

QCoro::Task<QList<SubcategoryRow>> SubcategoryRepository::queryForCategory(qint64 categoryId) {
    co_return co_await sources_.current().queryForCategory(categoryId);
}

QCoro::Task<QList<SubcategoryRow>> SubcategoryRepository::queryForUser(QString userId) {
    co_return co_await sources_.current().queryForUser(userId);
}

QCoro::Task<QList<SubcategoryRow>> SubcategoryRepository::queryForCategoryIds(QList<qint64> categoryIds) {
    if (categoryIds.isEmpty()) co_return QList<SubcategoryRow>{};
    co_return co_await sources_.current().queryForCategoryIds(categoryIds);
}

QCoro::Task<QList<SubcategoryViewRow>> SubcategoryRepository::queryViewForCategory(qint64 categoryId) {
    co_return co_await sources_.remote().queryViewForCategory(categoryId);
}

QCoro::Task<SubcategoryRow> SubcategoryRepository::insert(QJsonObject data) {
    const SubcategoryRow row = co_await sources_.remote().insert(withSignedInOwner(std::move(data)));
    std::function<QCoro::Task<void>(SubcategoryLocalSource&)> copy = [row](SubcategoryLocalSource& l) {
        return l.insertCopy(row);
    };
    co_await sources_.mirror(std::move(copy));
    sources_.wrote();
    co_return row;
}

QCoro::Task<void> SubcategoryRepository::update(qint64 id, QJsonObject data) {
    if (data.isEmpty()) co_return;
    co_await sources_.remote().update(id, data);
    std::function<QCoro::Task<void>(SubcategoryLocalSource&)> copy = [id, data](SubcategoryLocalSource& l) {
        return l.updateCopy(id, data);
    };
    co_await sources_.mirror(std::move(copy));
    sources_.wrote();
}

QCoro::Task<void> SubcategoryRepository::remove(qint64 id) {
    co_await sources_.remote().remove(id);
    std::function<QCoro::Task<void>(SubcategoryLocalSource&)> copy = [id](SubcategoryLocalSource& l) {
        return l.removeCopy(id);
    };
    co_await sources_.mirror(std::move(copy));
    sources_.wrote();
}

QCoro::Task<QList<SubcategoryRow>> SubcategoryRepository::queryForUserLatest(QString userId) {
    co_return co_await sources_.remote().queryForUser(userId);
}

QCoro::Task<QList<SubcategoryRow>> SubcategoryRepository::queryForWallet(qint64 walletId) {
    co_return co_await sources_.remote().queryForWallet(walletId);
}
